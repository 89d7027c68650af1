/*
 * Finds story files under the content sources, loads one by name and feeds story texts to the
 * catalogue. LoadStory scans the folder anew on each call through StoryFiles, then hands the
 * chosen path to the parser. Errors go to the log and do not stop a load.
 */
#include "engine/story/story_library.h"

#include <algorithm>

#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/story/text_catalogue.h"

namespace sg {
namespace fs = std::filesystem;

std::map<std::string, fs::path> StoryFiles(std::vector<std::string>* errors) {
  std::map<std::string, fs::path> out;
  const fs::path root = Content::Get().sources() / "stories";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return out;
  std::vector<fs::path> files;
  for (auto& entry : fs::recursive_directory_iterator(root, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".story")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same order, and the same winner, on every machine
  for (auto& file : files) {
    // emplace keeps the entry already there, so with a/Intro.story and b/Intro.story the sorted
    // order makes the one in a/ win. Without an `errors` list the second is skipped silently.
    auto [it, fresh] = out.emplace(file.stem().string(), file);
    if (!fresh && errors)
      errors->push_back(Content::Get().Relative(file) + ": a second story named " + it->first +
                        " (the first is " + Content::Get().Relative(it->second) + ")");
  }
  return out;
}

std::shared_ptr<const Story> LoadStory(std::string_view name) {
  std::vector<std::string> errors;
  auto files = StoryFiles(&errors);
  for (auto& e : errors) log::Error(e);
  auto it = files.find(std::string(name));
  if (it == files.end()) {
    log::Error("no story named \"" + std::string(name) + "\" under stories/");
    return nullptr;
  }
  StoryParse parse = ParseStoryFile(it->second.string(), Content::Get().Relative(it->second));
  for (auto& e : parse.errors) log::Error(e);
  // A story with parse errors is still returned, holding what could be read; null means only that
  // the name was not found.
  return parse.story;
}

void AddStoryTexts(const Story& story, TextCatalogue& catalogue) {
  for (auto& t : story.texts) {
    catalogue.Add("zh-CN", t.key, t.zh);
    catalogue.Add("en", t.key, t.en);
  }
  // A story's own speakers are among its texts; the common ones are added once, by the first.
  for (auto& sp : story.speakers) {
    std::string key = story.SpeakerKey(sp);
    if (!sp.line && !sp.zh.empty() && !catalogue.Has("zh-CN", key)) {
      catalogue.Add("zh-CN", key, sp.zh);
      catalogue.Add("en", key, sp.en);
    }
  }
}

}  // namespace sg
