/*
 * Reads and writes single pixels in either layout, and moves pictures between PNG files and
 * memory. Colour is premultiplied in memory and straight in a file with alpha, so loading
 * multiplies by alpha and saving divides it out again. Both steps round to 8 bits, so a round trip
 * can shift a colour slightly.
 */
#include "engine/render/image.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma clang diagnostic pop

namespace sg {

glm::u8vec4 Image::At(int x, int y) const {
  const uint8_t* p = &pixels_[(size_t(y) * size_.x + x) * size_t(channels())];
  // A byte of 128 reads as (128, 128, 128, 128), premultiplied white at about half alpha.
  if (kind_ == Kind::Coverage) return glm::u8vec4(p[0]);
  return {p[0], p[1], p[2], p[3]};
}

// x and y must lie inside the size, as for At. The version stays as it was, so whoever writes
// calls Touch once done.
void Image::Set(int x, int y, glm::u8vec4 c) {
  uint8_t* p = &pixels_[(size_t(y) * size_.x + x) * size_t(channels())];
  if (kind_ == Kind::Coverage) {
    p[0] = c.a;
    return;
  }
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    if (error) *error = file.string() + ": " + stbi_failure_reason();
    return std::nullopt;
  }
  Image image({w, h});
  uint8_t* out = image.data();
  for (size_t i = 0; i < size_t(w) * h; ++i) {
    unsigned a = pixels[i * 4 + 3];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
    for (int c = 0; c < 3; ++c) out[i * 4 + c] = uint8_t((pixels[i * 4 + c] * a + 127) / 255);
    out[i * 4 + 3] = uint8_t(a);
  }
  stbi_image_free(pixels);
  return image;
}

bool WritePng(const std::filesystem::path& file, const Image& image, bool keepAlpha) {
  glm::ivec2 size = image.size();
  int channels = keepAlpha ? 4 : 3;
  std::vector<uint8_t> out(size_t(size.x) * size.y * channels);
  for (size_t i = 0; i < size_t(size.x) * size.y; ++i) {
    glm::u8vec4 p = image.At(int(i % size_t(size.x)), int(i / size_t(size.x)));
    unsigned a = p.a;
    // Dividing alpha out, 100 at alpha 128 gives 25564 / 128 = 199. A colour above its alpha would
    // pass 255 and is capped; at alpha 0 the stored value goes out undivided.
    for (int c = 0; c < 3; ++c) {
      unsigned v = p[c];
      // Without alpha the picture is shown as it stands on black, which premultiplied already is.
      out[i * channels + c] =
          uint8_t(keepAlpha && a > 0 ? std::min(255u, (v * 255 + a / 2) / a) : v);
    }
    if (keepAlpha) out[i * channels + 3] = uint8_t(a);
  }
  return stbi_write_png(file.c_str(), size.x, size.y, channels, out.data(), size.x * channels) != 0;
}

}  // namespace sg
