#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace sg {
namespace {

TEST(RichText, ColoursLinksAndLiteralText) {
  RichText r =
      ParseMarkup("Read the <link=privacy><color=#e0786a>policy</color></link> <i>now</i>");
  EXPECT_EQ(r.plain, "Read the policy <i>now</i>");  // unknown tags stay as written
  ASSERT_EQ(r.spans.size(), 1u);
  EXPECT_EQ(r.plain.substr(r.spans[0].begin, r.spans[0].end - r.spans[0].begin), "policy");
  EXPECT_EQ(r.spans[0].link, "privacy");
  EXPECT_NEAR(r.spans[0].colour->r, 0xe0 / 255.0, 1e-6);

  // A typed name is shown exactly as typed, never read as markup.
  std::string typed = "<color=#ff0000>Mo</color>";
  EXPECT_EQ(ParseMarkup(EscapeMarkup(typed)).plain, typed);
  EXPECT_TRUE(ParseMarkup(EscapeMarkup(typed)).spans.empty());
}

TEST(TextLayout, BreaksChineseBetweenCharactersEnglishAndKoreanBetweenWords) {
  TextStyle style;
  style.size = 40;
  TextLayout zh = LayOutText("画室的暖气又坏了，她把手缩进了袖子里。", style, {300, 1000});
  EXPECT_GT(zh.lines, 1);
  for (auto& g : zh.glyphs) EXPECT_LE(g.pen.x, 300);

  style.language = "en";
  TextLayout en = LayOutText("The studio heating is off again.", style, {260, 1000});
  EXPECT_GT(en.lines, 1);
  // Every line starts at a word: the glyph at x = 0 follows a space or starts the text.
  for (auto& g : en.glyphs)
    if (g.pen.x < 1 && g.cluster > 0) EXPECT_EQ(en.plain[g.cluster - 1], ' ');

  // Korean breaks at its spaces, like English, not between the syllables of a word.
  style.language = "ko";
  TextLayout ko = LayOutText("공은 상사가 가져가고 책임은 부하가 지는 거지", style, {300, 1000});
  EXPECT_GT(ko.lines, 1);
  for (auto& g : ko.glyphs)
    if (g.pen.x < 1 && g.cluster > 0) EXPECT_EQ(ko.plain[g.cluster - 1], ' ');
}

TEST(TextLayout, ReportsOverflowAlignmentAndLinks) {
  TextStyle style;
  style.size = 40;
  style.align = TextAlign::Center;
  TextLayout one = LayOutText("<link=a>你好</link>", style, {400, 60});
  EXPECT_FALSE(one.overflows);
  ASSERT_EQ(one.links.size(), 1u);
  float mid = (one.links[0].min.x + one.links[0].max.x) / 2;
  EXPECT_NEAR(mid, 200, 2);
  EXPECT_EQ(one.LinkAt({mid, 30}), "a");
  EXPECT_EQ(one.LinkAt({5, 30}), "");
  EXPECT_TRUE(LayOutText("一二三四五六七八九十", style, {100, 60}).overflows);
  EXPECT_TRUE(one.missing.empty());
}

TEST(GlyphAtlas, DrawsEachGlyphOnceAndStartsAfreshWhenFull) {
  GlyphAtlas atlas(64);
  Font* font = Font::Get();
  ASSERT_NE(font, nullptr);
  auto shaped = font->Shape("心意", 0, 6, "zh-CN");
  const AtlasGlyph& a = atlas.Find(*font, shaped[0].glyph, 24);
  EXPECT_FALSE(a.empty);
  EXPECT_EQ(&atlas.Find(*font, shaped[0].glyph, 24), &a);
  uint32_t gen = atlas.generation();
  for (unsigned g = 100; g < 140; ++g) atlas.Find(*font, g, 24);
  EXPECT_GT(atlas.generation(), gen);
}

}  // namespace
}  // namespace sg
