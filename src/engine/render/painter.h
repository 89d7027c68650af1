// What a drawable component draws through. The renderer hands one to each drawable in turn;
// quads that share a picture are drawn together, so keep runs of one atlas together.
//
// World drawables get positions in world units (the painter applies the camera); screen
// drawables (canvases over everything) get pixels from the bottom left of the game's screen.
#pragma once

#include <filesystem>
#include <memory>

#include <glm/glm.hpp>

namespace sg {

class Camera;
class Image;
struct MeshData;
struct SpriteFrame;

// How a solid part is drawn: its colour, and the outline round it (width 0 for none).
struct MeshLook {
  glm::vec4 color{1};
  glm::vec4 outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
};

// How what is drawn meets the sprite masks of its camera: not at all (0), shown only inside (1)
// or only outside (2) the masks, or writing a mask's shape (its pixels above a cut-off alpha).
// Scene data names the first three by number.
enum class Masking { None = 0, InsideMask = 1, OutsideMask = 2, WriteMask = 3 };

struct Quad {
  glm::vec3 corners[4];  // bottom left, bottom right, top right, top left
  glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // 0..1, from the picture's top left
  glm::vec4 color{1};  // tint with straight alpha; the painter premultiplies
};

// The quad over `rect` (left, bottom, width, height in the model's units) placed by `model`,
// showing the part `uv` (left, top, right, bottom; 0..1 from the picture's top left) of a picture.
// Flipping mirrors the picture inside the rect.
Quad RectQuad(const glm::mat4& model, glm::vec4 rect, glm::vec4 uv, glm::vec4 color,
              bool flipX = false, bool flipY = false);

class Painter {
 public:
  virtual ~Painter() = default;

  // A quad from a picture file (loaded once, by path) or from pixels made at run time (sent
  // again whenever the image's version changes).
  virtual void Draw(const std::filesystem::path& picture, const Quad& quad) = 0;
  virtual void Draw(const std::shared_ptr<const Image>& image, const Quad& quad) = 0;
  // A quad of plain colour.
  virtual void Fill(const Quad& quad) = 0;
  // The size of a picture file in pixels, for texture coordinates; zero when it does not load.
  virtual glm::ivec2 PictureSize(const std::filesystem::path& picture) = 0;
  // Limits what follows to a rectangle of the screen (x, y, width, height in pixels from the
  // bottom left), inside any limit already set. Pops return to the one before.
  virtual void PushClip(glm::ivec4 rect) = 0;
  virtual void PopClip() = 0;
  // Applies to what is drawn next, until set again; `cutoff` is the alpha a mask's pixel needs.
  // A painter that cannot mask (a test's recorder) draws everything as if unmasked.
  virtual void SetMasking(Masking /*masking*/, float /*cutoff*/ = 0.2f) {}
  // A solid part, lit and depth-tested, placed by `model`; a painter without depth draws none.
  virtual void DrawMesh(const std::shared_ptr<const MeshData>& /*mesh*/, const glm::mat4& /*model*/,
                        const MeshLook& /*look*/) {}

  // A baked sprite over `rect` (left, bottom, width, height in the model's units), placed by
  // `model`. Flipping mirrors the picture inside the rect.
  void DrawSprite(const SpriteFrame& frame, const glm::mat4& model, glm::vec4 rect, glm::vec4 color,
                  bool flipX = false, bool flipY = false);

  // A nine-slice panel: the sprite's slice border keeps its size (`border` in the model's units)
  // while the middle and the edges stretch over `rect`. A sprite without a border draws whole.
  void DrawSliced(const SpriteFrame& frame, const glm::mat4& model, glm::vec4 rect, glm::vec4 color,
                  float border);

  const Camera* camera() const { return camera_; }  // null for screen drawables
  glm::ivec2 screenSize() const { return screenSize_; }

 protected:
  const Camera* camera_ = nullptr;
  glm::ivec2 screenSize_{0};
};

}  // namespace sg
