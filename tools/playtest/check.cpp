// playtest check: every scene loads, and every name in it resolves. Problems read
// "file:line: message"; any problem fails the check.
#include <cstdio>
#include <set>

#include "app/game.h"
#include "check_texts.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/story_check.h"
#include "engine/story/story_library.h"
#include "host/headless/headless_host.h"
#include "verbs.h"

namespace sg {
namespace fs = std::filesystem;

// Returns 0 when nothing is wrong, 1 when there are problems, and 2 when the given settings cannot
// be loaded.
int CheckContent(const CommonOptions& o) {
  std::vector<std::string> problems;
  // Set up before any content is read, so that errors the engine only logs, while a scene boots
  // for instance, count as problems too.
  auto listening = log::Listen([&](const LogLine& l) {
    if (l.level == LogLevel::Error) problems.push_back(l.text);
  });
  log::SetEcho(false);

  DriverOptions d = o.Driver("check");
  fs::create_directories(d.dataDir);
  GameOptions g;
  g.dataDir = d.dataDir;
  g.silent = true;
  if (!o.settings.empty()) {
    std::string error;
    auto s = Settings::Load(o.settings, &error);
    if (!s) {
      std::fprintf(stderr, "playtest: %s\n", error.c_str());
      return 2;
    }
    g.settings = *s;
  }
  // On Linux /proc/self/exe links to the running program, so the folder passed here does not
  // depend on where the tool was started.
  ResolveDefaults(g.settings, fs::canonical("/proc/self/exe").parent_path(), g.dataDir);

  // The roots must be set before the scene names are asked for below.
  Content::Get().SetRoots(g.settings.content_dir, g.settings.baked_dir);
  std::vector<std::string> storyErrors;
  auto stories = StoryFiles(&storyErrors);
  problems.insert(problems.end(), storyErrors.begin(), storyErrors.end());
  std::set<std::string> usedStories;
  int scenes = 0;
  for (const std::string& name : Content::Get().SceneNames()) {
    // Each scene gets its own host and game, so nothing held in either carries over to the next.
    HeadlessHost host({o.fps, o.size});
    Game game(host, g);
    ++scenes;
    // A scene that fails still counts in the total, but its stories and texts are not examined and
    // its stories are not marked as used.
    if (!game.Boot(name)) {
      problems.push_back("scene " + name + " does not load");
      continue;
    }
    // Each flowchart's story is checked against what its object offers.
    game.app().scene().ForEachObject([&](Object& obj) {
      auto* chart = obj.Get<Flowchart>();
      if (!chart || chart->Story.empty()) return;
      // Marked before the lookup; a name without a file does no harm, as the last pass goes
      // through the story files only.
      usedStories.insert(chart->Story);
      auto it = stories.find(chart->Story);
      if (it == stories.end()) return;  // the flowchart itself reported it
      StoryCheckOptions options = CheckOptionsFor(obj);
      options.texts = &Localisation::Get().catalogue();
      options.languages = {"zh-CN", "en"};
      options.startUncovers = true;
      options.hasSprite = [](const std::string& n) { return SpriteLibrary::Get().Find(n); };
      options.hasClip = [](const std::string& n) { return AudioClip::Find(n) != nullptr; };
      for (auto& p :
           CheckStoryFile(it->second.string(), Content::Get().Relative(it->second), options))
        problems.push_back(p);
    });
    CheckTextsFit(game, name, problems);
  }
  {
    // The catalogues against every text of the game, all stories' lines among them.
    HeadlessHost host({o.fps, o.size});
    Game game(host, g);
    game.Boot(Content::Get().SceneNames().front());
    // Must come before CheckCatalogues, which looks up every .po entry in this catalogue: a story
    // line not yet added would be reported as no text of the game.
    for (auto& [name, path] : stories)
      if (auto story = LoadStory(name)) AddStoryTexts(*story, Localisation::Get().catalogue());
    CheckCatalogues(problems);
  }
  // Only now has every scene had its chance to claim its stories.
  for (auto& [name, path] : stories)
    if (!usedStories.count(name))
      problems.push_back(Content::Get().Relative(path) + ": no scene uses the story " + name);

  log::SetEcho(true);
  // One line per problem, each once, in a stable order.
  std::set<std::string> unique(problems.begin(), problems.end());
  // The set also folds repeats: a fault in a story that two scenes share is found twice but
  // printed and counted once.
  for (auto& p : unique) std::printf("%s\n", p.c_str());
  std::printf("check: %d scenes, %zu stories, %zu problems\n", scenes, stories.size(),
              unique.size());
  return unique.empty() ? 0 : 1;
}

}  // namespace sg
