// The sprite batcher behind the Painter (private to the renderer: it speaks OpenGL ES).
#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <span>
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
  // Pixels that opaque pictures still to come paint over (framebuffer rectangles): the quads
  // drawn from here on leave them out, all but a mask's shape. Held until set again or the
  // next Begin; the caller keeps them alive.
  void SetCovers(std::span<const glm::ivec4> covers) { covers_ = covers; }
  // Where this camera's masks lie (framebuffer pixels): all of them within `bounds`, and
  // certainly over `inside`. What is drawn only inside masks is cut to the bounds, and what is
  // drawn only outside them leaves out the insides, as the stencil would, without the pixels
  // being shaded first. Held until the next Begin.
  void SetMaskArea(glm::ivec4 bounds, std::vector<glm::ivec4> inside) {
    maskBounds_ = bounds;
    maskInside_ = std::move(inside);
  }

  void Draw(const std::filesystem::path& picture, const Quad& quad) override;
  void Draw(const std::shared_ptr<const Image>& image, const Quad& quad) override;
  void Fill(const Quad& quad) override;
  glm::ivec2 PictureSize(const std::filesystem::path& picture) override;
  void PushClip(glm::ivec4 rect) override;
  void PopClip() override;
  void SetMasking(Masking masking, float cutoff) override;
  void DrawMesh(const std::shared_ptr<const MeshData>& mesh, const glm::mat4& model,
                const MeshLook& look) override;
  // The light of the lit meshes drawn from here on: where it shines to, its colour, the ambient.
  void SetLight(glm::vec3 direction, glm::vec3 colour, glm::vec3 ambient);

  // Starts drawing the game's frame number `frame` (its frames, not drawn ones: a headless
  // game draws only when asked).
  void BeginFrame(uint64_t frame) { frame_ = frame; }
  // Ends a frame: lets go of the textures of images that are gone, and of picture files not
  // drawn for `keepFrames` of the game's frames (the scene that used them has left); they load
  // again when drawn again.
  void EndFrame(uint64_t keepFrames);
  int picturesHeld() const { return int(files_.size()); }

 private:
  struct Run {
    GLuint texture;
    int firstQuad, count;
    glm::ivec4 clip;  // in framebuffer pixels; width < 0 for none
    Masking masking;
    float cutoff;
    int mesh = -1;  // a solid part (an index into meshDraws_) in place of quads
  };
  struct MeshBuffers {
    std::weak_ptr<const MeshData> mesh;
    GLuint vbo = 0, ibo = 0;
    GLsizei count = 0;
  };
  struct MeshDraw {
    const MeshBuffers* buffers;
    glm::mat4 model;
    MeshLook look;
  };
  // Sprites, and the shapes of masks, which leave out what is below their cut-off. A shader
  // that may discard costs the software driver about a third more a pixel, so only a mask's
  // shape is drawn with one.
  struct SpriteProgram {
    GLuint id = 0;
    GLint toClip = -1, cutoff = -1;
  };
  static SpriteProgram LinkSpriteProgram(const char* fragmentShader, const char* name);
  void ApplyMasking(const Run& run);
  void UseSpriteProgram(const SpriteProgram& program);
  void DrawMeshRun(const MeshDraw& draw);
  const MeshBuffers& Buffers(const std::shared_ptr<const MeshData>& mesh);
  void ForgetUnusedMeshes();
  GLuint meshProgram_ = 0, meshVao_ = 0;
  GLint meshToClip_ = -1, meshModel_ = -1, meshNormal_ = -1, meshPush_ = -1, meshColour_ = -1,
        meshLit_ = -1, meshLightDir_ = -1, meshLight_ = -1, meshAmbient_ = -1;
  glm::vec3 lightDir_{0.45f, -0.6f, 0.66f}, lightColour_{0.7f}, ambient_{0.42f};
  std::map<const MeshData*, MeshBuffers> meshes_;
  std::vector<MeshDraw> meshDraws_;
  const Texture& FileTexture(const std::filesystem::path& picture);
  GLuint ImageTexture(const std::shared_ptr<const Image>& image);
  void ForgetUnusedImages();
  void ForgetUnusedFiles(uint64_t keepFrames);
  void Add(GLuint texture, const Quad& quad);
  void AddWithin(GLuint texture, const Quad& quad, glm::ivec4 clip);

  SpriteProgram plain_, shape_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  Masking masking_ = Masking::None;
  float cutoff_ = 0;
  size_t indexCapacity_ = 0;  // quads the index buffer covers
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<glm::ivec4> clips_;
  std::span<const glm::ivec4> covers_;
  glm::ivec4 maskBounds_{0};
  std::vector<glm::ivec4> maskInside_;
  std::vector<glm::ivec4> outsideCovers_;  // the covers and the masks' insides, for one quad
  std::vector<glm::ivec4> pieces_;         // what of a quad the covers leave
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
