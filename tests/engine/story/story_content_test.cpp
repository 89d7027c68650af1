/*
 * Takes one small scene through the whole content path, from files on disk to lines on screen.
 * SetUp writes a scene, its story and its texts to a temporary folder, then points Content and the
 * application's scene builder at them. The test loads the scene by name, taps through the story
 * while switching language, and finally runs the content check on the same story file and
 * catalogue. The files, the expected lines and the expected gaps in French depend on one another,
 * so change them together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/scene/content.h"
#include "engine/scene/scene_loader.h"
#include "engine/story/story_check.h"
#include "story_test_scene.h"

namespace sg::test {
namespace {
namespace fs = std::filesystem;

// A scene, its story and its texts, written to a temporary content folder and loaded as the
// game loads them.
class StoryContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    // The registry outlives a single test while SetUp runs before each one, so the static flag
    // keeps the types from being added again.
    if (!registered) {
      auto& types = TypeRegistry::Get();
      types.Add<Flowchart>("Flowchart");
      types.Add<SayDialog>("SayDialog");
      types.Add<DialogInput>("DialogInput");
      types.Add<MenuDialog>("MenuDialog");
      types.Add<EveningController>("EveningController");
      registered = true;
    }
    // The process id keeps test processes running side by side out of each other's folder;
    // remove_all clears whatever an earlier run with the same id left behind.
    root = fs::temp_directory_path() / ("sg-story-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Write("scenes/home/Hallway.yaml", R"(objects:
  - name: Level
    Flowchart: {Story: Hall}
    EveningController: {}
  - name: SayDialog
    SayDialog: {TypingSpeed: 0}
    DialogInput: {Mode: 1}
  - name: MenuDialog
    MenuDialog: {}
)");
    Write("stories/home/Hall.story", R"(== Start
call LocalazationHandle
[shoes] she: 鞋放门口。 | Shoes by the door.
[coat] she: 外套给我。 | Give me your coat.
call SceneDone
)");
    Write("locale/source/title.texts", "Title.Start: 开始 | Begin\n");
    Write("locale/fr.po", R"(msgid "Title.Start"
msgstr "Commencer"

msgid "Hall.coat"
msgstr "Donne-moi ton manteau."
)");
    Content::Get().SetRoots(root, root / "baked");
    t.app.SetSceneBuilder(BuildSceneFromContent);
    log::SetEcho(false);
  }
  void TearDown() override {
    log::SetEcho(true);
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  fs::path root;
  TestApp t;
};

TEST_F(StoryContentTest, ASceneLoadsItsStoryAndTheTextsOfEveryLanguage) {
  ASSERT_TRUE(t.app.LoadSceneNow("Hallway"));
  t.Frames(1);
  auto* say = t.app.Find("SayDialog")->Get<SayDialog>();
  auto* input = t.app.Find("SayDialog")->Get<DialogInput>();
  auto* controller = t.app.Find("Level")->Get<EveningController>();
  // One frame is enough for Start to pass its first call and stop at the first spoken line.
  EXPECT_EQ(say->text(), "鞋放门口。");
  EXPECT_EQ(say->visibleText(), "鞋放门口。");  // a speed of 0 shows lines whole
  EXPECT_EQ(input->clickMode(), ClickMode::NoTap);

  Localisation& texts = Localisation::Get();
  EXPECT_EQ(texts.Text("Title.Start"), "开始");
  texts.SetLanguage("fr");
  EXPECT_EQ(texts.Text("Title.Start"), "Commencer");
  input->MarkTapped();
  t.Frames(1);
  // The key is the story's name and the line's id, "Hall.coat", which fr.po holds. The language
  // changed while the first line was showing, and the next line follows it.
  EXPECT_EQ(say->text(), "Donne-moi ton manteau.");
  input->MarkTapped();
  t.Frames(1);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"LocalazationHandle", "SceneDone"}));

  // The content check sees the object's operations, and the line still untranslated.
  StoryCheckOptions options = CheckOptionsFor({&TypeOf<Flowchart>(), &TypeOf<EveningController>()});
  options.texts = &texts.catalogue();
  options.languages = {"fr"};
  // The first path is the one to open, the second the name used in messages, which keeps the
  // temporary folder out of the expected text.
  EXPECT_EQ(CheckStoryFile((root / "stories/home/Hall.story").string(), "stories/home/Hall.story",
                           options),
            std::vector<std::string>{"stories/home/Hall.story:3: no fr text for \"Hall.shoes\""});
  // The names of the common speakers are texts too.
  EXPECT_EQ(texts.catalogue().Missing("fr"),
            (std::vector<std::string>{"Hall.shoes", "Speaker.he", "Speaker.she"}));
}

}  // namespace
}  // namespace sg::test
