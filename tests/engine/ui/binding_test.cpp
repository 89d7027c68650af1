/*
 * Writes small YAML scenes to a temporary folder, loads them through the app's scene loader and
 * checks that widget events reach component operations named in the YAML. Options stands in as the
 * receiver: its operations append a line to heard, so a test can compare which ran, with what
 * arguments and in what order. The fixture registers the types, points Content at the folder and
 * removes it afterwards. Load must run before options(), which looks up the loaded scene's
 * Controller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

struct Options : Component {
  std::vector<std::string> heard;
  void OnGamePause() { heard.push_back("pause"); }
  void ChangeLanguge(Object* toggle) { heard.push_back("language " + toggle->name()); }
  void UpdateVolume() { heard.push_back("volume"); }
  void SetVolume(float v) { heard.push_back("set " + std::to_string(int(v * 100))); }
  void Say(std::string word, float v) { heard.push_back(word + " " + std::to_string(int(v * 10))); }
  static void Describe(Schema<Options>& s) {
    s.Operation("OnGamePause", &Options::OnGamePause);
    s.Operation("ChangeLanguge", &Options::ChangeLanguge);
    s.Operation("UpdateVolume", &Options::UpdateVolume);
    s.Operation("SetVolume", &Options::SetVolume);
    s.Operation("Say", &Options::Say);
  }
};

class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    // SetUp runs for each test but the type registry outlives them, so the static flag keeps the
    // types from being added a second time in the same process.
    if (!registered) {
      RegisterUITypes(TypeRegistry::Get());
      TypeRegistry::Get().Add<Options>("Options");
    }
    registered = true;
    // The process id keeps test processes running side by side from deleting each other's folder.
    root = fs::temp_directory_path() / ("sg-ui-binding-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    ui.t.app.SetSceneBuilder(BuildSceneFromContent);
  }
  void TearDown() override {
    Content::Get().SetRoots({}, {});
    fs::remove_all(root);
  }
  void Load(const std::string& yaml) {
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the scene is loaded.
    std::ofstream(root / "scenes" / "Menu.yaml") << yaml;
    Content::Get().SetRoots(root, root / "baked");
    // Reset just before loading, so the count a test reads covers only its own scene.
    ResetContentErrors();
    ASSERT_TRUE(ui.t.app.LoadSceneNow("Menu"));
    ui.Frame();
  }
  Options& options() { return *ui.t.app.Find("Controller")->Get<Options>(); }
  test::UIFixture ui;
  fs::path root;
};

TEST_F(BindingTest, WidgetsCallOperationsByName) {
  Load(R"(objects:
  - name: Controller
    Options: {}
  - name: Canvas
    Canvas: {sortOrder: 3}
    children:
      - name: Pause
        UIRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [100, 100]}
        UIImage: {}
        UIButton: {onClick: [[Controller, OnGamePause], [Controller, Say, hello, 0.5]]}
      - name: english
        UIRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [200, 0]}
        UIImage: {}
        UIToggle: {onValueChanged: [Controller, ChangeLanguge, $self]}
      - name: Music
        UIRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [400, 0], sizeDelta: [400, 40]}
        UIImage: {}
        UISlider: {onValueChanged: [[Controller, UpdateVolume], [Controller, SetVolume]]}
)");
  EXPECT_EQ(ContentErrorCount(), 0);
  ui.Tap({50, 50});
  ui.Tap({250, 50});
  ui.Tap({500, 20});
  // One tap may run several bindings, in the order listed. Say gets its arguments from the YAML,
  // and 0.5 * 10 is heard as 5; $self passes the toggle's own object. SetVolume lists no argument
  // and receives the slider's value: (500 - 400) / 400 = 0.25, heard as 25.
  EXPECT_EQ(options().heard,
            (std::vector<std::string>{"pause", "hello 5", "language english", "volume", "set 25"}));
}

TEST_F(BindingTest, ABindingToNothingIsAContentError) {
  Load(R"(objects:
  - name: Controller
    Options: {}
  - name: Canvas
    Canvas: {}
    children:
      - name: A
        UIButton: {onClick: [Nobody, OnGamePause]}
      - name: B
        UIButton: {onClick: [Controller, OnGameStart]}
      - name: C
        UIButton: {onClick: Controller}
)");
  // One error per button: an object that does not exist, an operation Options does not describe,
  // and a bare name where a list is expected.
  EXPECT_EQ(ContentErrorCount(), 3);
}

}  // namespace
}  // namespace sg
