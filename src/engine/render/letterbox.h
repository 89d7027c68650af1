// Fitting a picture of one shape into a screen of another: the largest rectangle of that aspect,
// centred, with bars on the two sides that are left over.
#pragma once

#include <glm/glm.hpp>

namespace sg {

// The rectangle (x, y, width, height) as fractions of the outer size, for a camera's `rect`.
// `aspect` is width / height.
glm::vec4 LetterboxRect(glm::vec2 outer, float aspect);

// The same in whole pixels of the outer size (x, y from the bottom left).
glm::ivec4 LetterboxPixels(glm::ivec2 outer, float aspect);

}  // namespace sg
