// The language half of playtest check. Each adds "file:line: message" problems.
#pragma once

#include <string>
#include <vector>

namespace sg {

class Game;

// The ten translated catalogues against the sources: a text missing, left over, translated from
// older English or without its placeholders; and, in every language, characters the typeface
// lacks.
void CheckCatalogues(std::vector<std::string>& problems);

// In every language, the scene's keyed texts fit their boxes, and its story's lines and answers
// their panels.
void CheckTextsFit(Game& game, const std::string& scene, std::vector<std::string>& problems);

}  // namespace sg
