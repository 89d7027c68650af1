/*
 * Checks the arithmetic that turns anchors, pivots, sizes and scales into screen rectangles, and
 * what is built on it: drawing, hit testing, stacking children and fitting boxes to text. The
 * first two tests feed tables of cases to PlaceUnder and ScaleFactor; the others build panels on
 * the fixture's canvas. Changes to layout settings take effect in canvas->Layout(), after which
 * PlaceUI reads the resulting rectangles. Screen coordinates start at the bottom left with y
 * upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

namespace sg {
namespace {

// Sizes and offsets are in reference units and shrink with the parent's scale, while anchors are
// fractions of the parent's real rectangle. For the top right case the anchor point is (900, 450);
// the offset (-20, -40) halves to (-10, -20), giving (890, 430); the pivot is the box's own top
// right, so its 60 by 60 size is taken off, leaving (830, 370).
TEST(UIRect, AnchorsPivotAndSizeResolveAgainstTheParent) {
  UIPlacement parent;
  parent.rect = {{100, 50}, {800, 400}};
  parent.scale = 0.5f;  // screen pixels per reference pixel
  struct Case {
    const char* what;
    RectLayout rectLayout;
    glm::vec2 scale;
    glm::vec2 min, size;
  } cases[] = {
      {"centred box",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
       {1, 1},
       {450, 225},
       {100, 50}},
      {"top right corner, pivot at its own top right, moved in",
       {{1, 1}, {1, 1}, {1, 1}, {-20, -40}, {120, 120}},
       {1, 1},
       {830, 370},
       {60, 60}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-40, -20}},
       {1, 1},
       {115, 55},
       {780, 390}},
      {"stretched across the bottom",
       {{0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {0, 156}},
       {1, 1},
       {100, 58},
       {800, 78}},
      {"scaled about a bottom left pivot",
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}},
       {2, 2},
       {100, 50},
       {100, 100}},
  };
  for (const Case& c : cases) {
    UIPlacement p = PlaceUnder(parent, c.rectLayout, c.scale);
    EXPECT_NEAR(p.rect.min.x, c.min.x, 1e-3) << c.what;
    EXPECT_NEAR(p.rect.min.y, c.min.y, 1e-3) << c.what;
    EXPECT_NEAR(p.rect.size.x, c.size.x, 1e-3) << c.what;
    EXPECT_NEAR(p.rect.size.y, c.size.y, 1e-3) << c.what;
  }
}

// The two ratios are blended as powers: (width ratio)^(1 - match) * (height ratio)^match. At
// 1440x1080 and match 0.5 that is the square root of 0.75 * 1, or 0.866, where a plain average
// would give 0.875. Twice as wide and half as tall cancel out to 1.
TEST(CanvasScaler, BlendsWidthAndHeightOnALogScale) {
  struct Case {
    glm::vec2 reference, screen;
    float match, factor;
  } cases[] = {
      {{1920, 1080}, {1920, 1080}, 0.5f, 1},
      {{1920, 1080}, {1280, 720}, 0, 2.0f / 3},
      {{1920, 1080}, {1440, 1080}, 0, 0.75f},          // 4:3 following the width
      {{1920, 1080}, {1440, 1080}, 1, 1},              // ... or the height
      {{1920, 1080}, {1440, 1080}, 0.5f, 0.8660254f},  // the geometric mean
      {{1920, 1080}, {2160, 1080}, 0, 1.125f},         // 2:1
      {{1920, 1080}, {2160, 1080}, 1, 1},
      {{1920, 1080}, {3840, 540}, 0.5f, 1},  // twice as wide, half as tall
      {{1080, 1920}, {1080, 2340}, 0, 1},    // a tall phone held upright
      {{1080, 1920}, {1080, 2340}, 1, 1.21875f},
  };
  test::TestApp t;
  auto& scaler = t.app.CreateObject("Canvas").Add<CanvasScaler>();
  for (const Case& c : cases) {
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.factor, 1e-4)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(Canvas, ChildrenFollowTheScaledScreen) {
  test::UIFixture ui;
  // Both sides are two thirds of the reference, so the result does not depend on the scaler's
  // match setting.
  ui.t.host.size = {1280, 720};
  auto& r = *ui.Panel("Button", {0, 0}, {96, 96}).Get<UIRect>();
  r.anchorMin = r.anchorMax = r.pivot = {1, 1};
  r.anchoredPosition = {-36, -36};
  ScreenRect placed = PlaceUI(r.object()).rect;
  // Two thirds of the reference everywhere: 96 becomes 64, 36 becomes 24.
  EXPECT_NEAR(placed.min.x, 1280 - 24 - 64, 1e-3);
  EXPECT_NEAR(placed.min.y, 720 - 24 - 64, 1e-3);
  EXPECT_NEAR(placed.size.x, 64, 1e-3);
}

TEST(CanvasGroup, AlphaMultipliesDownAndHiddenPartsAreSkipped) {
  test::UIFixture ui;
  Object& card = ui.Panel("Card", {0, 0}, {400, 400});
  card.Add<CanvasGroup>().alpha = 0.5f;
  Object& inner = ui.Panel("Inner", {10, 10}, {100, 100}, &card);
  inner.Add<CanvasGroup>().alpha = 0.5f;
  inner.Get<UIImage>()->color = Color(glm::vec4(1, 0, 0, 0.8f));
  Object& gone = ui.Panel("Gone", {200, 10}, {100, 100}, &card);
  // Zero alpha should drop the panel from drawing altogether, not send a quad that cannot be seen;
  // the count of quads below tells the two apart.
  gone.Add<CanvasGroup>().alpha = 0;

  test::RecordingPainter painter({1920, 1080});
  ui.canvas->Draw(painter);
  // An assertion that stops the test, since the lines below index into the list.
  ASSERT_EQ(painter.quads.size(), 2u);  // the card and the inner panel; nothing of "Gone"
  EXPECT_FLOAT_EQ(painter.quads[0].color.a, 0.5f);
  // The colour's own alpha of 0.8 times both groups, 0.5 * 0.5. Red stays 1, as groups fade only
  // the alpha.
  EXPECT_FLOAT_EQ(painter.quads[1].color.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(painter.quads[1].color.r, 1);
}

TEST(UIRaycast, FindsTheTopmostAndRespectsGroupsClipsAndSortOrder) {
  test::UIFixture ui;
  Object& back = ui.Panel("Back", {0, 0}, {500, 500});
  Object& front = ui.Panel("Front", {0, 0}, {200, 200});
  auto top = [](glm::vec2 p) {
    UIGraphic* g = UIRaycast(p);
    return g ? g->object().name() : std::string();
  };
  EXPECT_EQ(top({100, 100}), "Front");  // the later sibling is drawn over
  EXPECT_EQ(top({300, 300}), "Back");
  EXPECT_EQ(top({600, 600}), "");

  front.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(top({100, 100}), "Back");
  // The group is put back first, so that the next check depends on raycastTarget alone.
  front.Get<CanvasGroup>()->blocksRaycasts = true;
  front.Get<UIImage>()->raycastTarget = false;
  EXPECT_EQ(top({100, 100}), "Back");

  // A clipped child cannot be touched outside its parent's window.
  back.Add<UIRectMask>();
  // Spill covers 450 to 650 both ways but its parent's window ends at 500, so (480, 480) hits it
  // and (600, 600) does not, though it lies inside Spill's own rectangle.
  ui.Panel("Spill", {450, 450}, {200, 200}, &back);
  EXPECT_EQ(top({480, 480}), "Spill");
  EXPECT_EQ(top({600, 600}), "");

  // A canvas sorted higher is above, wherever it stands in the scene.
  Object& overlay = ui.t.app.CreateObject("Overlay");
  overlay.Add<Canvas>().sortOrder = -1;
  ui.Panel("Below", {0, 0}, {100, 100}, &overlay);
  // Front still has raycastTarget off from above, so Back is the topmost candidate on the
  // fixture's canvas.
  EXPECT_EQ(top({50, 50}), "Back");
  overlay.Get<Canvas>()->sortOrder = 5;
  EXPECT_EQ(top({50, 50}), "Below");
}

TEST(UILayoutGroup, StacksChildrenAndFitsItsContent) {
  test::UIFixture ui;
  Object& list = ui.t.app.CreateObject("List", ui.canvasObject);
  auto& r = list.Add<UIRect>();
  // Anchored and pivoted at the top left, the list keeps its top edge at 1080 while fitting the
  // content changes its height.
  r.anchorMin = r.anchorMax = r.pivot = {0, 1};
  r.sizeDelta = {600, 0};
  auto& layout = list.Add<UILayoutGroup>();
  layout.spacing = 10;
  // In order left, right, top, bottom, as the sums below show; the unequal 30 and 40 would reveal
  // a swap of top and bottom.
  layout.padding = {20, 20, 30, 40};
  layout.stretchAcross = true;
  layout.fitContent = true;
  Object& a = ui.Panel("A", {0, 0}, {0, 100}, &list);
  Object& hidden = ui.Panel("Hidden", {0, 0}, {0, 500}, &list);
  hidden.SetActive(false);
  Object& b = ui.Panel("B", {0, 0}, {0, 60}, &list);
  ui.canvas->Layout();

  // An inactive child takes neither its height nor a spacing: one gap of 10, not two.
  EXPECT_FLOAT_EQ(r.sizeDelta.y, 30 + 100 + 10 + 60 + 40);
  ScreenRect ra = PlaceUI(a).rect, rb = PlaceUI(b).rect;
  EXPECT_FLOAT_EQ(ra.max().y, 1080 - 30);
  EXPECT_FLOAT_EQ(rb.max().y, 1080 - 30 - 100 - 10);
  EXPECT_FLOAT_EQ(ra.min.x, 20);
  // The list's 600 less the padding of 20 on both sides.
  EXPECT_FLOAT_EQ(ra.size.x, 560);

  layout.direction = "horizontal";
  // Stretching would replace the children's own size across the stack; here they keep what is set
  // below.
  layout.stretchAcross = false;
  a.Get<UIRect>()->sizeDelta = {150, 80};
  b.Get<UIRect>()->sizeDelta = {90, 80};
  ui.canvas->Layout();
  EXPECT_FLOAT_EQ(PlaceUI(b).rect.min.x, 20 + 150 + 10);
  // Fitting now works on the width, because it follows the stacking direction.
  EXPECT_FLOAT_EQ(r.sizeDelta.x, 20 + 150 + 10 + 90 + 20);

  // Bottom up, the first child lowest: a chat whose newest line is its first child.
  layout.direction = "up";
  layout.stretchAcross = true;
  a.Get<UIRect>()->sizeDelta = {0, 100};
  b.Get<UIRect>()->sizeDelta = {0, 60};
  ui.canvas->Layout();
  EXPECT_FLOAT_EQ(r.sizeDelta.y, 40 + 100 + 10 + 60 + 30);
  ScreenRect box = PlaceUI(list).rect;
  EXPECT_FLOAT_EQ(PlaceUI(a).rect.min.y, box.min.y + 40);
  EXPECT_FLOAT_EQ(PlaceUI(b).rect.min.y, box.min.y + 40 + 100 + 10);
  EXPECT_FLOAT_EQ(PlaceUI(b).rect.max().y, box.max().y - 30);
}

TEST(UIFitToText, ChatBubblesTakeTheirTextsSizeAndTheirSide) {
  test::UIFixture ui;
  Object& list = ui.t.app.CreateObject("ChatContent", ui.canvasObject);
  auto& lr = list.Add<UIRect>();
  lr.anchorMin = lr.anchorMax = lr.pivot = {0, 1};
  lr.sizeDelta = {800, 0};
  auto& layout = list.Add<UILayoutGroup>();
  layout.spacing = 16;
  layout.padding = {24, 24, 24, 24};
  layout.fitContent = true;
  auto bubble = [&](const std::string& name, float side, const std::string& words) -> Object& {
    Object& b = ui.Panel(name, {0, 0}, {0, 0}, &list);
    // Both x anchors at 0 or 1 choose the side of the list the bubble keeps to. The layout leaves
    // stretchAcross off, so bubbles can be narrower than the list.
    b.Get<UIRect>()->anchorMin.x = b.Get<UIRect>()->anchorMax.x = side;
    auto& fit = b.Add<UIFitToText>();
    fit.padding = {20, 20, 14, 14};
    fit.fitWidth = true;
    fit.maxWidth = 500;
    Object& t = ui.t.app.CreateObject("Text", &b);
    // The text is inset by the same margins that the fit adds around it. Keep the two in step: at
    // the 500 limit the text has 500 - 20 - 20 = 460 to wrap in.
    t.Add<UIRect>().Stretch(20, 14, 20, 14);
    t.Add<UIText>().text = words;
    return b;
  };
  Object& girl = bubble("Girl", 0, "到家了吗？");
  Object& boy =
      bubble("Boy", 1, "刚到。今天地铁上有个小孩一直在唱歌，唱得全车厢的人都笑了，我差点坐过站。");
  // A single pass must size the bubbles to their text before stacking them, as the second bubble's
  // place depends on the first one's height.
  ui.canvas->Layout();

  ScreenRect g = PlaceUI(girl).rect, b = PlaceUI(boy).rect;
  EXPECT_FLOAT_EQ(g.min.x, 24);          // hers on the left
  EXPECT_FLOAT_EQ(b.max().x, 800 - 24);  // his on the right
  EXPECT_LT(g.size.x, 500);              // a short message makes a narrow bubble
  EXPECT_FLOAT_EQ(b.size.x, 500);        // a long one stops at the limit and wraps
  EXPECT_GT(b.size.y, g.size.y * 1.5f);
  EXPECT_FLOAT_EQ(b.max().y, g.min.y - 16);
  EXPECT_FLOAT_EQ(lr.sizeDelta.y, 24 + g.size.y + 16 + b.size.y + 24);
  EXPECT_FALSE(boy.GetInChildren<UIText>()->Layout(PlaceUI(*boy.child(0))).overflows);
}

}  // namespace
}  // namespace sg
