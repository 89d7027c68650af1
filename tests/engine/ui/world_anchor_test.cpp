// Words that follow a thing in the picture: where it is seen, its size, and its fade.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/tint.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_world_anchor.h"
#include "ui_fixture.h"

namespace sg {
namespace {

// Puts an object with a settable colour before a camera, points a UI object's anchor at it, and
// reads back that UI object's position, scale and group alpha. The anchor is never called
// directly, so each change to the target needs a ui.Frame() before the checks.
struct Tinted : Component, Tintable {
  glm::vec4 colour{1};
  glm::vec4 tint() const override { return colour; }
  void SetTint(const glm::vec4& c) override { colour = c; }
};

TEST(UIWorldAnchor, StandsOverItsThingAndTakesItsSizeAndFade) {
  test::UIFixture ui;
  Object& cam = ui.t.app.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>();
  Object& thing = ui.t.app.CreateObject("Bubble");
  thing.transform().SetPosition({2, 1, 0});
  Tinted& tint = thing.Add<Tinted>();
  Object& words = ui.t.app.CreateObject("Words", ui.canvasObject);
  UIRect& rect = words.Add<UIRect>();
  CanvasGroup& group = words.Add<CanvasGroup>();
  UIWorldAnchor& anchor = words.Add<UIWorldAnchor>();
  anchor.target = Ref<Object>(&thing);
  ui.Frame();
  // World (0, 0) lands on (960, 540) at 100 per unit, so (2, 1) gives 960 + 200 and 540 + 100.
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(1160, 640));

  struct Case {
    glm::vec3 scale;
    float alpha;
    bool active;
    // Expected group alpha: the tint's own, but 0 for a zero scale or an inactive target even when
    // the tint is 1.
    float shown;
  } cases[] = {
      {{1, 1, 1}, 1, true, 1},
      {{0.5f, 0.5f, 1}, 0.4f, true, 0.4f},  // half grown, fading
      {{0, 0, 1}, 1, true, 0},              // not popped up yet: no speck of text
      {{1, 1, 1}, 1, false, 0},             // switched off
  };
  for (const Case& c : cases) {
    thing.transform().SetLocalScale(c.scale);
    tint.colour.a = c.alpha;
    thing.SetActive(c.active);
    ui.Frame();
    EXPECT_FLOAT_EQ(group.alpha, c.shown) << c.scale.x << " " << c.alpha << " " << c.active;
    EXPECT_EQ(words.transform().localScale(), glm::vec3(c.scale.x, c.scale.y, 1));
  }
  // The last case left the target inactive.
  thing.SetActive(true);
  thing.transform().SetPosition({-1, -2, 0});
  ui.Frame();
  // 960 - 100 and 540 - 200.
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(860, 340)) << "it moves with the thing";
}

}  // namespace
}  // namespace sg
