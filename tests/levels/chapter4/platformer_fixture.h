// A little world for the console game's bodies: boxes and slopes on the ground layer, a cat-sized
// body with a Controller2D, physics steps of 0.02 s.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/event_hub.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "levels/chapter4/platformer/controller2d.h"

namespace sg::test {

inline constexpr int kGround = 8, kBody = 9;

struct PlatformerWorld {
  TestApp t;
  Object& hub;
  std::vector<std::string> heard;

  PlatformerWorld() : hub(t.app.CreateObject("Hub")) {
    log::SetEcho(false);
    hub.Add<MyEventManager>();
  }

  // A box with its centre at `at`.
  Object& Box(const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& tag = "",
              int layer = kGround) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition({at, 0});
    o.Add<BoxCollider2D>().size = size;
    o.tag = tag;
    o.layer = layer;
    return o;
  }

  // A ramp of `degrees` whose foot is at `foot`, rising to the right over `run` units (to the
  // left for a negative run), with a flat top beyond.
  Object& Ramp(const std::string& name, glm::vec2 foot, float degrees, float run,
               const std::string& tag = "") {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition({foot, 0});
    float rise = std::tan(glm::radians(degrees)) * std::abs(run);
    float far = run + (run > 0 ? 2.0f : -2.0f);
    o.Add<PolygonCollider2D>().points = {{0, 0}, {run, rise}, {far, rise}, {far, -1}, {0, -1}};
    o.tag = tag;
    o.layer = kGround;
    return o;
  }

  // A body of 0.45 x 0.5 (as the cat stands) standing with its feet at `feet`.
  Controller2D& Body(glm::vec2 feet, glm::vec2 size = {0.45f, 0.5f}) {
    Object& o = t.app.CreateObject("Body");
    o.transform().SetPosition({feet.x, feet.y + size.y / 2, 0});
    o.Add<BoxCollider2D>().size = size;
    o.layer = kBody;
    auto& c = o.Add<Controller2D>();
    c.collisionMask = 1 << kGround;
    return c;
  }

  void Listen(const std::string& name) {
    MyEventManager::StartListening(name,
                                   ListenHandler{Ref<Component>(hub.Get<MyEventManager>()), name,
                                                 [this, name] { heard.push_back(name); }});
  }
};

inline glm::vec2 Feet(const Controller2D& c) {
  glm::vec3 p = c.transform().position();
  return {p.x, p.y - c.coll->size.y / 2};
}

}  // namespace sg::test
