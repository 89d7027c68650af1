/*
 * Runs the real dialog templates through a headless 1920x1080 host and checks what a player would
 * see and touch: words that fit, rectangles that don't overlap, taps that land. The fixture loads
 * content, creates the dialogs and keeps pointers to them; a test then gives them text, steps the
 * host, and reads the resulting layout by object path. Touches go in as host presses and releases
 * at points taken from that layout, and take effect in the steps that follow. The last test uses a
 * small scene of its own and reads the captured pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/schema.h"
#include "engine/story/dialog_input.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/say_dialog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dialog_views.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "host/headless/headless_host.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// The game's own templates, with the interface sheet as the bake left it (SG_BAKED_CONTENT,
// else the debug build's content folder).
fs::path Sources() {
  // Three parents up from this source is the project root: tests/host/ui_dialog_test.cpp,
  // tests/host, tests, root. Moving this file to another depth means changing the count.
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}
fs::path Baked() {
  // A variable that is set wins without a check that the folder exists; HaveSheet is what finds
  // out whether the sheet is there.
  if (const char* b = std::getenv("SG_BAKED_CONTENT")) return b;
  return Sources().parent_path() / "build" / "debug" / "content";
}

// The registry outlives a single test while SetUp runs before each one, so the flag makes later
// calls do nothing. The Find checks leave alone a dialog type that is already registered.
void RegisterTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = TypeRegistry::Get();
  RegisterUITypes(r);
  if (!r.Find("SayDialog")) r.Add<SayDialog>("SayDialog");
  if (!r.Find("DialogInput")) r.Add<DialogInput>("DialogInput");
  if (!r.Find("MenuDialog")) r.Add<MenuDialog>("MenuDialog");
}

class DialogScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTypes();
    // The roots must be set before the templates are instantiated by name below.
    Content::Get().SetRoots(Sources(), Baked());
    // A plain wall behind everything.
    Object& back = app.CreateObject("Backdrop");
    // The negative order keeps the wall under the dialogs' canvases.
    back.Add<Canvas>().sortOrder = -10;
    back.Add<UIImage>().color = Color(glm::vec4(0xf6 / 255.f, 0xe7 / 255.f, 0xcf / 255.f, 1));
    say = Instantiate("SayDialog")->Get<SayDialog>();
    menu = Instantiate("MenuDialog")->Get<MenuDialog>();
    options = Instantiate("OptionsButton");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use these three
    // pointers without checking them.
    ASSERT_TRUE(say && menu && options);
    // The dialog and its writer each hold a speed. Both are zeroed because the tests step just a
    // few frames before they measure the text.
    say->TypingSpeed = 0;
    say->writer().speed = 0;
  }
  // Content is shared by the process, so the roots are emptied again for whatever test runs next.
  void TearDown() override { Content::Get().SetRoots({}, {}); }
  bool HaveSheet() const { return fs::exists(Baked() / "art" / "ui" / "dialog.json"); }
  // Pictures go to SG_UI_SHOTS, or to the temporary folder without it. The ASSERT returns from
  // this helper alone: a failed shot fails the test, but the caller's checks still run.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("SG_UI_SHOTS");
    fs::path file = (dir ? fs::path(dir) : fs::temp_directory_path()) / name;
    std::string error;
    ASSERT_TRUE(host.Screenshot(file, &error)) << error;
    std::printf("screenshot: %s\n", file.c_str());
  }
  // The path must name an existing object, since the result of Find is dereferenced. The centre is
  // passed to host.Press unchanged; y grows upwards.
  glm::vec2 Middle(const std::string& path) { return PlaceUI(*app.Find(path)).rect.centre(); }
  UIText& TextOf(const std::string& path) { return *app.Find(path)->Get<UIText>(); }

  // Declaration order matters here: the application is built on the host and input, and the
  // dispatcher on the application, so they are built in this order and destroyed in reverse.
  HeadlessHost host{{.size = {1920, 1080}}};
  Input input;
  Application app{host, input, 3};
  PointerDispatch pointer{app};
  SayDialog* say = nullptr;
  MenuDialog* menu = nullptr;
  Object* options = nullptr;
};

TEST_F(DialogScreen, ALineAndFourAnswersFitAndTakeTaps) {
  int ticket = say->Say({"她",
                         {0xe0 / 255.f, 0x78 / 255.f, 0x6a / 255.f, 1},
                         "画室的暖气又坏了。我把手缩进袖子里，还是冷得握不住笔。"});
  const char* answers[] = {"那早点回去吧。", "画得真好。", "我去买两杯热可可。",
                           "要不要我把外套借给你，顺便陪你再画一会儿？"};
  for (const char* a : answers) menu->AddOption({.text = a});
  host.Step(app, 2);

  // Without the baked sheet just the picture is skipped; the layout checks below run either way.
  if (HaveSheet()) Shot("ui-dialog-zh.png");
  EXPECT_FALSE(TextOf("SayDialog/Panel/Text").overflows());
  for (int i = 1; i <= 4; ++i) {
    UIText& label = TextOf("MenuDialog/Answer" + std::to_string(i) + "/Label");
    EXPECT_EQ(label.text, answers[i - 1]);
    EXPECT_FALSE(label.overflows()) << label.text;
    EXPECT_TRUE(label.missingGlyphs().empty());
  }
  // The answers' words stack top first, the last just above the panel, clear of each other.
  float lastBottom = 1e9f;
  // Each label's top must lie below the bottom of the one before. The huge starting value lets the
  // first label pass, and after the loop lastBottom is the fourth label's lower edge.
  for (int i = 1; i <= 4; ++i) {
    ScreenRect r = PlaceUI(*app.Find("MenuDialog/Answer" + std::to_string(i) + "/Label")).rect;
    EXPECT_LT(r.max().y, lastBottom);
    lastBottom = r.min.y;
  }
  EXPECT_GT(lastBottom, PlaceUI(*app.Find("SayDialog/Panel")).rect.max().y);

  // The third answer, tapped through the host: the menu goes, the line stays.
  glm::vec2 third = Middle("MenuDialog/Answer3");
  // Press and release are both given before the step, so this is a quick tap with no frame
  // between. The line's ticket must stay unfinished afterwards, which shows the tap on an answer
  // did not also count as a tap on the dialog.
  host.Press(0, third);
  host.Release(0, third);
  host.Step(app, 3);
  EXPECT_FALSE(menu->visible());
  EXPECT_FALSE(app.Find("MenuDialog/Answer3")->activeSelf());
  EXPECT_FALSE(say->Finished(ticket));

  // A tap on the panel ends the line.
  glm::vec2 panel = Middle("SayDialog/Panel");
  host.Press(0, panel);
  host.Release(0, panel);
  host.Step(app, 3);
  EXPECT_TRUE(say->Finished(ticket));
}

TEST_F(DialogScreen, LongLinesShrinkThenRaiseThePanelAndNamesFitTheirTags) {
  // One German line with a long speaker name and one Cyrillic answer, so that fitting is tried on
  // the line, the name tag and an answer slip at once.
  say->Say({"Der Kellner",
            {0xa8 / 255.f, 0xbf / 255.f, 0xa5 / 255.f, 1},
            "Entschuldigen Sie bitte, aber die Küche schließt in zehn Minuten, und der "
            "Nachtisch, den Sie bestellen wollten, ist leider schon ausverkauft. Darf ich Ihnen "
            "stattdessen etwas anderes bringen, vielleicht einen warmen Apfelkuchen?"});
  menu->AddOption({.text = "Нет, спасибо, мы, пожалуй, просто допьём чай и пойдём домой."});
  menu->AddOption({.text = "Ja, gern."});
  host.Step(app, 2);
  if (HaveSheet()) Shot("ui-dialog-long.png");

  UIText& line = TextOf("SayDialog/Panel/Text");
  EXPECT_FALSE(line.overflows());
  EXPECT_LT(line.fittedSize(), line.fontSize);  // it shrank first
  UIRect& panel = *app.Find("SayDialog/Panel")->Get<UIRect>();
  EXPECT_GT(panel.sizeDelta.y, 188);  // and then the panel grew to hold it

  UIImage& tag = *app.Find("SayDialog/Panel/Tag")->Get<UIImage>();
  EXPECT_EQ(tag.sprite, "ui/dialog/tag-narrator");  // anyone else: the plain tag in their colour
  EXPECT_FALSE(TextOf("SayDialog/Panel/Tag/Name").overflows());
  EXPECT_FALSE(TextOf("MenuDialog/Answer1/Label").overflows());
  EXPECT_FALSE(app.Find("MenuDialog/Answer3")->activeSelf());  // two answers, two slips
}

TEST_F(DialogScreen, TheOptionsButtonAndASliderWorkThroughTheHost) {
  int clicks = 0;
  options->Get<UIButton>()->onClick.AddListener([&](const Value&) { ++clicks; });
  // The tap lands on the icon, a child, while the listener sits on the button at the root, so the
  // click has to find its way up. The two checks place the icon within 150 units of the right and
  // top edges.
  glm::vec2 button = Middle("OptionsButton/Icon");
  EXPECT_GT(button.x, 1920 - 150);
  EXPECT_GT(button.y, 1080 - 150);
  host.Press(0, button);
  host.Release(0, button);
  host.Step(app, 3);
  EXPECT_EQ(clicks, 1);

  Object& canvas = app.CreateObject("Options");
  canvas.Add<Canvas>().sortOrder = 30;
  Object& track = app.CreateObject("Music", &canvas);
  auto& r = track.Add<UIRect>();
  // With anchors and pivot at zero the position is the lower left corner, so the track covers x
  // 660 to 1260 and y 500 to 540.
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = {660, 500};
  r.sizeDelta = {600, 40};
  track.Add<UIImage>();
  auto& slider = track.Add<UISlider>();
  // (810 - 660) / 600 = 0.25.
  host.Press(0, {810, 520});
  host.Step(app, 1);
  EXPECT_FLOAT_EQ(slider.value, 0.25f);
  // (1110 - 660) / 600 = 0.75. The height of 700 is well above the track, so this also checks that
  // a drag keeps hold of the slider after leaving it.
  host.Move(0, {1110, 700});
  host.Step(app, 1);
  EXPECT_FLOAT_EQ(slider.value, 0.75f);
  host.Release(0, {1110, 700});
  host.Step(app, 2);
  // Still the one click from before: the drag did not reach the options button.
  EXPECT_EQ(clicks, 1);
}

// Glyphs reach the screen as coverage of the text's own colour: green words on a white wall
// leave only pixels between the two, and the middles of their strokes wholly green.
TEST(TextOnScreen, GlyphsShowTheTextsColourAtTheirCoverage) {
  HeadlessHost host{{.size = {320, 180}}};
  Input input;
  Application app{host, input, 1};
  Object& wall = app.CreateObject("Wall");
  wall.Add<Canvas>();
  wall.Add<UIImage>().color = Color(glm::vec4(1));
  Object& words = app.CreateObject("Words", &wall);
  UIRect& rect = words.Add<UIRect>();
  rect.sizeDelta = {300, 160};
  UIText& text = words.Add<UIText>();
  text.text = "一二三";
  text.fontSize = 90;
  text.color = Color(glm::vec4(0, 1, 0, 1));
  host.Step(app, 1);
  std::optional<Image> shot = host.Capture();
  ASSERT_TRUE(shot);
  int green = 0, between = 0;
  for (int y = 0; y < shot->size().y; ++y)
    for (int x = 0; x < shot->size().x; ++x) {
      glm::ivec4 p(shot->At(x, y));
      // White and pure green both have full green, so any mix of them keeps g at 255 and has r
      // equal to b. A dark fringe would lower g, and a tint would part r from b.
      ASSERT_NEAR(p.g, 255, 1) << x << "," << y;
      ASSERT_NEAR(p.r, p.b, 1) << x << "," << y;
      // Red measures coverage: up to 2 is fully covered, 3 to 252 is an edge, and the rest is bare
      // wall.
      green += p.r <= 2;
      between += p.r > 2 && p.r < 253;
    }
  EXPECT_GT(green, 500);   // the strokes' middles
  EXPECT_GT(between, 50);  // their smoothed edges
}

}  // namespace
}  // namespace sg
