/*
 * Lets one finger draw a line across a picture and reports when the line joins two markers. Start
 * copies the sprite's pixels and measures its world rectangle, and SetUp derives the check-point
 * grid and the markers' pixels from them, so it has to run before any painting. Update turns the
 * touch into a world point for PaintAt, which marks the grid, stamps the brush and then tests the
 * line. The pixels tell whether the ends are covered; the grid tells whether a painted path runs
 * between them.
 */
#include "levels/chapter3/line_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/event_hub.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

// Halves go to the even neighbour, as the brush and the grid have always rounded.
int Nearest(float v) { return int(std::nearbyint(v)); }

// Within rounding: a millionth of the larger, or eight of the smallest float above zero.
bool Near(float a, float b) {
  // The relative part shrinks to nothing near zero, and the comparison is strict: without this
  // floor two equal zeros would give 0 < 0 and count as different. One 8-bit step, 1/255 or about
  // 0.004, is far outside the tolerance.
  constexpr float kTiny = std::numeric_limits<float>::denorm_min() * 8;
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kTiny);
}

// The picture keeps its top row first; the drawing counts pixels from the bottom left. A read
// past the edge takes the nearest edge pixel, so a marker near the border never reads outside.
glm::vec4 ReadPixel(const Image& tex, int x, int y) {
  glm::ivec2 size = tex.size();
  // An empty picture has no nearest pixel to clamp to, so it reads as transparent black.
  if (size.x <= 0 || size.y <= 0) return glm::vec4(0);
  x = std::clamp(x, 0, size.x - 1);
  y = std::clamp(y, 0, size.y - 1);
  glm::vec4 p = glm::vec4(tex.At(x, size.y - 1 - y)) / 255.f;
  // Dividing by alpha gives back the plain colour that PaintColor is compared with: a stored red
  // of 0.5 at alpha 0.5 reads as 1. Alpha 0 is left alone, as it would divide by zero.
  if (p.a > 0) p = glm::vec4(glm::vec3(p) / p.a, p.a);  // stored premultiplied
  return p;
}

}  // namespace

bool PellanExtension::IsColorEqualTo(glm::vec4 c1, glm::vec4 c2) {
  for (int i = 0; i < 4; ++i)
    if (!Near(c1[i], c2[i])) return false;
  return true;
}

void MyDrawLine::Describe(Schema<MyDrawLine>& s) {
  s.Field("obj", &MyDrawLine::obj);
  s.Field("PaintColor", &MyDrawLine::PaintColor);
  s.Field("StartPos", &MyDrawLine::StartPos);
  s.Field("EndPos", &MyDrawLine::EndPos);
  s.Field("PaintSize", &MyDrawLine::PaintSize);
  s.Field("CheckPointCount_x", &MyDrawLine::CheckPointCount_x);
  s.Field("CheckPointCount_y", &MyDrawLine::CheckPointCount_y);
  s.Field("IsDrawing", &MyDrawLine::IsDrawing);
  s.Operation("SetDrawing", &MyDrawLine::SetDrawing);
  s.Check([](const MyDrawLine& d, const Value& at, Resolver& r) {
    // A complaint points at the field itself when the data names it, and at the whole component
    // otherwise.
    auto where = [&](const char* field) -> const Value& { return at.Has(field) ? at[field] : at; };
    if (!d.obj || !d.obj->Get<Sprite>())
      r.Fail(where("obj"), "obj must name an object with a Sprite: there is no picture to paint");
    if (!d.StartPos || !d.EndPos)
      r.Fail(at, "the drawing needs two markers, StartPos and EndPos, for the line's two ends");
    else if (d.StartPos.get() == d.EndPos.get())
      r.Fail(where("EndPos"), "StartPos and EndPos are one marker: the line has a single end");
    if (d.CheckPointCount_x < 2 || d.CheckPointCount_y < 2)
      r.Fail(at, "the check-point grid needs at least two points along each side");
    if (d.PaintSize <= 0) r.Fail(where("PaintSize"), "PaintSize must be above 0");
    // The end test reads the paint back from 8-bit pixels: only 0 and 1 survive exactly.
    for (int i = 0; i < 4; ++i)
      if (d.PaintColor[i] != 0 && d.PaintColor[i] != 1) {
        // One complaint covers the colour, however many channels are out of range.
        r.Fail(where("PaintColor"), "PaintColor's channels must each be 0 or 1");
        break;
      }
  });
}

void MyDrawLine::Start() {
  Sprite* sprite = obj ? obj->Get<Sprite>() : nullptr;
  glm::vec3 c[4];
  std::shared_ptr<Image> pixels = sprite ? sprite->CopyPixels() : nullptr;
  // The sprite is only asked for its corners when pixels were copied, which implies there is a
  // sprite. After a failure here myTexture stays unset, and Update and PaintAt do nothing.
  if (!pixels || !sprite->WorldCorners(c)) {
    log::Error("MyDrawLine: no picture to paint on");
    return;
  }
  // The smallest upright rectangle round the four corners, so width and height come out positive
  // whichever corner is listed first.
  glm::vec2 lo = glm::min(glm::min(glm::vec2(c[0]), glm::vec2(c[1])),
                          glm::min(glm::vec2(c[2]), glm::vec2(c[3])));
  glm::vec2 hi = glm::max(glm::max(glm::vec2(c[0]), glm::vec2(c[1])),
                          glm::max(glm::vec2(c[2]), glm::vec2(c[3])));
  SetUp(std::move(pixels), {lo, hi - lo});
}

void MyDrawLine::SetUp(std::shared_ptr<Image> pixels, glm::vec4 worldRect) {
  myTexture = std::move(pixels);
  texWidth = myTexture->size().x;
  texHeight = myTexture->size().y;
  spriteRect = worldRect;
  CreateCheckPoint();
  // The points include both edges, so there is one interval fewer than points: 50 points over a
  // width of 9.8 lie 0.2 apart, the last of them at 49 * 0.2 = 9.8. The max keeps a single point
  // from dividing by zero.
  CheckPointStep_x = spriteRect.z / float(std::max(CheckPointCount_x - 1, 1));
  CheckPointStep_y = spriteRect.w / float(std::max(CheckPointCount_y - 1, 1));
  glm::ivec2 size(texWidth, texHeight);
  if (StartPos)
    StartPosInpixel =
        GetPixelPosOnTexture(glm::vec2(StartPos->transform().position()), spriteRect, size);
  if (EndPos)
    EndPosInpixel =
        GetPixelPosOnTexture(glm::vec2(EndPos->transform().position()), spriteRect, size);
}

void MyDrawLine::CreateCheckPoint() {
  // Starts a fresh grid with nothing covered; setting up again therefore forgets the earlier line.
  CheckPoints.assign(size_t(std::max(CheckPointCount_x, 1)),
                     std::vector<bool>(size_t(std::max(CheckPointCount_y, 1)), false));
}

void MyDrawLine::Update() {
  auto& app = Application::Current();
  // A second finger pauses the painting: exactly one touch is accepted.
  if (!IsDrawing || !myTexture || app.input().touchCount() != 1) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  // The touch has no depth of its own. Borrowing the picture's puts the world point on the
  // picture's plane.
  float depth = cam->WorldToScreenPoint(obj ? obj->transform().position() : glm::vec3(0)).z;
  glm::vec3 world = cam->ScreenToWorldPoint({app.input().touch(0)->position, depth});
  PaintAt(glm::vec2(world));
}

void MyDrawLine::PaintAt(glm::vec2 world) {
  if (!myTexture) return;
  int x = 0, y = 0;
  // A touch off the picture changes neither the grid nor the pixels and runs no test.
  if (!GetPixelPosOnTexture(world, spriteRect, {texWidth, texHeight}, x, y)) return;
  CheckPointUpdate(world, spriteRect);
  Paint({float(x), float(y)}, PaintSize, PaintColor, 0, *myTexture);
  MyUpdateTexture(*myTexture);
  if (Sprite* sprite = obj ? obj->Get<Sprite>() : nullptr) sprite->SetPixels(myTexture);
  // Tested after both the grid and the pixels have taken this step, so the stamp that completes
  // the line is also the one that reports it.
  bool done = CheckLineIsDone(StartPosInpixel, EndPosInpixel, *myTexture);
  log::Info(std::string("IsConnected：") + (done ? "True" : "False"));
  if (done) MyEventManager::TriggerEvent("LineConected");
}

glm::ivec2 MyDrawLine::GetPixelPosOnTexture(glm::vec2 pos, glm::vec4 texRect, glm::ivec2 texSize) {
  // With a rectangle starting at x -5, 10 wide, and a picture 1000 pixels across, world x 0 gives
  // 5 / 10 * 1000 = pixel 500. Nothing is clamped here; a position outside gives a pixel outside.
  return {int((pos.x - texRect.x) / texRect.z * float(texSize.x)),
          int((pos.y - texRect.y) / texRect.w * float(texSize.y))};
}

bool MyDrawLine::GetPixelPosOnTexture(glm::vec2 pos, glm::vec4 texRect, glm::ivec2 texSize, int& x,
                                      int& y) {
  x = y = 0;
  // The upper edges are left out because a point exactly on one would map to texSize, one past the
  // last pixel.
  bool inside = pos.x >= texRect.x && pos.y >= texRect.y && pos.x < texRect.x + texRect.z &&
                pos.y < texRect.y + texRect.w;
  if (!inside) return false;
  glm::ivec2 p = GetPixelPosOnTexture(pos, texRect, texSize);
  x = p.x;
  y = p.y;
  return true;
}

void MyDrawLine::IndexBox(glm::vec2 v, float r, glm::ivec2& lo, glm::ivec2& hi) const {
  auto index = [](float at, float step, int count) {
    // A step of zero, as before SetUp has run, gives index 0 instead of a division by zero. With a
    // step of 0.2, an offset of 1 and a radius of 0.4, the box runs from 3 to 7.
    return std::clamp(step > 0 ? Nearest(at / step) : 0, 0, count - 1);
  };
  lo = {index(v.x - r, CheckPointStep_x, CheckPointCount_x),
        index(v.y - r, CheckPointStep_y, CheckPointCount_y)};
  hi = {index(v.x + r, CheckPointStep_x, CheckPointCount_x),
        index(v.y + r, CheckPointStep_y, CheckPointCount_y)};
}

void MyDrawLine::CheckPointUpdate(glm::vec2 MousePos, glm::vec4 rect) {
  glm::vec2 v = MousePos - glm::vec2(rect.x, rect.y);
  // The brush in world units: a PaintSize of 40 reaches 0.4 from the finger.
  float r = PaintSize / 100;
  glm::ivec2 lo, hi;
  IndexBox(v, r, lo, hi);
  // The upper ends of the box are left out, as the grid has always been marked.
  for (int y = lo.y; y < hi.y; ++y)
    for (int x = lo.x; x < hi.x; ++x)
      if (glm::distance(v, CheckPointAt(x, y)) < r) CheckPoints[size_t(x)][size_t(y)] = true;
}

Image& MyDrawLine::Paint(glm::vec2 pos, float rad, glm::vec4 col, float /*hardness*/, Image& tex) {
  glm::vec2 size(tex.size());
  // The brush's square is cut to the picture first, so the loops below walk only the part that can
  // be painted.
  glm::vec2 start = glm::clamp(pos - rad, glm::vec2(0), size);
  glm::vec2 end = glm::clamp(pos + rad, glm::vec2(0), size);
  int w = Nearest(end.x - start.x), h = Nearest(end.y - start.y);
  int x0 = int(start.x), y0 = int(start.y);
  glm::vec2 centre(float(w) / 2, float(h) / 2);
  // Squared radii, to compare without square roots. For a radius of 40 they are 100 and 1600:
  // solid paint within 10 pixels, fading out to 40. Below a radius of 25 inner exceeds outer and
  // the whole disc is solid; at 25 they are equal and the blend, with its division by outer -
  // inner, is never reached.
  float inner = (rad - 50) * (rad - 50), outer = rad * rad;
  glm::vec4 paint(glm::vec3(col) * col.a, col.a);  // premultiplied, as the picture keeps it
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      int x = x0 + c, y = y0 + r;
      if (x < 0 || y < 0 || x >= tex.size().x || y >= tex.size().y) continue;
      glm::vec2 d = glm::vec2(c, r) - centre;
      float d2 = glm::dot(d, d);
      if (d2 > outer) continue;
      int row = tex.size().y - 1 - y;
      glm::vec4 out = paint;
      if (d2 > inner) {
        // Goes from 0 at the solid middle to 1 at the rim, where the old pixel is kept. For a
        // radius of 40, d2 = 850 gives 750 / 1500 = 0.5, an even mix. Such a mixed pixel does not
        // pass the exact colour test at the markers.
        float f = std::clamp((d2 - inner) / (outer - inner), 0.f, 1.f);
        glm::vec4 old = glm::vec4(tex.At(x, row)) / 255.f;
        out = paint + (old - paint) * f;
      }
      tex.Set(x, row, glm::u8vec4(glm::round(glm::clamp(out, 0.f, 1.f) * 255.f)));
    }
  return tex;
}

void MyDrawLine::MyUpdateTexture(Image& tex) { tex.Touch(); }

bool MyDrawLine::CheckLineIsDone(glm::ivec2 s, glm::ivec2 e, const Image& tex) {
  const glm::ivec2 aroundStart[] = {{0, 0}, {20, 20}, {-20, -20}, {20, -20}, {-20, 20}};
  const glm::ivec2 aroundEnd[] = {{0, 0}, {20, -20}, {20, 20}, {-20, -20}, {-20, 20}};
  // One painted sample out of five is enough, so the finger may miss a marker's exact pixel: the
  // other four lie 20 pixels away along both axes.
  auto painted = [&](glm::ivec2 at, const glm::ivec2(&around)[5]) {
    for (glm::ivec2 o : around)
      if (PellanExtension::IsColorEqualTo(ReadPixel(tex, at.x + o.x, at.y + o.y), PaintColor))
        return true;
    return false;
  };
  bool a = painted(s, aroundStart), b = painted(e, aroundEnd);
  // The grid is searched only once both ends are covered, which spares the search on the other
  // painting frames.
  if (!a || !b) return false;
  log::Info("startPos,endPosIsPainted");
  int sx = 0, sy = 0, ex = 0, ey = 0;
  if (StartPos) GetCheckPoint(glm::vec2(StartPos->transform().position()), spriteRect, sx, sy);
  if (EndPos) GetCheckPoint(glm::vec2(EndPos->transform().position()), spriteRect, ex, ey);
  return TryToConnectCheckList(sx, sy, ex, ey);
}

// Finds a check point close to a world position, scanning row by row from the bottom and taking
// the first match, which need not be the nearest. The radius is 0.2 shorter than the brush's. With
// no match the result stays (0, 0).
void MyDrawLine::GetCheckPoint(glm::vec2 PosInWorld, glm::vec4 rect, int& Checkpoint_x,
                               int& Checkpoint_y) const {
  Checkpoint_x = Checkpoint_y = 0;
  glm::vec2 v = PosInWorld - glm::vec2(rect.x, rect.y);
  float r = PaintSize / 100;
  glm::ivec2 lo, hi;
  IndexBox(v, r, lo, hi);
  for (int y = lo.y; y < hi.y; ++y)
    for (int x = lo.x; x < hi.x; ++x)
      if (glm::distance(v, CheckPointAt(x, y)) < r - 0.2f) {
        Checkpoint_x = x;
        Checkpoint_y = y;
        return;
      }
}

bool MyDrawLine::TryToConnectCheckList(int start_x, int start_y, int end_x, int end_y) const {
  for (int n : {start_x, start_y, end_x, end_y})
    log::Info(std::to_string(n) + ":" + std::to_string(n));
  const int nx = CheckPointCount_x, ny = CheckPointCount_y;
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < nx && y < ny; };
  // Also refuses a grid whose width does not match the count, such as one SetUp has not built yet,
  // before anything indexes into it.
  if (!inside(start_x, start_y) || !inside(end_x, end_y) || int(CheckPoints.size()) != nx)
    return false;
  std::vector<std::vector<bool>> reached(size_t(nx), std::vector<bool>(size_t(ny), false));
  // The start counts as reached whether or not it was painted; other points must be painted to be
  // reached.
  reached[size_t(start_x)][size_t(start_y)] = true;
  const glm::ivec2 neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  // Spreads from reached points to painted neighbours in place. Steps toward higher x or y are
  // followed within the same sweep; a step back toward lower ones waits for the next. On a 50 by
  // 30 grid a path going only left and down has at most 49 + 29 = 78 steps, so it fits into the
  // 100 sweeps.
  for (int sweep = 0; sweep < 100; ++sweep)
    for (int x = 0; x < nx; ++x)
      for (int y = 0; y < ny; ++y) {
        if (reached[size_t(x)][size_t(y)])
          for (glm::ivec2 o : neighbours) {
            int px = x + o.x, py = y + o.y;
            if (inside(px, py) && CheckPoints[size_t(px)][size_t(py)])
              reached[size_t(px)][size_t(py)] = true;
          }
        // Checked after each point, so the search stops as soon as the end is reached; a start and
        // end on the same point connect at once.
        if (reached[size_t(end_x)][size_t(end_y)]) return true;
      }
  return false;
}

float MyDrawLine::GaussFalloff(float distance, float inRadius) {
  // Falls from about 0.94 at the centre (360 to the power -0.01) to about 0.003 at inRadius (360
  // to the power -1.01).
  return std::clamp(std::pow(360.f, -0.01f - std::pow(distance / inRadius, 2.5f)), 0.f, 1.f);
}

}  // namespace sg
