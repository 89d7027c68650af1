// The content check of stories: what a story names that does not exist, and what it holds that
// nothing reaches. Every problem reads "file:line: message".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/story/story.h"

namespace sg {

class Object;
class TextCatalogue;
struct TypeInfo;

struct StoryCheckOptions {
  // Blocks the components of the flowchart's object run by name (their RunsBlocks lists).
  std::vector<std::string> runsBlocks;
  // The operations that the flowchart's object offers to `call Operation`.
  std::vector<std::string> operations;
  // When given, every line of the story must have a text in each of `languages`.
  const TextCatalogue* texts = nullptr;
  std::vector<std::string> languages;
  // When given, the names the stage directions use must resolve: a picture for `sprite`, a
  // clip for `music` and `sound`.
  std::function<bool(const std::string&)> hasSprite, hasClip;
  // The screen stays covered from one scene's fade out into the next: when set, the Start block
  // must uncover it (`fade in`), or a scene entered that way would play in the dark.
  bool startUncovers = false;
};

// What the components of these types offer a story on their object: their operations and the
// blocks they run, their bases' included.
StoryCheckOptions CheckOptionsFor(const std::vector<const TypeInfo*>& types);
// The same for the components of a loaded object, with the blocks their scene data names.
StoryCheckOptions CheckOptionsFor(const Object& holder);

// Unknown block targets, unreachable blocks, calls the object cannot take, undefined variables
// and speakers, and untranslated lines.
std::vector<std::string> CheckStory(const Story& story, const StoryCheckOptions& options);

// Parses the file and checks it: the parse errors (unknown commands among them), then the above.
std::vector<std::string> CheckStoryFile(const std::string& path, const std::string& shownAs,
                                        const StoryCheckOptions& options);

}  // namespace sg
