// Pixels in memory: a loaded picture, a screenshot, or a picture made at run time (glyphs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace sg {

// RGBA, 8 bits a channel, premultiplied by alpha, top row first. Or coverage alone, one byte a
// pixel, which reads as white at that alpha: a quarter of the memory for what is white anyway
// (the glyphs), here and on the GPU.
class Image {
 public:
  enum class Kind { Rgba, Coverage };
  Image() = default;
  explicit Image(glm::ivec2 size, Kind kind = Kind::Rgba)
      : size_(size), kind_(kind), pixels_(size_t(size.x) * size.y * size_t(channels()), 0) {}

  glm::ivec2 size() const { return size_; }
  Kind kind() const { return kind_; }
  int channels() const { return kind_ == Kind::Coverage ? 1 : 4; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  glm::u8vec4 At(int x, int y) const;                 // premultiplied
  void Set(int x, int y, glm::u8vec4 premultiplied);  // of coverage only its alpha is kept

  // Bumped by whoever changes the pixels, so that a drawn copy knows to refresh itself.
  uint64_t version() const { return version_; }
  void Touch() { ++version_; }

 private:
  glm::ivec2 size_{0};
  Kind kind_ = Kind::Rgba;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 0;
};

// A PNG file with straight alpha, premultiplied on the way in. Null, with a message, on failure.
std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
// Writes straight alpha (or no alpha at all when `keepAlpha` is false).
bool WritePng(const std::filesystem::path& file, const Image& image, bool keepAlpha = false);

}  // namespace sg
