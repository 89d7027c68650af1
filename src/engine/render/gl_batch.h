// The sprite batcher behind the Painter (private to the renderer: it speaks OpenGL ES).
#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace sg::gl {

struct Vertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;  // premultiplied tint
};

struct Texture {
  GLuint id = 0;
  glm::ivec2 size{0};
  uint64_t lastUsed = 0;  // the frame it was last drawn or measured in
};

// Quads gathered for one pass (a camera, or the screen), drawn with one call per run of quads
// that share a picture and a clip.
class Batch : public Painter {
 public:
  Batch();
  ~Batch() override;
  Batch(const Batch&) = delete;

  // Starts a pass: the matrix from the quads' space to clip space, and the pass's screen
  // placement in the framebuffer (for clips).
  void Begin(const glm::mat4& toClip, const Camera* camera, glm::ivec2 screenSize,
             glm::ivec2 screenOrigin, glm::ivec4 viewport);
  // Draws what was gathered; returns the number of draw calls.
  int End();
  int quads() const { return quadCount_; }

  void Draw(const std::filesystem::path& picture, const Quad& quad) override;
  void Draw(const std::shared_ptr<const Image>& image, const Quad& quad) override;
  void Fill(const Quad& quad) override;
  glm::ivec2 PictureSize(const std::filesystem::path& picture) override;
  void PushClip(glm::ivec4 rect) override;
  void PopClip() override;
  void SetMasking(Masking masking, float cutoff) override;

  // Ends a frame: lets go of the textures of images that are gone, and of picture files not
  // drawn for `keepFrames` frames (the scene that used them has left); they load again when
  // drawn again.
  void EndFrame(uint64_t keepFrames);
  int picturesHeld() const { return int(files_.size()); }

 private:
  struct Run {
    GLuint texture;
    int firstQuad, count;
    glm::ivec4 clip;  // in framebuffer pixels; width < 0 for none
    Masking masking;
    float cutoff;
  };
  void ApplyMasking(const Run& run);
  const Texture& FileTexture(const std::filesystem::path& picture);
  GLuint ImageTexture(const std::shared_ptr<const Image>& image);
  void ForgetUnusedImages();
  void ForgetUnusedFiles(uint64_t keepFrames);
  void Add(GLuint texture, const Quad& quad);

  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  GLint toClipLoc_ = -1, cutoffLoc_ = -1;
  Masking masking_ = Masking::None;
  float cutoff_ = 0;
  size_t indexCapacity_ = 0;  // quads the index buffer covers
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<glm::ivec4> clips_;
  glm::mat4 toClip_{1};
  glm::ivec2 origin_{0};
  int quadCount_ = 0;
  uint64_t frame_ = 0;
  std::map<std::string, Texture> files_;
  struct ImageEntry {
    std::weak_ptr<const Image> image;
    GLuint id = 0;
    uint64_t version = 0;
  };
  std::map<const Image*, ImageEntry> images_;
};

}  // namespace sg::gl
