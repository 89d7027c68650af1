/*
 * Sets progress flags on the GameController, steps a test application by seconds or frames, and
 * reads back what the achievement, pop-up and album components did. The fixture supplies animation
 * and a preference store in a temporary folder. Many steps are chosen to fall just before or just
 * after a time limit, so changing one means adding up the others in its test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/test_app.h"
#include "shell/achievements/achievements.h"
#include "shell/album/album.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// The folder carries the process id, so test processes running side by side keep separate saves.
// It is declared before the body runs, which already needs it for the store.
class ShellScenesTest : public ::testing::Test {
 protected:
  ShellScenesTest() {
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    log::SetEcho(false);  // the pop-up's template is not in this bare content
    gc = &GameController::instance();
  }
  ~ShellScenesTest() override {
    log::SetEcho(true);
    fs::remove_all(dir);
  }
  fs::path dir = fs::temp_directory_path() / ("sg-shell-" + std::to_string(::getpid()));
  test::TestApp t;
  GameController* gc;
};

// Rules 1 and 12 hold from the start. By 5.1 s only the lower is granted; at 5.1 + 4.8 = 9.9 s the
// other still waits, and by 10.2 s it has come.
TEST_F(ShellScenesTest, AchievementsUnlockLowestFirstAtMostOneEveryFiveSeconds) {
  gc->IsChapter1_Success = true;
  gc->IsChapter2_AllLike = true;
  t.app.CreateObject("Achievements").Add<AchievementManager>();
  t.Seconds(5.1);
  EXPECT_TRUE(gc->AchievementState[1]);
  EXPECT_FALSE(gc->AchievementState[12]);
  t.Seconds(4.8);
  EXPECT_FALSE(gc->AchievementState[12]);
  t.Seconds(0.3);
  EXPECT_TRUE(gc->AchievementState[12]);
}

TEST_F(ShellScenesTest, TheFirstAchievementWaitsForOneToEleven) {
  for (int i = 1; i <= 10; ++i) gc->AchievementState[size_t(i)] = true;
  EXPECT_FALSE(AchievementRuleHolds(*gc, 0));
  gc->AchievementState[11] = true;
  EXPECT_TRUE(AchievementRuleHolds(*gc, 0));
  gc->IsWashMachineWorking = gc->IsPlantWet = gc->IsCleanClothInCloset = true;
  EXPECT_FALSE(AchievementRuleHolds(*gc, 16));  // the cat toilet is still untouched
  gc->IsCatToiletFirstTime = false;
  EXPECT_TRUE(AchievementRuleHolds(*gc, 16));
  // No line here sets this picture; it is expected as a result of asking rule 16.
  EXPECT_TRUE(gc->Chapter3_AlbumState[6]);
}

TEST_F(ShellScenesTest, ThePopUpSlidesFurtherOnWiderScreens) {
  for (auto [screen, slide] :
       {std::pair{glm::ivec2(2000, 1000), 540.f}, std::pair{glm::ivec2(1920, 1080), 420.f}}) {
    t.host.size = screen;
    Object& popup = t.app.CreateObject("Pop");
    Object& window = t.app.CreateObject("AchievementPopWindow", &popup);
    auto& p = popup.Add<AchievementPopUpWindow>();
    p.window = Ref<Object>(&window);
    // This reference turns false when the pop-up is destroyed; p and window must not be used after
    // that.
    Ref<Object> alive(popup);
    p.Init(1);
    t.Seconds(1.5);
    EXPECT_NEAR(window.transform().localPosition().x, slide, 1) << screen.x;
    // 1.5 + 4.6 = 6.1 s since Init, just past the six.
    t.Seconds(4.6);
    EXPECT_FALSE(alive);  // gone six seconds after it came
  }
}

TEST_F(ShellScenesTest, AlbumBadgesNeedEveryPictureAndLockedThumbsStayShut) {
  for (size_t i = 0; i < 13; ++i) gc->Chapter2_AlbumState[i] = true;
  Object& album = t.app.CreateObject("Album");
  Object& badge = t.app.CreateObject("Reborn2");
  Object& image = t.app.CreateObject("Big");
  image.SetActive(false);
  t.app.BeginBuild();
  auto& cg = album.Add<CgController>();
  cg.Reborn2 = Ref<Object>(&badge);
  cg.Image = Ref<Object>(&image);
  t.app.EndBuild(&album);
  EXPECT_FALSE(badge.activeSelf());  // 13 of 14

  cg.CgBeClicked("album/ch1/p1", "p1");
  t.Seconds(0.2);
  EXPECT_TRUE(image.activeSelf());
  cg.ImageIsClicked();  // too early: the first half-second does not count
  // 0.2 + 0.4 = 0.6 s since the picture opened, so the next click counts.
  t.Seconds(0.4);
  EXPECT_TRUE(image.activeSelf());
  cg.ImageIsClicked();
  t.Frames(2);
  EXPECT_FALSE(image.activeSelf());
  cg.CgBeClicked("album/ch1/p2", "p2");  // still closing
  t.Frames(1);
  EXPECT_FALSE(image.activeSelf());
  t.Seconds(0.6);
  cg.CgBeClicked("album/ch1/p2", "p2");
  t.Frames(1);
  EXPECT_TRUE(image.activeSelf());
}

}  // namespace
}  // namespace sg
