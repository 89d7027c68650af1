#include <gtest/gtest.h>

#include "engine/story/localisation.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

namespace sg {
namespace {

UIText& MakeText(test::UIFixture& ui, glm::vec2 at, glm::vec2 size) {
  Object& o = ui.t.app.CreateObject("Text", ui.canvasObject);
  auto& r = o.Add<UIRect>();
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = at;
  r.sizeDelta = size;
  return o.Add<UIText>();
}

TEST(UIText, FollowsTheLanguageOfTheTable) {
  test::UIFixture ui;
  Localisation& table = Localisation::Get();
  table.catalogue().AddTexts("Title.Music: 音乐 | Music\n", "test.texts");
  UIText& label = MakeText(ui, {0, 0}, {400, 60});
  label.SetKey("Title.Music");
  EXPECT_EQ(label.text, "音乐");
  EXPECT_EQ(label.language(), "zh-CN");
  table.SetLanguage("en");
  EXPECT_EQ(label.text, "Music");
  EXPECT_EQ(label.language(), "en");

  // The title's logo takes every listener for itself; the label still follows the language.
  table.RemoveAllListeners();
  table.SetLanguage("zh-CN");
  EXPECT_EQ(label.text, "音乐");
}

TEST(UIText, ShrinksInStepsAndReportsWhatStillDoesNotFit) {
  test::UIFixture ui;
  UIText& text = MakeText(ui, {0, 0}, {300, 60});
  text.fontSize = 40;
  text.text = "一二三四五六七八九十一二三四五六七八九十";  // two lines at 40 px: too tall for 60
  text.Layout(PlaceUI(text.object()));
  EXPECT_TRUE(text.overflows());  // no smaller size allowed
  EXPECT_FLOAT_EQ(text.fittedSize(), 40);

  text.minFontSize = 20;
  text.Layout(PlaceUI(text.object()));
  EXPECT_FALSE(text.overflows());
  EXPECT_LT(text.fittedSize(), 40);
  EXPECT_GE(text.fittedSize(), 20);

  text.text = "\U0001F9F6";  // a character the typeface lacks
  text.Layout(PlaceUI(text.object()));
  EXPECT_EQ(text.missingGlyphs(), (std::vector<char32_t>{U'\U0001F9F6'}));
}

TEST(UIText, FindsTheLinkUnderAScreenPoint) {
  test::UIFixture ui;
  UIText& text = MakeText(ui, {100, 100}, {1200, 60});
  text.text = "<link=policy>Privacy</link> and terms";
  text.Layout(PlaceUI(text.object()));
  EXPECT_EQ(text.LinkAt({115, 140}), "policy");  // inside the first word, near the top
  EXPECT_EQ(text.LinkAt({1000, 140}), "");
  EXPECT_EQ(text.LinkAt({115, 300}), "");
}

}  // namespace
}  // namespace sg
