// Every level left through its options panel at a moment the seed picks, after some seconds of
// touches anywhere: the title comes back and answers, and the level starts again from the house
// as a player would pick it up again (chapter 1 from its first level, chapters 2 and 3 from the
// list of scenes reached, chapter 4 from the list of years), and its options open once more.
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/storage/preference_store.h"
#include "title_steps.h"

namespace sg {
namespace {

// How a level is picked up again from the title.
enum class WayIn { Chapter1, Chapter2List, Chapter3List, Chapter4Years };

struct Level {
  const char* scene;
  WayIn way;
  const char* entry;  // the scene the way in leads to (a list's button of the same name)
};

const std::vector<Level> kLevels = {
    {"Level1", WayIn::Chapter1, "Level1"},
    {"level2", WayIn::Chapter1, "Level1"},
    {"level3", WayIn::Chapter1, "Level1"},
    {"level4", WayIn::Chapter1, "Level1"},
    {"level5", WayIn::Chapter1, "Level1"},
    {"level6", WayIn::Chapter1, "Level1"},
    {"level7", WayIn::Chapter1, "Level1"},
    {"level8", WayIn::Chapter1, "Level1"},
    {"level9", WayIn::Chapter1, "Level1"},
    {"level10", WayIn::Chapter1, "Level1"},
    {"Ending", WayIn::Chapter1, "Level1"},
    {"Level2-1", WayIn::Chapter2List, "Level2-1"},
    {"level2-2", WayIn::Chapter2List, "level2-2"},
    {"level2-3", WayIn::Chapter2List, "level2-3"},
    {"level2-4", WayIn::Chapter2List, "level2-4"},
    {"level2-5", WayIn::Chapter2List, "level2-5"},
    {"level2-6", WayIn::Chapter2List, "level2-6"},
    {"level2-7", WayIn::Chapter2List, "level2-7"},
    {"level2-8", WayIn::Chapter2List, "level2-8"},
    {"level2-9", WayIn::Chapter2List, "level2-9"},
    {"level2-10", WayIn::Chapter2List, "level2-10"},
    {"Level2_Ending1", WayIn::Chapter2List, "level2-10"},
    {"Level2_Ending2", WayIn::Chapter2List, "level2-10"},
    {"Level2_Ending3", WayIn::Chapter2List, "level2-10"},
    {"Level3-1", WayIn::Chapter3List, "Level3-1"},
    {"level3-Day-LivingRoom", WayIn::Chapter3List, "level3-Day-LivingRoom"},
    {"level3-Day-BedRoom", WayIn::Chapter3List, "level3-Day-LivingRoom"},
    {"level3-Day-Balcony", WayIn::Chapter3List, "level3-Day-LivingRoom"},
    {"level3-Night-LivingRoom", WayIn::Chapter3List, "level3-Night-LivingRoom"},
    {"level3-Night-BedRoom", WayIn::Chapter3List, "level3-Night-LivingRoom"},
    {"level3-Night-Balcony", WayIn::Chapter3List, "level3-Night-LivingRoom"},
    {"level3-Dinner", WayIn::Chapter3List, "level3-Dinner"},
    {"level3-Dinner_True", WayIn::Chapter3List, "level3-Dinner"},
    {"level3-Redo", WayIn::Chapter3List, "level3-Dinner"},
    {"level3-ED", WayIn::Chapter3List, "level3-Dinner"},
    {"level4-1", WayIn::Chapter4Years, "level4-1"},
    {"level4-2", WayIn::Chapter4Years, "level4-2"},
    {"level4-3", WayIn::Chapter4Years, "level4-3"},
    {"level4-4", WayIn::Chapter4Years, "level4-4"},
    {"level4-5", WayIn::Chapter4Years, "level4-5"},
    {"level4-6", WayIn::Chapter4Years, "level4-6"},
    {"level4-7", WayIn::Chapter4Years, "level4-7"},
};

// A player who has reached every scene: both earlier chapters ended, every list full.
std::string SaveWithEverythingReached() {
  nlohmann::json save = nlohmann::json::parse(PreferenceStore::EmptySave());
  save["StringData"].push_back({{"Key", "Chapter1_EndingData"}, {"Value", "111"}});
  save["StringData"].push_back({{"Key", "Chapter2_EndingData"}, {"Value", "111"}});
  save["IntData"].push_back({{"Key", "Chapter2_MaxLevel"}, {"Value", 10}});
  save["IntData"].push_back({{"Key", "Chapter3_MaxLevel"}, {"Value", 4}});
  save["IntData"].push_back({{"Key", "Chapter4_MaxLevel"}, {"Value", 7}});
  return save.dump();
}

bool InChapter4(const Level& l) { return l.way == WayIn::Chapter4Years; }

std::string OptionsButton(const Level& l) {
  return InChapter4(l) ? "Chapter4Options/OptionButton" : "OptionsButton/Icon";
}
std::string OptionsPanel(const Level& l) {
  return InChapter4(l) ? "Chapter4Options/OptionUi" : "OptionUIObj/Panel";
}
std::string ToTitleButton(const Level& l) {
  return InChapter4(l) ? "Chapter4Options/OptionUi/Card/Button_BackToTitle"
                       : "OptionUIObj/Panel/Card/ToTitle";
}

// Touches anywhere below the top band (where the options button sits) for `time`, a few a
// second, as long as the level lasts.
void TouchAbout(Driver& d, const std::string& level, std::mt19937& rng, Seconds time) {
  for (Seconds spent{0}; spent < time && d.scene() == level;) {
    glm::vec2 size(d.app().host().ScreenSize());
    d.TapAt({std::uniform_real_distribution<float>(0.05f, 0.95f)(rng) * size.x,
             std::uniform_real_distribution<float>(0.05f, 0.8f)(rng) * size.y});  // y counts up
    Seconds pause{std::uniform_real_distribution<double>(0.1, 1.2)(rng)};
    d.Wait(pause);
    spent += pause;
  }
}

// The level's options opened and its way back to the title taken, from wherever it stands;
// where the options button is hidden for a moment (a card, a fade), the player waits for it.
void LeaveThroughOptions(Driver& d, const Level& l) {
  d.WaitForObject(OptionsButton(l), 30s);
  d.Tap(OptionsButton(l));
  d.WaitForObject(ToTitleButton(l), 2s);
  d.Tap(ToTitleButton(l));
  d.WaitForScene("Title", 10s);
  d.Wait(1.5s);
}

void PickUpAgain(Driver& d, const Level& l) {
  switch (l.way) {
    case WayIn::Chapter1:
      OpenChapter(d, 1);
      break;
    case WayIn::Chapter2List:
    case WayIn::Chapter3List: {
      int chapter = l.way == WayIn::Chapter2List ? 2 : 3;
      const std::string list = "Canvas/Chapter" + std::to_string(chapter) + "List";
      OpenChapter(d, chapter);
      d.WaitForObject(list, 2s);
      d.Wait(0.5s);
      d.Tap(list + "/Buttons/" + l.entry);
      break;
    }
    case WayIn::Chapter4Years:
      EnterFromTitle(d, "Canvas/Theatre", "Chapter4_First");
      PlayChapter4Entry(d, false);
      d.WaitForScene("level4-7", 6s);
      if (std::string(l.entry) == "level4-7") break;
      OpenChapter4Episodes(d);
      d.Tap("Canvas/AllUI/EpisodePanel/Episodes/Episode" + std::string(l.entry).substr(7));
      break;
  }
  d.WaitForScene(l.entry, 6s);
  d.Wait(2s);
}

void LeaveAnywhere(Driver& d) {
  std::mt19937 rng(static_cast<std::mt19937::result_type>(d.seed()));
  const std::string save = SaveWithEverythingReached();
  for (const Level& l : kLevels) {
    d.LaunchInScene(l.scene, save);
    d.Wait(0.5s);
    TouchAbout(d, l.scene, rng, Seconds{std::uniform_real_distribution<double>(0, 12)(rng)});
    d.Wait(3s);  // a touch may have begun the way out (a menu's own button, a last answer)
    if (d.scene() != l.scene) {  // the touches finished it: a fresh start, left untouched
      d.LaunchInScene(l.scene, save);
      d.Wait(Seconds{std::uniform_real_distribution<double>(0.5, 4)(rng)});
    }
    d.Shot(std::string("leaving-") + l.scene);
    LeaveThroughOptions(d, l);
    PickUpAgain(d, l);
    d.Shot(std::string("again-") + l.scene);
    d.WaitForObject(OptionsButton(l), 30s);
    d.Tap(OptionsButton(l));
    d.WaitForObject(OptionsPanel(l), 2s);
  }
}
const RouteRegistration kLeaveAnywhere{"leave-anywhere", LeaveAnywhere};

}  // namespace
}  // namespace sg
