// The fade every level uses for its covers and drawings: a linear colour tween of an object and
// everything below it. An absent object (a scene that leaves a reference empty) is left alone.
#pragma once

#include <glm/glm.hpp>

namespace sg {

class Object;

void FadeColour(Object* object, glm::vec4 colour, float seconds);

}  // namespace sg
