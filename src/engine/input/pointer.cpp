/*
 * Turns the frame's touches or resting mouse into mouse callbacks on scene objects. In the input
 * phase Dispatch reads one pointer, offers it to the claimers, looks for the object under it if
 * none takes it, and then sends exit, enter, over, down, drag and up in that order. The hovered
 * object, the pressed object, its finger and the claim on the press carry over from frame to
 * frame.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/application.h"

namespace sg {
namespace {
std::vector<PointerDispatch*>& Instances() {
  static std::vector<PointerDispatch*> list;
  return list;
}

// Calls one callback on every live component of the object; a callback may destroy others.
void Send(Object* object, void (Component::*callback)()) {
  if (!object) return;
  // Refs are gathered before the first call so that the loop never walks the object's own list
  // while a callback changes it; each is checked again just before its turn.
  std::vector<Ref<Component>> components;
  for (auto& c : object->components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (c && !c->doomed() && c->awake() && c->isActiveAndEnabled()) (c->*callback)();
  }
}

// The pointer of this frame: the finger that holds a press, else the first finger, else the
// mouse resting over the window.
bool ReadPointer(const Input& input, int finger, PointerState& out, int& outFinger) {
  const Touch* t = nullptr;
  for (const Touch& touch : input.touches())
    if (touch.fingerId == finger) t = &touch;
  if (!t && input.touchCount() > 0) t = input.touch(0);
  if (t) {
    out.position = t->position;
    out.ended = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    out.canceled = t->phase == TouchPhase::Canceled;
    out.began = t->phase == TouchPhase::Began;
    out.pressed = !out.ended;
    outFinger = t->fingerId;
    return true;
  }
  if (input.hovering()) {
    out.position = input.hoverPosition();
    outFinger = -1;
    return true;
  }
  return false;
}
}  // namespace

PointerDispatch::PointerDispatch(Application& app) : app_(app) {
  Instances().push_back(this);
  // The hook stays with the application, so it holds a weak token and does nothing once this
  // dispatcher is gone.
  std::weak_ptr<Alive> alive = alive_;
  app.AddHook(Phase::Input, [this, alive] {
    if (!alive.expired()) Dispatch();
  });
}

PointerDispatch::~PointerDispatch() { std::erase(Instances(), this); }

PointerDispatch* PointerDispatch::Current() {
  if (!Application::Exists()) return nullptr;
  Application* app = &Application::Current();
  // Searched from the newest, so the last dispatcher made for an application is the one found.
  for (auto it = Instances().rbegin(); it != Instances().rend(); ++it)
    if (&(*it)->app_ == app) return *it;
  return nullptr;
}

int PointerDispatch::AddClaimer(PointerClaimer claimer) {
  claimers_.emplace_back(nextId_, std::move(claimer));
  return nextId_++;
}

void PointerDispatch::RemoveClaimer(int id) {
  std::erase_if(claimers_, [id](auto& c) { return c.first == id; });
}

std::vector<Collider2D*> PointerDispatch::HitTest(glm::vec2 screen) {
  std::vector<Collider2D*> out;
  Camera* cam = Camera::main();
  if (!cam || !cam->ContainsScreenPoint(screen)) return out;
  Ray ray = cam->ScreenPointToRay(screen);
  glm::vec3 forward = cam->transform().forward();
  struct Hit {
    Collider2D* c;
    int order;
    float distance;
    size_t index;
  };
  std::vector<Hit> hits;
  std::vector<Collider2D*> all = Collider2D::All();
  for (size_t i = 0; i < all.size(); ++i) {
    Collider2D* c = all[i];
    // Where the ray crosses the plane the collider stands in (z = its object's z).
    glm::vec3 at = c->transform().position();
    // A ray parallel to the plane never crosses it, and the division below would blow up.
    if (std::abs(ray.direction.z) < 1e-6f) continue;
    float t = (at.z - ray.origin.z) / ray.direction.z;
    // A negative t lies behind the ray's origin. From z = -10 with direction z = 1, a plane at z =
    // 0 gives t = 10.
    if (t < 0) continue;
    glm::vec3 p = ray.GetPoint(t);
    if (!c->OverlapPoint(glm::vec2(p))) continue;
    const Drawable* d = c->object().Get<Drawable>();
    // Depth is measured along the camera's forward axis, not along the ray, so with a camera
    // looking straight down z, colliders at one z tie and the index decides.
    hits.push_back(
        {c, d ? d->drawOrder() : 0, glm::dot(p - cam->transform().position(), forward), i});
  }
  // Draw order outranks depth: order 5 at depth 20 comes before order 3 at depth 10.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index > b.index;  // drawn later, so on top
  });
  for (const Hit& h : hits) out.push_back(h.c);
  return out;
}

Object* PointerDispatch::ObjectAt(glm::vec2 screen) {
  auto hits = HitTest(screen);
  if (!hits.empty()) return &hits.front()->object();
  Camera* cam = Camera::main();
  if (!cam || !cam->ContainsScreenPoint(screen)) return nullptr;
  // Solid colliders are tried only when no 2D collider was hit, however near they are.
  Collider3D* solid = Collider3D::Raycast(cam->ScreenPointToRay(screen));
  return solid ? &solid->object() : nullptr;
}

bool PointerDispatch::Dispatch() {
  PointerState state;
  int finger = -1;
  bool present = ReadPointer(app_.input(), finger_, state, finger);

  bool claimed = false;
  if (present)
    for (auto& [id, claimer] : claimers_)
      if (claimer(state)) {
        // The first claimer to accept ends the round, so those added earlier take precedence and
        // later ones are not called.
        claimed = true;
        break;
      }
  // The claim is remembered for the whole press, so a finger sliding off the claimer does not
  // start hovering over objects beneath.
  if (state.began) claimedPress_ = claimed;

  Object* top = nullptr;
  if (present && !claimed && !(state.pressed && claimedPress_)) {
    top = ObjectAt(state.position);
  }

  // The exit is sent before the enter. If the old object has been destroyed its ref is null and
  // Send does nothing.
  if (top != hovered_.get()) {
    Send(hovered_.get(), &Component::OnMouseExit);
    hovered_ = top;
    Send(top, &Component::OnMouseEnter);
  }
  if (hovered_) Send(hovered_.get(), &Component::OnMouseOver);

  if (state.began && top) {
    pressed_ = top;
    finger_ = finger;
    Send(top, &Component::OnMouseDown);
  } else if (pressed_ && state.pressed && !state.began) {
    // Drags go to the object that took the press, even after the pointer has left it.
    Send(pressed_.get(), &Component::OnMouseDrag);
  }
  // A pointer that vanishes counts as a release too, but not as a click: that needs an uncanceled
  // end over the object that was pressed.
  if (state.ended || !present) {
    if (Object* p = pressed_.get()) {
      Send(p, &Component::OnMouseUp);
      if (state.ended && !state.canceled && top == p) Send(p, &Component::OnMouseUpAsButton);
    }
    pressed_ = nullptr;
    finger_ = -1;
    claimedPress_ = false;
  }
  return present;
}

}  // namespace sg
