// A small room built in code to try the hosts by eye: a paper backdrop baked at half
// resolution, thirty cut-paper discs and tiles, a cup and a lamp that grow under the pointer and
// change colour when tapped, and a disc that drifts so that something always moves.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"

namespace sg::demo {

inline glm::u8vec4 Premultiplied(glm::vec3 rgb, float a) {
  return glm::u8vec4(glm::vec4(rgb * a, a) * 255.f + 0.5f);
}

// Writes the demo sheet (atlas and description) under `root`/art/demo and points the content
// roots at it.
inline void WriteDemoSheet(const std::filesystem::path& root) {
  auto dir = root / "art" / "demo";
  std::filesystem::create_directories(dir);
  Image atlas({1024, 1024});
  // The backdrop, baked at half size: a warm wall over a wooden floor, lit from the left.
  for (int y = 0; y < 540; ++y)
    for (int x = 0; x < 960; ++x) {
      float light = 1 - 0.12f * x / 960;
      glm::vec3 wall = glm::vec3(0xf6, 0xe7, 0xcf) / 255.f * light;
      glm::vec3 wood = glm::vec3(0xa9, 0x71, 0x4b) / 255.f * (0.9f + 0.1f * ((x / 60) % 2));
      atlas.Set(x, y, Premultiplied(y < 380 ? wall : wood, 1));
    }
  // A disc and a rounded tile with soft edges, drawn white for tinting.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float d = std::hypot(x - 63.5f, y - 63.5f);
      atlas.Set(x, 560 + y, Premultiplied(glm::vec3(1), std::clamp(62 - d, 0.f, 1.f)));
      float qx = std::max(std::abs(x - 63.5f) - 44, 0.f),
            qy = std::max(std::abs(y - 63.5f) - 44, 0.f);
      float e = 18 - std::hypot(qx, qy);
      atlas.Set(140 + x, 560 + y, Premultiplied(glm::vec3(1), std::clamp(e, 0.f, 1.f)));
    }
  WritePng(dir / "room.png", atlas, true);
  std::ofstream(dir / "room.json") << R"({
  "sheet": "demo/room", "orientation": "landscape", "alpha": "straight",
  "pages": ["room.png"],
  "sprites": [
    {"name": "demo/room/backdrop", "page": 0, "atlas": [0, 0, 960, 540],
     "rect": [0, 0, 1920, 1080], "scale": 0.5, "order": 0},
    {"name": "demo/room/disc", "page": 0, "atlas": [0, 560, 128, 128],
     "rect": [896, 476, 128, 128], "order": 1},
    {"name": "demo/room/tile", "page": 0, "atlas": [140, 560, 128, 128],
     "rect": [1300, 600, 128, 128], "order": 2}
  ]
})";
  Content::Get().SetRoots(root, root);
  SpriteLibrary::Get().Clear();
}

// Grows a little while the pointer rests on it; a tap changes its colour.
struct Touchable : Component {
  glm::vec3 rest{1};
  int taps = 0;
  void Start() override { rest = transform().localScale(); }
  void OnMouseEnter() override { transform().SetLocalScale(rest * 1.08f); }
  void OnMouseExit() override { transform().SetLocalScale(rest); }
  void OnMouseUpAsButton() override {
    static const glm::vec4 kColours[] = {
        {0.878f, 0.471f, 0.416f, 1}, {0.357f, 0.518f, 0.659f, 1}, {0.949f, 0.757f, 0.306f, 1}};
    ++taps;
    object().Get<Sprite>()->color = Color(kColours[taps % 3]);
    log::Info(object().name() + " tapped " + std::to_string(taps) + " times");
  }
};

// Drifts up and down, by game time.
struct Drift : Component {
  glm::vec3 base{0};
  void Start() override { base = transform().localPosition(); }
  void Update() override {
    float t = float(Application::Current().clock().time);
    transform().SetLocalPosition(base + glm::vec3(0, 0.15f * std::sin(t * 2), 0));
  }
};

inline Object& AddSprite(Application& app, const std::string& name, const char* sprite,
                         glm::vec3 at, glm::vec4 colour, float scale, int order) {
  Object& o = app.CreateObject(name);
  o.transform().SetPosition(at);
  o.transform().SetLocalScale(glm::vec3(scale));
  Sprite& s = o.Add<Sprite>();
  s.SetSprite(sprite);
  s.color = Color(colour);
  s.sortingOrder = order;
  return o;
}

// The room: a camera, the backdrop, thirty props, and the two touchable things.
inline void BuildDemoRoom(Application& app) {
  Object& cam = app.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>();
  Object& backdrop = app.CreateObject("Backdrop");
  backdrop.Add<Sprite>().SetSprite("demo/room/backdrop");  // takes its place on the sheet
  const glm::vec4 palette[] = {{0.659f, 0.749f, 0.647f, 1},
                               {0.553f, 0.525f, 0.710f, 1},
                               {0.878f, 0.471f, 0.416f, 0.8f},
                               {0.949f, 0.757f, 0.306f, 1},
                               {0.357f, 0.518f, 0.659f, 0.9f}};
  for (int i = 0; i < 30; ++i) {
    float x = -8.4f + (i % 10) * 1.85f, y = 3.9f - (i / 10) * 1.2f;
    AddSprite(app, "Prop" + std::to_string(i), i % 2 ? "demo/room/tile" : "demo/room/disc",
              {x, y, 0}, palette[i % 5], 0.6f + 0.05f * (i % 4), 1);
  }
  Object& cup = AddSprite(app, "Cup", "demo/room/disc", {-2.5f, -2.6f, 0},
                          {0.878f, 0.471f, 0.416f, 1}, 1.4f, 2);
  cup.Add<CircleCollider2D>().radius = 0.62f;
  cup.Add<Touchable>();
  Object& lamp = AddSprite(app, "Lamp", "demo/room/tile", {2.5f, -2.6f, 0},
                           {0.357f, 0.518f, 0.659f, 1}, 1.6f, 2);
  lamp.Add<BoxCollider2D>().size = {1.28f, 1.28f};
  lamp.Add<Touchable>();
  AddSprite(app, "Moon", "demo/room/disc", {0, 1.2f, 0}, {1, 0.98f, 0.94f, 1}, 0.9f, 3)
      .Add<Drift>();
}

}  // namespace sg::demo
