/*
 * Checks how the title answers its buttons and the Story events, judged by its state, the
 * GameController's progress and the addresses handed to a recording account. The fixture builds
 * just enough objects for the controller and runs one frame; each test then calls the buttons
 * directly or triggers events through MyEventManager. The Story tests first press GameStartButton,
 * which brings the title to its level list.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/account_link.h"
#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/test_app.h"
#include "shell/title/title_controller.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// Keeps the addresses instead of opening them. The mark added by GetEncodeUrl shows in the
// expected link that the base address was encoded first and the other parameters were appended
// after it.
struct RecordingAccount : AccountLink {
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::string GetEncodeUrl(const std::string& url) override { return url + "?signed=1"; }
};

// A title with its level lists built in code: three chapter-2 level buttons.
class TitleTest : public ::testing::Test {
 protected:
  TitleTest() {
    dir = fs::temp_directory_path() / ("sg-title-" + std::to_string(::getpid()));
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    t.app.Provide<AccountLink>(account);
    t.app.Provide(std::make_shared<PageAddresses>(
        PageAddresses{"", "", "", "", "https://p.example/r", "77"}));
    t.app.CreateObject("Hub").Add<MyEventManager>();
    levelSelect = &t.app.CreateObject("LevelSelect");
    // Both lists start switched off, so finding one active later proves that the title opened it.
    levelSelect->SetActive(false);
    list = &t.app.CreateObject("Chapter2List");
    list->SetActive(false);
    Object& container = t.app.CreateObject("Buttons", list);
    for (auto name : {"Level2-1", "level2-2", "level2-3"}) t.app.CreateObject(name, &container);
    hints = &t.app.CreateObject("Hints");
    // The references are filled in between BeginBuild and EndBuild, before the first frame runs.
    // Only the buttons' container is handed over: Chapter2_SceneButtons, which a test reads by
    // index, is not filled here.
    t.app.BeginBuild();
    title = &t.app.CreateObject("Title").Add<TitleController>();
    title->UI_LevelSelect = Ref<Object>(levelSelect);
    title->Chapter2_SceneSelectObj = Ref<Object>(list);
    title->Chapter2_SceneButtonContainer = Ref<Object>(&container);
    t.app.EndBuild(&title->object());
    log::SetEcho(false);
    t.Frames(1);
  }
  ~TitleTest() override {
    log::SetEcho(true);
    fs::remove_all(dir);
  }
  fs::path dir;
  test::TestApp t;
  std::shared_ptr<RecordingAccount> account = std::make_shared<RecordingAccount>();
  Object *levelSelect, *list, *hints;
  TitleController* title = nullptr;
};

TEST_F(TitleTest, ChapterTwoWaitsForAGoodEndingThenListsTheLevelsReached) {
  auto& gc = GameController::instance();
  title->GameStartButton();
  MyEventManager::TriggerEvent("Story2");
  EXPECT_EQ(title->titlestate, TitleState::LevelSelect);  // locked: the notice would show

  // Ending 1 unlocks the chapter. A highest level of 2 shows the buttons at index 0 and 1 and
  // hides index 2. The count of 3 is there only to be seen going back to 0.
  gc.Chapter1_Ending[1] = true;
  gc.Chapter2_MaxLevel = 2;
  gc.Chapter1BECount = 3;
  MyEventManager::TriggerEvent("Story2");
  EXPECT_EQ(title->titlestate, TitleState::SceneSelect);
  EXPECT_EQ(gc.Chapter1BECount, 0);
  EXPECT_TRUE(list->activeSelf());
  EXPECT_TRUE(title->Chapter2_SceneButtons[1]->activeSelf());
  EXPECT_FALSE(title->Chapter2_SceneButtons[2]->activeSelf());
}

TEST_F(TitleTest, ChapterThreeResetsTheHouseEvenWhenLocked) {
  auto& gc = GameController::instance();
  // Set beforehand so that the reset can be seen; the state checked below shows that the chapter
  // itself stayed shut.
  gc.IsPlantWet = true;
  title->GameStartButton();
  MyEventManager::TriggerEvent("Story3");
  EXPECT_FALSE(gc.IsPlantWet);
  EXPECT_EQ(title->titlestate, TitleState::LevelSelect);
}

TEST_F(TitleTest, ButtonsAnswerOnlyInTheirState) {
  title->OptionButton();
  EXPECT_EQ(title->titlestate, TitleState::Option);
  title->GameStartButton();  // ignored in Option
  EXPECT_EQ(title->titlestate, TitleState::Option);
  title->BackToTitle();
  EXPECT_EQ(title->titlestate, TitleState::Title);
}

TEST_F(TitleTest, ThePrivacyLinkNamesThePlatformByChannel) {
  // Each round opens the options and returns to the title, so the next one starts from the same
  // state. The platform part carries its own "&", because role_id follows it directly.
  for (auto [channel, plat] : {std::pair{"Yappa", "plat_id=2&"}, std::pair{"Orbi", "plat_id=1&"}}) {
    GameController::instance().loginChannel = channel;
    title->OptionButton();
    title->OnPrivacyAssistButton();
    title->BackToTitle();
    // Stops the test here if nothing was opened, since back() on an empty vector is undefined.
    ASSERT_FALSE(account->opened.empty());
    EXPECT_EQ(account->opened.back(),
              std::string("https://p.example/r?signed=1&game_id=77&source=lm_privacy&"
                          "login_type=tessel&system_id=1&") +
                  plat + "role_id=0");
  }
}

}  // namespace
}  // namespace sg
