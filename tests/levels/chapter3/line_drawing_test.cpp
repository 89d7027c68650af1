// Painting the broken track: the brush, the check points, and the line that joins the markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "gift_box_test_parts.h"
#include "levels/chapter3/line_drawing.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

constexpr glm::vec4 kBlack{0, 0, 0, 1};
const glm::u8vec4 kWhite{255, 255, 255, 255};

std::shared_ptr<Image> WhitePicture(glm::ivec2 size) {
  auto image = std::make_shared<Image>(size);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) image->Set(x, y, kWhite);
  return image;
}

// A pixel counted from the bottom left, as the drawing counts them.
glm::u8vec4 Pixel(const Image& image, int x, int y) { return image.At(x, image.size().y - 1 - y); }

// A 200x100 px picture over world (0, 0) to (2, 1), 100 px a unit; the markers stand at
// (0.3, 0.5) and (1.7, 0.5). Screen (960 + 100 x, 540 + 100 y) is world (x, y).
class LineDrawingTest : public ::testing::Test {
 protected:
  LineDrawingTest() {
    log::SetEcho(false);
    test::FlatSceneWithHub(t.app);
    connected = &t.app.CreateObject("Counter").Add<test::Counter>();
    Object& start = t.app.CreateObject("Start");
    start.transform().SetPosition({0.3f, 0.5f, 0});
    Object& end = t.app.CreateObject("End");
    end.transform().SetPosition({1.7f, 0.5f, 0});
    draw = &t.app.CreateObject("Board").Add<MyDrawLine>();
    draw->StartPos = Ref<Object>(&start);
    draw->EndPos = Ref<Object>(&end);
    draw->PaintColor = kBlack;
    draw->PaintSize = 40;
    t.Frames(1);
    MyEventManager::StartListening("LineConected", Listen(connected, &test::Counter::Heard));
  }
  ~LineDrawingTest() override { log::SetEcho(true); }

  void Picture(glm::ivec2 size = {200, 100}) {
    draw->SetUp(WhitePicture(size), {0, 0, float(size.x) / 100, float(size.y) / 100});
  }
  // Paints a stroke from a to b, a brush stamp every 0.05 units.
  void Stroke(glm::vec2 a, glm::vec2 b) {
    int steps = std::max(1, int(glm::distance(a, b) / 0.05f));
    for (int s = 0; s <= steps; ++s) draw->PaintAt(a + (b - a) * (float(s) / float(steps)));
  }
  static glm::vec2 Screen(glm::vec2 w) { return {960 + 100 * w.x, 540 + 100 * w.y}; }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }

  test::TestApp t;
  MyDrawLine* draw;
  test::Counter* connected;
};

TEST_F(LineDrawingTest, AStrokeFromMarkerToMarkerConnectsAndSaysSoOnEveryPaintedFrame) {
  Picture();
  Stroke({0.3f, 0.5f}, {0.9f, 0.5f});
  EXPECT_EQ(connected->heard, 0);
  EXPECT_EQ(Pixel(*draw->myTexture, 90, 50), glm::u8vec4(0, 0, 0, 255));
  Stroke({0.9f, 0.5f}, {1.7f, 0.5f});
  int heard = connected->heard;
  EXPECT_GE(heard, 1);
  draw->PaintAt({1.7f, 0.5f});
  EXPECT_EQ(connected->heard, heard + 1);  // until the listener stops the painting
}

TEST_F(LineDrawingTest, BothMarkersPaintedButAGapBetweenThemIsNoLine) {
  Picture();
  // The brush reaches 0.4 round each stroke: the check points marked end short of x = 0.9
  // and start past 1.1.
  Stroke({0.3f, 0.5f}, {0.5f, 0.5f});
  Stroke({1.5f, 0.5f}, {1.7f, 0.5f});
  EXPECT_EQ(connected->heard, 0);
  EXPECT_FALSE(draw->CheckLineIsDone(draw->StartPosInpixel, draw->EndPosInpixel, *draw->myTexture));
  draw->PaintAt({1, 0.5f});
  EXPECT_EQ(connected->heard, 1);
}

TEST_F(LineDrawingTest, ASmallBrushFindsNoCheckPointAtTheMarkersSoBothFallBackToTheCorner) {
  draw->PaintSize = 20;
  Picture();
  draw->PaintAt({0.3f, 0.5f});
  EXPECT_EQ(connected->heard, 0);
  draw->PaintAt({1.7f, 0.5f});  // nothing joins them, yet both name check point (0, 0)
  EXPECT_EQ(connected->heard, 1);
}

TEST_F(LineDrawingTest, ConnectionFollowsOnlyPaintedCheckPoints) {
  Picture();
  EXPECT_TRUE(draw->TryToConnectCheckList(3, 3, 3, 3));  // one cell: at once
  EXPECT_FALSE(draw->TryToConnectCheckList(3, 3, 10, 3));
  for (int x = 4; x <= 9; ++x) draw->CheckPoints[size_t(x)][3] = true;
  EXPECT_FALSE(draw->TryToConnectCheckList(3, 3, 10, 3));  // the end cell itself unpainted
  draw->CheckPoints[10][3] = true;
  EXPECT_TRUE(draw->TryToConnectCheckList(3, 3, 10, 3));
  EXPECT_FALSE(draw->TryToConnectCheckList(10, 3, 3, 3));  // back: the start cell is unpainted
  draw->CheckPoints[3][3] = true;
  EXPECT_TRUE(draw->TryToConnectCheckList(10, 3, 3, 3));
  EXPECT_FALSE(draw->TryToConnectCheckList(3, 3, 10, 4));
}

TEST_F(LineDrawingTest, TheBrushHasASolidCoreFiftyPixelsInsideItsRimAndBlendsBeyond) {
  struct Case {
    float rad;
    int dx;            // a pixel this far right of the stamp's centre
    const char* what;  // "paint", "blend" or "paper"
  } cases[] = {
      {25, 0, "paint"}, {25, 24, "paint"}, {25, 26, "paper"},
      {60, 5, "paint"}, {60, 30, "blend"}, {60, 61, "paper"},
  };
  for (const Case& c : cases) {
    auto image = WhitePicture({200, 200});
    MyDrawLine::Paint({100, 100}, c.rad, kBlack, 1, *image);
    glm::u8vec4 p = Pixel(*image, 100 + c.dx, 100);
    std::string got = p == glm::u8vec4(0, 0, 0, 255) ? "paint" : p == kWhite ? "paper" : "blend";
    EXPECT_EQ(got, c.what) << "radius " << c.rad << ", " << c.dx << " px out";
  }
}

// The stamp is clipped to the picture and centred on what is left of it; the end test's reads
// 20 px round a marker by the border are taken at the border.
TEST_F(LineDrawingTest, PaintingAndReadingAtTheEdgesStayInsideThePicture) {
  auto image = WhitePicture({100, 100});
  MyDrawLine::Paint({0, 0}, 10, kBlack, 1, *image);
  EXPECT_EQ(Pixel(*image, 5, 5), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(Pixel(*image, 0, 0), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(Pixel(*image, 11, 0), kWhite);
  MyDrawLine::Paint({99.5f, 99.5f}, 30, kBlack, 1, *image);
  EXPECT_EQ(Pixel(*image, 98, 98), glm::u8vec4(0, 0, 0, 255));

  draw->StartPos->transform().SetPosition({0.05f, 0.05f, 0});
  draw->EndPos->transform().SetPosition({1.95f, 0.95f, 0});
  Picture();
  Stroke({0.05f, 0.05f}, {1.95f, 0.05f});
  Stroke({1.95f, 0.05f}, {1.95f, 0.95f});
  EXPECT_GE(connected->heard, 1);
}

TEST_F(LineDrawingTest, OneFingerPaintsWhileDrawingIsOnTwoFingersPaintNothing) {
  Picture();
  glm::vec2 at{1, 0.5f};
  t.input.PressFinger(0, Screen(at));
  Frame();
  EXPECT_EQ(Pixel(*draw->myTexture, 100, 50), kWhite);  // drawing is off
  draw->SetDrawing(true);
  t.input.PressFinger(1, Screen({1.5f, 0.5f}));
  Frame();
  EXPECT_EQ(Pixel(*draw->myTexture, 100, 50), kWhite);
  EXPECT_EQ(Pixel(*draw->myTexture, 150, 50), kWhite);
  t.input.ReleaseFinger(1, Screen({1.5f, 0.5f}));
  Frame();
  Frame();
  EXPECT_EQ(Pixel(*draw->myTexture, 100, 50), glm::u8vec4(0, 0, 0, 255));
  t.input.MoveFinger(0, Screen({3, 0.5f}));  // off the picture: ignored
  Frame();
  EXPECT_EQ(connected->heard, 0);
}

TEST_F(LineDrawingTest, ColoursCompareChannelByChannelUpToRounding) {
  struct Case {
    glm::vec4 a, b;
    bool equal;
  } cases[] = {
      {{0, 0, 0, 1}, {0, 0, 0, 1}, true},
      {{1, 0.5f, 0, 1}, {1, 0.5f + 1e-8f, 0, 1}, true},
      {{0, 0, 0, 1}, {0, 0, 0, 0.999f}, false},
      {{0, 0, 0, 1}, {1.f / 255, 0, 0, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PellanExtension::IsColorEqualTo(c.a, c.b), c.equal);
}

TEST_F(LineDrawingTest, TheContentCheckWantsAPictureTwoMarkersAndAnExactColour) {
  auto said = [&] { return test::CheckSays(*draw); };
  EXPECT_EQ(said().size(), 1u);  // no picture object in this fixture
  draw->EndPos = Ref<Object>();
  EXPECT_EQ(said().size(), 2u);
  draw->EndPos = draw->StartPos;
  EXPECT_EQ(said().size(), 2u);
  draw->EndPos = Ref<Object>(t.app.Find("End"));
  draw->PaintColor = {0.5f, 0, 0, 1};
  EXPECT_EQ(said().size(), 2u);
}

}  // namespace
}  // namespace sg
