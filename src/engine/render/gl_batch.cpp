/*
 * Records textured quads and solid meshes between Begin and End, then draws them in the order they
 * came. Draw and Fill pass a quad to Add, which trims it by the clip stack, the mask areas and the
 * covers; AddWithin then appends its vertices and joins it to the latest run or opens a new one.
 * End uploads the vertices once and replays the runs, each under its own scissor and stencil
 * settings. Textures and mesh buffers are cached across batches and freed by EndFrame, which
 * belongs after End because recorded runs still refer to them.
 */
#include "engine/render/gl_batch.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/cover.h"
#include "engine/render/gl_program.h"
#include "engine/render/mesh3d.h"
#include "engine/scene/log.h"

namespace sg::gl {
namespace {

const char* kVertexShader = R"(#version 300 es
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
out vec2 vUv;
out vec4 vTint;
void main() {
  vUv = uv;
  vTint = tint;
  gl_Position = toClip * vec4(position, 1.0);
}
)";

// Pictures and tints are both premultiplied, so a plain product is the right colour.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vTint;
out vec4 colour;
void main() {
  colour = texture(picture, vUv) * vTint;
}
)";

// A mask's shape: only its pixels at or above the cut-off alpha reach the stencil.
const char* kShapeFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
uniform float cutoff;
in vec2 vUv;
in vec4 vTint;
out vec4 colour;
void main() {
  colour = texture(picture, vUv) * vTint;
  if (colour.a < cutoff) discard;
}
)";

// Solid parts: lit by one directional light over an ambient, or (lit = 0) in one flat colour,
// which is how their outline is drawn: the back faces pushed out from the part's middle, which
// keeps the shell closed at a box's corners (the parts are convex and centred on their origin).
const char* kMeshVertexShader = R"(#version 300 es
uniform mat4 toClip;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform float push;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec3 vNormal;
void main() {
  vec3 n = normalize(normalMatrix * normal);
  vec4 world = model * vec4(position, 1.0);
  vec3 away = world.xyz - (model * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
  if (length(away) > 0.0) world.xyz += normalize(away) * push;
  vNormal = n;
  gl_Position = toClip * world;
}
)";

// lightDir is the way the light travels, hence the minus: a face turned straight at the light gets
// facing = 1, one turned away gets 0 and so the ambient alone.
const char* kMeshFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 colour;
uniform float lit;
uniform vec3 lightDir;
uniform vec3 lightColour;
uniform vec3 ambient;
in vec3 vNormal;
out vec4 result;
void main() {
  float facing = max(dot(normalize(vNormal), -lightDir), 0.0);
  vec3 light = mix(vec3(1.0), ambient + lightColour * facing, lit);
  result = vec4(colour.rgb * light * colour.a, colour.a);
}
)";

// Coverage goes up as one channel that the sampler reads into all four: premultiplied white.
GLuint Upload(glm::ivec2 size, const uint8_t* pixels, Image::Kind kind = Image::Kind::Rgba,
              GLuint id = 0) {
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed. With GL's default alignment of 4, a coverage image 5 pixels wide
  // would be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool coverage = kind == Image::Kind::Coverage;
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const GLenum channels[4] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                              GL_TEXTURE_SWIZZLE_A};
  const GLint sources[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  // The swizzle is set for Rgba pictures too: a refilled texture may have held coverage before and
  // would go on reading red into every channel.
  for (int i = 0; i < 4; ++i)
    glTexParameteri(GL_TEXTURE_2D, channels[i], coverage ? GL_RED : sources[i]);
  // The default minifying filter wants mipmaps; none are uploaded, so without this the texture
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Clamping first matters because
// converting an out-of-range float is undefined.
uint8_t Channel(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }
}  // namespace

Batch::SpriteProgram Batch::LinkSpriteProgram(const char* fragmentShader, const char* name) {
  SpriteProgram p;
  p.id = LinkProgram(kVertexShader, fragmentShader, name);
  p.toClip = glGetUniformLocation(p.id, "toClip");
  p.cutoff = glGetUniformLocation(p.id, "cutoff");
  glUseProgram(p.id);
  glUniform1i(glGetUniformLocation(p.id, "picture"), 0);
  return p;
}

Batch::Batch() {
  plain_ = LinkSpriteProgram(kFragmentShader, "sprite");
  shape_ = LinkSpriteProgram(kShapeFragmentShader, "mask shape");

  meshProgram_ = LinkProgram(kMeshVertexShader, kMeshFragmentShader, "solid part");
  meshToClip_ = glGetUniformLocation(meshProgram_, "toClip");
  meshModel_ = glGetUniformLocation(meshProgram_, "model");
  meshNormal_ = glGetUniformLocation(meshProgram_, "normalMatrix");
  meshPush_ = glGetUniformLocation(meshProgram_, "push");
  meshColour_ = glGetUniformLocation(meshProgram_, "colour");
  meshLit_ = glGetUniformLocation(meshProgram_, "lit");
  meshLightDir_ = glGetUniformLocation(meshProgram_, "lightDir");
  meshLight_ = glGetUniformLocation(meshProgram_, "lightColour");
  meshAmbient_ = glGetUniformLocation(meshProgram_, "ambient");
  glGenVertexArrays(1, &meshVao_);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        (void*)offsetof(Vertex, r));
  // vao_ remembers this binding, so it must still be bound here; End relies on that when it fills
  // the indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBindVertexArray(0);

  uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload({1, 1}, white);
}

Batch::~Batch() {
  for (auto& [path, t] : files_)
    if (t.id) glDeleteTextures(1, &t.id);
  for (auto& [ptr, e] : images_) glDeleteTextures(1, &e.id);
  for (auto& [ptr, m] : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteVertexArrays(1, &meshVao_);
  glDeleteProgram(meshProgram_);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(shape_.id);
  glDeleteProgram(plain_.id);
}

// toClip serves both the trimming in Add and the drawing in End, so it holds for the whole batch.
// The viewport becomes the bottom of the clip stack, which PopClip never removes.
void Batch::Begin(const glm::mat4& toClip, const Camera* camera, glm::ivec2 screenSize,
                  glm::ivec2 screenOrigin, glm::ivec4 viewport) {
  toClip_ = toClip;
  camera_ = camera;
  screenSize_ = screenSize;
  origin_ = screenOrigin;
  vertices_.clear();
  runs_.clear();
  clips_.assign(1, viewport);
  covers_ = {};
  maskBounds_ = viewport;
  maskInside_.clear();
  quadCount_ = 0;
}

// Loads on first use and marks the picture as used this frame, which ForgetUnusedFiles goes by.
// After a failed load the entry stays with id 0, so later calls do not try the disk again and Draw
// skips the quad.
const Texture& Batch::FileTexture(const std::filesystem::path& picture) {
  std::string key = picture.string();
  if (auto it = files_.find(key); it != files_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Texture& t = files_[key];
  t.lastUsed = frame_;
  std::string error;
  if (auto image = LoadPng(picture, &error)) {
    t.size = image->size();
    t.id = Upload(t.size, image->data());
  } else {
    log::Error("cannot load picture " + error);  // once: the failure stays cached
  }
  return t;
}

// The key is an address, so a new image may turn up where a dead one lived. The weak pointer tells
// them apart: if it no longer locks to this image, or the version has changed, the same texture is
// refilled.
GLuint Batch::ImageTexture(const std::shared_ptr<const Image>& image) {
  ImageEntry& e = images_[image.get()];
  if (e.id && (e.image.lock() != image || e.version != image->version())) {
    Upload(image->size(), image->data(), image->kind(), e.id);
    e.version = image->version();
  } else if (!e.id) {
    e.id = Upload(image->size(), image->data(), image->kind());
    e.version = image->version();
  }
  e.image = image;
  return e.id;
}

void Batch::EndFrame(uint64_t keepFrames) {
  ForgetUnusedImages();
  ForgetUnusedMeshes();
  ForgetUnusedFiles(keepFrames);
}

// With keepFrames = 2, a picture last used in frame 10 survives frames 11 and 12 and is dropped in
// frame 13.
void Batch::ForgetUnusedFiles(uint64_t keepFrames) {
  for (auto it = files_.begin(); it != files_.end();) {
    // A picture that failed to load stays remembered, so that its error is logged once.
    if (it->second.id && frame_ > it->second.lastUsed + keepFrames) {
      glDeleteTextures(1, &it->second.id);
      it = files_.erase(it);
    } else {
      ++it;
    }
  }
}

void Batch::ForgetUnusedImages() {
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->second.image.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

glm::ivec2 Batch::PictureSize(const std::filesystem::path& picture) {
  return FileTexture(picture).size;
}

// The alpha test comes first, so a fully transparent quad neither loads its file nor keeps it in
// the cache.
void Batch::Draw(const std::filesystem::path& picture, const Quad& quad) {
  if (quad.color.a <= 0) return;
  const Texture& t = FileTexture(picture);
  if (t.id) Add(t.id, quad);
}

void Batch::Draw(const std::shared_ptr<const Image>& image, const Quad& quad) {
  if (!image || quad.color.a <= 0 || image->size().x <= 0) return;
  Add(ImageTexture(image), quad);
}

void Batch::Fill(const Quad& quad) {
  if (quad.color.a > 0) Add(white_, quad);
}

// Shifts rect by the batch's screen origin: with the origin at (100, 50), {10, 10, 40, 40} becomes
// {110, 60, 40, 40}. Nested clips can only shrink, and under an empty one Add and DrawMesh drop
// what they are given.
void Batch::PushClip(glm::ivec4 rect) {
  rect.x += origin_.x;
  rect.y += origin_.y;
  clips_.push_back(Intersect(clips_.back(), rect));
}

void Batch::SetMasking(Masking masking, float cutoff) {
  masking_ = masking;
  // At a cut-off of 0 the shape shader would discard nothing, and fully transparent pixels would
  // count as part of the mask.
  cutoff_ = masking == Masking::WriteMask ? std::max(cutoff, 0.001f) : 0.f;
}

// Masks write 1 into the stencil where their picture is solid and nothing into the colours;
// masked drawing passes only where the stencil is 1 (inside) or is not (outside).
void Batch::ApplyMasking(const Run& run) {
  bool writing = run.masking == Masking::WriteMask;
  // Comes before the early return so that an unmasked run following a mask gets its colour writes
  // back.
  glColorMask(!writing, !writing, !writing, !writing);
  if (run.masking == Masking::None) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
  GLenum test = writing ? GL_ALWAYS : run.masking == Masking::InsideMask ? GL_EQUAL : GL_NOTEQUAL;
  glStencilFunc(test, 1, 0xFF);
}

// The light is read during End, so the last one set before it lights every mesh of the batch. A
// zero direction cannot be normalised and falls back to shining along +z.
void Batch::SetLight(glm::vec3 direction, glm::vec3 colour, glm::vec3 ambient) {
  lightDir_ = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, 0, 1);
  lightColour_ = colour;
  ambient_ = ambient;
}

// A mesh takes a run of its own, with an index into meshDraws_ and no quads, which keeps its place
// among the sprites. Unlike a quad it is cut by the clip alone, not by covers or mask bounds.
void Batch::DrawMesh(const std::shared_ptr<const MeshData>& mesh, const glm::mat4& model,
                     const MeshLook& look) {
  if (!mesh || mesh->indices.empty() || look.color.a <= 0) return;
  glm::ivec4 clip = clips_.back();
  if (clip.z <= 0 || clip.w <= 0) return;
  meshDraws_.push_back({&Buffers(mesh), model, look});
  runs_.push_back({0, quadCount_, 0, clip, masking_, cutoff_, int(meshDraws_.size() - 1)});
}

// Buffers are reused while the entry still refers to this very mesh, and refilled when another
// mesh has taken a dead one's address. There is no version check as for images, so a mesh's data
// must not change after its first draw.
const Batch::MeshBuffers& Batch::Buffers(const std::shared_ptr<const MeshData>& mesh) {
  MeshBuffers& b = meshes_[mesh.get()];
  if (b.vbo && b.mesh.lock() == mesh) return b;
  if (!b.vbo) {
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
  }
  std::vector<float> interleaved;
  interleaved.reserve(mesh->positions.size() * 6);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 0, 1);
    for (float f :
         {mesh->positions[i].x, mesh->positions[i].y, mesh->positions[i].z, n.x, n.y, n.z})
      interleaved.push_back(f);
  }
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  // This binding goes into whichever vertex array is bound. The constructor, DrawMeshRun and End
  // all leave none bound, so vao_ keeps its own index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  b.mesh = mesh;
  b.count = GLsizei(mesh->indices.size());
  return b;
}

void Batch::ForgetUnusedMeshes() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.mesh.expired()) {
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// The outline first, from the back faces pushed outwards; then the lit part over it. Both test and
// write depth, so parts hide one another; sprites drawn after them are never hidden.
void Batch::DrawMeshRun(const MeshDraw& d) {
  glUseProgram(meshProgram_);
  glUniformMatrix4fv(meshToClip_, 1, GL_FALSE, glm::value_ptr(toClip_));
  glUniformMatrix4fv(meshModel_, 1, GL_FALSE, glm::value_ptr(d.model));
  // Keeps normals upright under uneven scaling. Stretched by 2 in x, a surface running along (-1,
  // 1, 0) runs along (-2, 1, 0); its normal (1, 1, 0) becomes (0.5, 1, 0), still perpendicular,
  // where the model matrix alone would give (2, 1, 0).
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
  glUniformMatrix3fv(meshNormal_, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform3fv(meshLightDir_, 1, glm::value_ptr(lightDir_));
  glUniform3fv(meshLight_, 1, glm::value_ptr(lightColour_));
  glUniform3fv(meshAmbient_, 1, glm::value_ptr(ambient_));
  glBindVertexArray(meshVao_);
  glBindBuffer(GL_ARRAY_BUFFER, d.buffers->vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.buffers->ibo);
  glEnableVertexAttribArray(0);
  // meshVao_ serves every mesh, and attribute pointers capture the buffer bound at the time, so
  // they are set anew for each: position at byte 0, normal at byte 12 of a 24-byte vertex.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // The world is left-handed (z runs into the screen), so a face wound counter-clockwise seen
  // from outside turns clockwise on the screen.
  glFrontFace(GL_CW);
  if (d.look.outlineWidth > 0 && d.look.outlineColor.a > 0) {
    // With front faces dropped, only the far side of the swollen shell is drawn, so the lit part
    // covers its middle and a rim remains. The push follows the model matrix, so the width is in
    // world units.
    glCullFace(GL_FRONT);
    glUniform1f(meshPush_, d.look.outlineWidth);
    glUniform1f(meshLit_, 0);
    glUniform4fv(meshColour_, 1, glm::value_ptr(d.look.outlineColor));
    glDrawElements(GL_TRIANGLES, d.buffers->count, GL_UNSIGNED_INT, nullptr);
  }
  glCullFace(GL_BACK);
  glUniform1f(meshPush_, 0);
  glUniform1f(meshLit_, 1);
  glUniform4fv(meshColour_, 1, glm::value_ptr(d.look.color));
  glDrawElements(GL_TRIANGLES, d.buffers->count, GL_UNSIGNED_INT, nullptr);
  // UseSpriteProgram does not touch culling or depth testing, so both must be off again before the
  // next sprite run.
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void Batch::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

// A quad partly under the covers is drawn once for each piece of it they leave, each cut to
// its piece: the same quad, so every pixel it still draws comes out as before.
void Batch::Add(GLuint texture, const Quad& q) {
  glm::ivec4 clip = clips_.back();
  if (masking_ == Masking::InsideMask) clip = Intersect(clip, maskBounds_);
  if (clip.z <= 0 || clip.w <= 0) return;
  std::span<const glm::ivec4> covers = covers_;
  // When drawing outside a mask, pixels wholly inside its shape would fail the stencil test
  // anyway, so those areas count as covers too.
  if (masking_ == Masking::OutsideMask && !maskInside_.empty()) {
    outsideCovers_.assign(maskInside_.begin(), maskInside_.end());
    outsideCovers_.insert(outsideCovers_.end(), covers_.begin(), covers_.end());
    covers = outsideCovers_;
  }
  // A mask is written whole: its output is the stencil, not colours that a cover would paint over.
  if (!covers.empty() && masking_ != Masking::WriteMask) {
    // Past a few pieces the run of quads breaks up for little gain.
    constexpr size_t kMostPieces = 6;
    glm::ivec4 bounds = PixelBounds(q.corners, toClip_, clips_.front(), clip);
    Uncovered(bounds, covers, kMostPieces, pieces_);
    if (pieces_.size() != 1 || pieces_[0] != bounds) {
      // Each piece is a draw of its own: worth it only for a good share of the quad.
      auto area = [](glm::ivec4 r) { return int64_t(r.z) * r.w; };
      int64_t left = 0;
      for (glm::ivec4 piece : pieces_) left += area(piece);
      // Cuts only when at least a quarter is saved. Of 10000 pixels with 7500 left, 2500 * 4 =
      // 10000 passes; with 8000 left, 2000 * 4 = 8000 does not, and the quad is drawn whole. With
      // no pieces left the loop adds nothing. Pieces do not overlap, so a translucent quad is not
      // blended twice.
      if ((area(bounds) - left) * 4 >= area(bounds)) {
        for (glm::ivec4 piece : pieces_) AddWithin(texture, q, piece);
        return;
      }
    }
  }
  AddWithin(texture, q, clip);
}

void Batch::AddWithin(GLuint texture, const Quad& q, glm::ivec4 clip) {
  // Only the latest run may be extended, since joining an earlier one would change the drawing
  // order. A mesh run can take no quads, so a sprite after it starts afresh.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().clip != clip ||
      runs_.back().masking != masking_ || runs_.back().mesh >= 0)
    runs_.push_back({texture, quadCount_, 0, clip, masking_, cutoff_});
  ++runs_.back().count;
  ++quadCount_;
  float a = q.color.a;
  // The tint is premultiplied here, as the shader and blend function expect: red 1 at alpha 0.5 is
  // stored as r = 128, al = 128.
  uint8_t r = Channel(q.color.r * a), g = Channel(q.color.g * a), b = Channel(q.color.b * a);
  uint8_t al = Channel(a);
  for (int i = 0; i < 4; ++i)
    vertices_.push_back(
        {q.corners[i].x, q.corners[i].y, q.corners[i].z, q.uv[i].x, q.uv[i].y, r, g, b, al});
}

void Batch::UseSpriteProgram(const SpriteProgram& program) {
  glUseProgram(program.id);
  glUniformMatrix4fv(program.toClip, 1, GL_FALSE, glm::value_ptr(toClip_));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

int Batch::End() {
  if (runs_.empty()) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindVertexArray(vao_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // The index pattern does not depend on what is drawn, so the buffer is rebuilt only when too
  // small. From a capacity of 100 quads, 130 grow it to 200 and 250 grow it to 250.
  if (size_t(quadCount_) > indexCapacity_) {
    indexCapacity_ = std::max<size_t>(quadCount_, indexCapacity_ * 2);
    std::vector<GLuint> indices;
    indices.reserve(indexCapacity_ * 6);
    // Quad i owns vertices 4i to 4i + 3 and splits into two triangles along its first and third
    // corners: quad 2 gets 8, 9, 10, 10, 11, 8.
    for (GLuint i = 0; i < indexCapacity_; ++i)
      for (GLuint k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(i * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
  }
  glEnable(GL_SCISSOR_TEST);
  const SpriteProgram* inUse = nullptr;  // none after a solid part, which has its own
  for (const Run& run : runs_) {
    ApplyMasking(run);
    glScissor(run.clip.x, run.clip.y, run.clip.z, run.clip.w);
    if (run.mesh >= 0) {
      DrawMeshRun(meshDraws_[size_t(run.mesh)]);
      inUse = nullptr;
      continue;
    }
    const SpriteProgram& program = run.masking == Masking::WriteMask ? shape_ : plain_;
    if (inUse != &program) UseSpriteProgram(program);
    inUse = &program;
    if (inUse == &shape_) glUniform1f(shape_.cutoff, run.cutoff);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawElements(GL_TRIANGLES, run.count * 6, GL_UNSIGNED_INT,
                   (void*)(size_t(run.firstQuad) * 6 * sizeof(GLuint)));
  }
  // Scissor and colour mask also limit glClear, so leaving either set would spoil a later clear.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
  masking_ = Masking::None;
  meshDraws_.clear();
  // Counts runs: a mesh with an outline is one here, though it takes two draw calls.
  int calls = int(runs_.size());
  // quadCount_ is reset in Begin, not here, so Begin must come before anything more is recorded.
  runs_.clear();
  vertices_.clear();
  return calls;
}

}  // namespace sg::gl
