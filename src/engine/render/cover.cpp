#include "engine/render/cover.h"

#include <algorithm>
#include <cmath>

namespace sg {
namespace {

// A world point in framebuffer pixels; false behind the camera, or (when `inDepth`) past its
// near or far plane.
bool ToPixels(glm::vec3 p, const glm::mat4& toClip, glm::ivec4 vp, bool inDepth, glm::dvec2& out) {
  glm::dvec4 c(toClip * glm::vec4(p, 1));
  if (c.w <= 1e-9) return false;
  if (inDepth && (c.z < -c.w || c.z > c.w)) return false;
  out = {vp.x + (c.x / c.w * 0.5 + 0.5) * vp.z, vp.y + (c.y / c.w * 0.5 + 0.5) * vp.w};
  return true;
}

double Cross(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

glm::ivec4 Intersect(glm::ivec4 a, glm::ivec4 b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

glm::ivec4 PixelsInside(const glm::vec3 corners[4], const glm::mat4& toClip, glm::ivec4 viewport) {
  glm::dvec2 s[4];
  for (int i = 0; i < 4; ++i)
    if (!ToPixels(corners[i], toClip, viewport, true, s[i])) return {};
  double area = 0;
  for (int i = 0; i < 4; ++i) area += Cross(s[i], s[(i + 1) % 4]);
  if (std::abs(area) < 1) return {};
  double sign = area > 0 ? 1 : -1;
  for (int i = 0; i < 4; ++i)
    if (Cross(s[(i + 1) % 4] - s[i], s[(i + 2) % 4] - s[(i + 1) % 4]) * sign <= 0) return {};
  // Between the two middle xs and the two middle ys: the quad itself when it faces the camera
  // squarely, and inside it when it is turned about an upright axis or a level one.
  double xs[4] = {s[0].x, s[1].x, s[2].x, s[3].x}, ys[4] = {s[0].y, s[1].y, s[2].y, s[3].y};
  std::sort(xs, xs + 4);
  std::sort(ys, ys + 4);
  // Every pixel centre of it must lie a little clear of each edge (the margin covers the
  // rasteriser's rounding): checking the four corner pixels' centres does, the quad being convex.
  constexpr double kClear = 1.0 / 16;
  double x0 = std::max(xs[1], double(viewport.x)),
         x1 = std::min(xs[2], double(viewport.x + viewport.z));
  double y0 = std::max(ys[1], double(viewport.y)),
         y1 = std::min(ys[2], double(viewport.y + viewport.w));
  glm::ivec4 r(int(std::ceil(x0 + kClear - 0.5)), int(std::ceil(y0 + kClear - 0.5)), 0, 0);
  r.z = int(std::floor(x1 - kClear - 0.5)) + 1 - r.x;
  r.w = int(std::floor(y1 - kClear - 0.5)) + 1 - r.y;
  if (r.z <= 0 || r.w <= 0) return {};
  glm::dvec2 test[4] = {{r.x + 0.5, r.y + 0.5},
                        {r.x + r.z - 0.5, r.y + 0.5},
                        {r.x + r.z - 0.5, r.y + r.w - 0.5},
                        {r.x + 0.5, r.y + r.w - 0.5}};
  for (int i = 0; i < 4; ++i) {
    glm::dvec2 edge = s[(i + 1) % 4] - s[i];
    double clear = kClear * std::sqrt(edge.x * edge.x + edge.y * edge.y);
    for (glm::dvec2 t : test)
      if (Cross(edge, t - s[i]) * sign < clear) return {};
  }
  return r;
}

glm::ivec4 PixelBounds(const glm::vec3 corners[4], const glm::mat4& toClip, glm::ivec4 viewport,
                       glm::ivec4 clip) {
  glm::dvec2 lo(clip.x + clip.z, clip.y + clip.w), hi(clip.x, clip.y);
  for (int i = 0; i < 4; ++i) {
    glm::dvec2 s;
    if (!ToPixels(corners[i], toClip, viewport, false, s)) return clip;
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  lo = glm::max(lo, glm::dvec2(clip.x, clip.y));
  hi = glm::min(hi, glm::dvec2(clip.x + clip.z, clip.y + clip.w));
  glm::ivec2 a(glm::floor(lo)), b(glm::ceil(hi));
  return Intersect({a, b - a}, clip);
}

void Uncovered(glm::ivec4 area, std::span<const glm::ivec4> covers, size_t maxPieces,
               std::vector<glm::ivec4>& out) {
  out.clear();
  if (area.z <= 0 || area.w <= 0) return;
  out.push_back(area);
  std::vector<glm::ivec4> next;
  for (glm::ivec4 c : covers) {
    next.clear();
    for (glm::ivec4 r : out) {
      glm::ivec4 in = Intersect(r, c);
      if (in.z <= 0 || in.w <= 0) {
        next.push_back(r);
        continue;
      }
      // Below and above it the whole width; beside it only its own rows.
      if (in.y > r.y) next.push_back({r.x, r.y, r.z, in.y - r.y});
      if (in.y + in.w < r.y + r.w) next.push_back({r.x, in.y + in.w, r.z, r.y + r.w - in.y - in.w});
      if (in.x > r.x) next.push_back({r.x, in.y, in.x - r.x, in.w});
      if (in.x + in.z < r.x + r.z)
        next.push_back({in.x + in.z, in.y, r.x + r.z - in.x - in.z, in.w});
    }
    if (next.size() <= maxPieces) out.swap(next);
    if (out.empty()) return;
  }
}

}  // namespace sg
