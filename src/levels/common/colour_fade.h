// The fades every level uses for its covers and drawings: colour tweens of an object and
// everything below it. An absent object (a scene that leaves a reference empty) is left alone.
// A linear fade to a colour:
#pragma once

#include <glm/glm.hpp>

namespace sg {

class Object;

void FadeColour(Object* object, glm::vec4 colour, float seconds);

// The covers and close-ups that come and go keep their drawing's own colours and change only
// their opacity: clear at once, or faded in or out with the tweens' own ease (quick, then
// settling).
void ClearColour(Object* object);
void FadeInColour(Object* object, float seconds);
void FadeOutColour(Object* object, float seconds);

}  // namespace sg
