// Touches on scene objects. Each frame, after the host has filled the input, the pointer (the
// first finger, or the mouse) is cast through the main camera onto the flat colliders (and, when
// it meets none, onto the solid ones of 3D parts), and the topmost object under it hears
// OnMouseEnter/Over/Exit/Down/Drag/Up/UpAsButton on every component.
//
// The user interface sees the pointer first: a claimer that answers true keeps it from the
// world, for a whole press when it claims the press as it begins.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace sg {

class Application;
class Collider2D;

struct PointerState {
  glm::vec2 position{0};  // screen pixels from the bottom left
  bool pressed = false;   // a finger or the button is down
  bool began = false;     // went down this frame
  bool ended = false;     // lifted, or canceled, this frame
  bool canceled = false;
};

using PointerClaimer = std::function<bool(const PointerState&)>;

class PointerDispatch {
 public:
  // Hooks itself into the application's input phase for as long as it lives.
  explicit PointerDispatch(Application& app);
  ~PointerDispatch();
  PointerDispatch(const PointerDispatch&) = delete;

  // The dispatch of the running application, or null.
  static PointerDispatch* Current();

  // Claimers are asked in the order added. The id removes one again.
  int AddClaimer(PointerClaimer claimer);
  void RemoveClaimer(int id);

  // The colliders under a screen point through the main camera, topmost first: highest sorting
  // order of the object's drawing, then nearest to the camera, then last in the scene.
  static std::vector<Collider2D*> HitTest(glm::vec2 screen);
  // The object a touch at a screen point reaches: the topmost flat collider's, else the nearest
  // solid collider's along the camera's ray; null when none.
  static Object* ObjectAt(glm::vec2 screen);

  Object* hovered() const { return hovered_.get(); }
  Object* pressed() const { return pressed_.get(); }
  bool Dispatch();  // one frame; the hook calls it. False when there is no pointer.

 private:
  struct Alive {};
  Application& app_;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  std::vector<std::pair<int, PointerClaimer>> claimers_;
  int nextId_ = 1;
  Ref<Object> hovered_, pressed_;
  int finger_ = -1;  // the finger that holds the press
  bool claimedPress_ = false;
};

}  // namespace sg
