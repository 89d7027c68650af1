// Stories in the content: `stories/<folder>/<Name>.story`, found by name. Names are unique
// across folders, since they also begin every text key of their lines.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/story/story.h"

namespace sg {

class TextCatalogue;

// Every story file by name; a second file of one name is reported in `errors`.
std::map<std::string, std::filesystem::path> StoryFiles(std::vector<std::string>* errors = nullptr);

// Loads a story by name; its errors go to the log. Null when there is no such story.
std::shared_ptr<const Story> LoadStory(std::string_view name);

// Puts a story's lines and its speakers' names into the catalogue, in Chinese and English.
void AddStoryTexts(const Story& story, TextCatalogue& catalogue);

}  // namespace sg
