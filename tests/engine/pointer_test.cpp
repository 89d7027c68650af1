#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "test_app.h"

namespace sg {
namespace {

// Writes every touch callback into a shared list as "Name:Callback".
struct Recorder : Component {
  std::vector<std::string>* out = nullptr;
  void Note(const char* what) { out->push_back(object().name() + ":" + what); }
  void OnMouseEnter() override { Note("Enter"); }
  void OnMouseOver() override { Note("Over"); }
  void OnMouseExit() override { Note("Exit"); }
  void OnMouseDown() override { Note("Down"); }
  void OnMouseDrag() override { Note("Drag"); }
  void OnMouseUp() override { Note("Up"); }
  void OnMouseUpAsButton() override { Note("UpAsButton"); }
};

// A 1920x1080 screen over the sheet: screen (960 + 100 x, 540 + 100 y) is world (x, y).
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() {
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
  }
  static glm::vec2 Screen(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }
  Object& Box(const std::string& name, glm::vec3 at, glm::vec2 size, int order = 0) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    o.Add<BoxCollider2D>().size = size;
    o.Add<Sprite>().sortingOrder = order;
    o.Add<Recorder>().out = &calls;
    return o;
  }
  std::vector<std::string> Frame() {
    calls.clear();
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
    return calls;
  }
  std::string TopAt(float x, float y) {
    auto hits = PointerDispatch::HitTest(Screen(x, y));
    return hits.empty() ? "" : hits.front()->object().name();
  }
  test::TestApp t;
  PointerDispatch dispatch{t.app};
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(Collider2D, ShapesFollowTheirObject) {
  test::TestApp t;
  Object& o = t.app.CreateObject("Shapes");
  o.transform().SetPosition({10, 0, 3});
  o.transform().SetEulerAngles({0, 0, 90});
  o.transform().SetLocalScale({2, 1, 1});
  auto& box = o.Add<BoxCollider2D>();
  box.size = {1, 0.5f};
  box.offset = {0.25f, 0};
  auto& circle = o.Add<CircleCollider2D>();
  circle.radius = 0.5f;
  auto& poly = o.Add<PolygonCollider2D>();
  poly.points = {{0, 0}, {1, 0}, {0, 1}};  // a right triangle
  struct Case {
    Collider2D* c;
    glm::vec2 world;
    bool inside;
  } cases[] = {
      // Turned a quarter and stretched along its own x, which now points up the world.
      {&box, {10, 1.4f}, true},      {&box, {10, -0.6f}, false},   {&box, {10.3f, 1}, false},
      {&circle, {10, 0.9f}, true},   {&circle, {10.6f, 0}, false}, {&poly, {9.8f, 0.4f}, true},
      {&poly, {10.2f, 0.4f}, false}, {&poly, {9.2f, 1.9f}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.c->OverlapPoint(c.world), c.inside)
        << c.c->type().name << " " << c.world.x << "," << c.world.y;
}

TEST_F(PointerTest, TopmostIsHighestOrderThenNearestThenLast) {
  Box("Back", {0, 0, 0}, {4, 4});
  Box("Near", {1, 0, -1}, {2, 2});
  Box("High", {-1, 0, 5}, {2, 2}, 3);
  Object& hidden = Box("Hidden", {0, 1.5f, -5}, {1, 1}, 9);
  hidden.SetActive(false);
  EXPECT_EQ(TopAt(1.5f, 0), "Near");
  EXPECT_EQ(TopAt(-1.5f, 0), "High");  // farther, but drawn above
  EXPECT_EQ(TopAt(0, 1.5f), "Back");   // the switched-off one is not there
  EXPECT_EQ(TopAt(5, 0), "");
  Box("Later", {0, -1.5f, 0}, {1, 1});
  EXPECT_EQ(TopAt(0, -1.5f), "Later");  // same order and depth: the later one is on top
  EXPECT_EQ(PointerDispatch::HitTest(Screen(0.5f, 0)).size(), 2u);
}

TEST_F(PointerTest, PressDragReleaseOverTwoOverlappingColliders) {
  Box("Table", {0, 0, 0}, {6, 2});
  Box("Cup", {2, 0, 0}, {1, 1}, 1);

  t.input.PressFinger(0, Screen(2, 0));  // on the cup, which lies over the table
  EXPECT_EQ(Frame(), (Calls{"Cup:Enter", "Cup:Over", "Cup:Down"}));
  t.input.MoveFinger(0, Screen(2.2f, 0.1f));
  EXPECT_EQ(Frame(), (Calls{"Cup:Over", "Cup:Drag"}));
  t.input.MoveFinger(0, Screen(0, 0));  // off the cup, onto the table: the drag stays the cup's
  EXPECT_EQ(Frame(), (Calls{"Cup:Exit", "Table:Enter", "Table:Over", "Cup:Drag"}));
  t.input.ReleaseFinger(0, Screen(0, 0));
  EXPECT_EQ(Frame(), (Calls{"Table:Over", "Cup:Up"}));  // not over the cup: no button press
  EXPECT_EQ(Frame(), (Calls{"Table:Exit"}));            // the finger has gone

  t.input.PressFinger(0, Screen(2, 0));
  Frame();
  t.input.ReleaseFinger(0, Screen(2, 0));
  EXPECT_EQ(Frame(), (Calls{"Cup:Over", "Cup:Up", "Cup:UpAsButton"}));
}

TEST_F(PointerTest, MouseHoverAndCanceledTouches) {
  Object& cup = Box("Cup", {0, 0, 0}, {1, 1});
  t.input.SetHover(Screen(0, 0), true);
  EXPECT_EQ(Frame(), (Calls{"Cup:Enter", "Cup:Over"}));
  t.input.SetHover(Screen(3, 0), true);
  EXPECT_EQ(Frame(), (Calls{"Cup:Exit"}));

  t.input.PressFinger(0, Screen(0, 0));
  Frame();
  t.input.CancelAll();  // focus lost: the press ends without a click
  EXPECT_EQ(Frame(), (Calls{"Cup:Over", "Cup:Up"}));

  // A collider switched off under a resting pointer is left.
  t.input.SetHover(Screen(0, 0), true);
  Frame();
  cup.Get<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Frame(), (Calls{"Cup:Exit"}));
}

TEST_F(PointerTest, TheInterfaceClaimsThePointerFirst) {
  Box("Cup", {0, 0, 0}, {1, 1});
  bool overButton = true;
  std::vector<PointerState> seen;
  int id = dispatch.AddClaimer([&](const PointerState& s) {
    seen.push_back(s);
    return overButton;
  });
  EXPECT_EQ(PointerDispatch::Current(), &dispatch);
  t.input.PressFinger(0, Screen(0, 0));
  EXPECT_EQ(Frame(), Calls{});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].began);
  overButton = false;  // the finger slides off the button: the press is still the interface's
  t.input.MoveFinger(0, Screen(0.1f, 0));
  EXPECT_EQ(Frame(), Calls{});
  t.input.ReleaseFinger(0, Screen(0.1f, 0));
  Frame();
  EXPECT_TRUE(seen.back().ended);
  Frame();

  dispatch.RemoveClaimer(id);
  overButton = true;
  t.input.PressFinger(0, Screen(0, 0));
  EXPECT_EQ(Frame(), (Calls{"Cup:Enter", "Cup:Over", "Cup:Down"}));
}

}  // namespace
}  // namespace sg
