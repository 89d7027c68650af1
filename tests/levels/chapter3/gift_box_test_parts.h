// What the tests of the gift box and the line drawing set up alike: a camera over a flat scene
// and the event hub, and a listener that counts what it hears.
#pragma once

#include "core/event_hub.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace sg::test {

struct Counter : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// A 1920x1080 screen over the flat scene: screen (960 + 100 x, 540 + 100 y) is world (x, y).
inline void FlatSceneWithHub(Application& app) {
  Object& cam = app.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>();
  app.CreateObject("Hub").Add<MyEventManager>();
}

}  // namespace sg::test
