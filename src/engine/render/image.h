// Pixels in memory: a loaded picture, a screenshot, or a picture made at run time (glyphs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace sg {

// RGBA, 8 bits a channel, premultiplied by alpha, top row first.
class Image {
 public:
  Image() = default;
  explicit Image(glm::ivec2 size) : size_(size), pixels_(size_t(size.x) * size.y * 4, 0) {}

  glm::ivec2 size() const { return size_; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  glm::u8vec4 At(int x, int y) const;  // premultiplied
  void Set(int x, int y, glm::u8vec4 premultiplied);

  // Bumped by whoever changes the pixels, so that a drawn copy knows to refresh itself.
  uint64_t version() const { return version_; }
  void Touch() { ++version_; }

 private:
  glm::ivec2 size_{0};
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 0;
};

// A PNG file with straight alpha, premultiplied on the way in. Null, with a message, on failure.
std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
// Writes straight alpha (or no alpha at all when `keepAlpha` is false).
bool WritePng(const std::filesystem::path& file, const Image& image, bool keepAlpha = false);

}  // namespace sg
