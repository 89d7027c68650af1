// Anything with a colour that fades: sprites, images, texts. Colour tweens and colour updates
// reach every Tintable on an object and below it.
#pragma once

#include <glm/glm.hpp>

namespace sg {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual glm::vec4 tint() const = 0;
  virtual void SetTint(const glm::vec4& colour) = 0;
};

}  // namespace sg
