// Where each chapter 2 level goes when its story ends: on to the next level, or, where the
// story breaks off, the level's number recorded for the endings and the ending scene loaded.
// One row for every exit the chapter has; ending 1's variants are the endings' own test.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/render/register.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/register.h"

namespace sg {
namespace {

struct Exit {
  const char* level;  // the controller's registered name
  const char* how;    // the operation the story ends with
  // The first two become the story variables IsSuccess and IsTalked; boxMended goes into the game
  // state as IsLevel24Success.
  bool success, talked, boxMended;
  int endLevel;  // what Chapter2EndLevel holds afterwards; kUntouched when it is left alone
  const char* scene;
};
// Lies outside the level numbers 1 to 10 used in the table, so a level that writes its number can
// be told from one that writes nothing.
constexpr int kUntouched = 99;

// Level 22 goes on to the same scene whether kept or broken. Level 24 is decided by the mended
// box, with IsSuccess false in both rows. A broken level 28 leads to ending 1, or to ending 2 once
// they have talked. Level 210 records 10 either way.
const Exit kExits[] = {
    {"LevelController_21", "BadEnd", false, false, false, 1, "Level2_Ending1"},
    {"LevelController_22", "NextLevel", true, false, false, kUntouched, "level2-3"},
    {"LevelController_22", "NextLevel", false, false, false, kUntouched, "level2-3"},
    {"LevelController_23", "NextLevel", true, false, false, kUntouched, "level2-4"},
    {"LevelController_23", "NextLevel", false, false, false, 3, "Level2_Ending1"},
    {"LevelController_24", "NextLevel", false, false, true, kUntouched, "level2-5"},
    {"LevelController_24", "NextLevel", false, false, false, 4, "Level2_Ending1"},
    {"LevelController_25", "NextLevel", true, false, false, kUntouched, "level2-6"},
    {"LevelController_26", "NextLevel", true, false, false, kUntouched, "level2-7"},
    {"LevelController_26", "NextLevel", false, false, false, 6, "Level2_Ending1"},
    {"LevelController_27", "NextLevel", true, false, false, kUntouched, "level2-8"},
    {"LevelController_27", "NextLevel", false, false, false, 7, "Level2_Ending1"},
    {"LevelController_28", "NextLevel", true, false, false, kUntouched, "level2-9"},
    {"LevelController_28", "NextLevel", false, false, false, 8, "Level2_Ending1"},
    {"LevelController_28", "NextLevel", false, true, false, 8, "Level2_Ending2"},
    {"LevelController_29", "NextLevel", true, false, false, kUntouched, "level2-10"},
    {"LevelController_29", "NextLevel", false, false, false, 9, "Level2_Ending2"},
    {"LevelController_210", "NextLevel", true, false, false, 10, "Level2_Ending3"},
    {"LevelController_210", "NextLevel", false, false, false, 10, "Level2_Ending2"},
};

TEST(Chapter2Exits, EveryLevelLeavesForTheSceneItsStoryDecided) {
  // A static initialiser runs once per process, so repeating the test does not register the types
  // again.
  static const bool registered = [] {
    RegisterPhysicsTypes(TypeRegistry::Get());
    RegisterRenderTypes(TypeRegistry::Get());
    RegisterChapter2Types(TypeRegistry::Get());
    return true;
  }();
  (void)registered;
  log::SetEcho(false);
  auto dir = std::filesystem::temp_directory_path() / ("sg-exits-" + std::to_string(::getpid()));
  for (const Exit& e : kExits) {
    SCOPED_TRACE(std::string(e.level) + (e.success ? " kept" : " broken") +
                 (e.talked ? ", talked" : ""));
    test::TestApp t;
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    // The game state is shared by all rows, so the marker is put back each time; otherwise the
    // number recorded by one row would show up in the next.
    gc.Chapter2EndLevel = kUntouched;
    gc.IsLevel24Success = e.boxMended;
    const TypeInfo* type = TypeRegistry::Get().Find(e.level);
    ASSERT_NE(type, nullptr);
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    auto& chart = level.Add<Flowchart>();
    StoryParse parse = ParseStory("var IsSuccess = false\nvar IsTalked = false\n== Start\n",
                                  "exits", "exits.story");
    ASSERT_TRUE(parse.errors.empty());
    chart.SetStory(parse.story);
    Component& controller = level.AddOfType(*type);
    t.app.EndBuild(&level);
    t.Frames(1);
    // Set after the first frame, in place of what the story would have decided by its end. The
    // test's own story only declares both variables as false.
    chart.SetBooleanVariable("IsSuccess", e.success);
    chart.SetBooleanVariable("IsTalked", e.talked);
    // The operation may be registered on a base type, so the search climbs from the controller's
    // own type and stops at the first match. The most derived version therefore wins.
    const OperationInfo* leave = type->FindOperation(e.how);
    for (const TypeInfo* base = type->base; !leave && base; base = base->base)
      leave = base->FindOperation(e.how);
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->invoke(controller, {}, nullptr));
    // No frame runs after the operation, so the requested scene is still pending and can be
    // compared by name.
    EXPECT_EQ(t.app.pendingScene(), e.scene);
    EXPECT_EQ(gc.Chapter2EndLevel, e.endLevel);
  }
  log::SetEcho(true);
  // The rows share one save path, so the folder goes only after the last of them. If nothing was
  // ever written there, remove_all simply removes nothing.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sg
