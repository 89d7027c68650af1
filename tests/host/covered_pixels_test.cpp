// Leaving out what opaque pictures drawn later paint over, and what masks keep out, must not
// change the picture: the same small paper theatre is drawn both ways, from a camera facing it
// and from turned ones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/lit_mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "host/headless/headless_host.h"

namespace sg {
namespace {

// A backdrop, and a card baked at half size whose edge fades over three texels around an opaque
// middle: the bake's solid rectangle is that middle. The same card as a frame names only bands
// of that middle as solid, as a frame's sides. Both are shaded across, so a shifted or
// stretched texture would show.
class CoverSheet {
 public:
  CoverSheet() {
    std::filesystem::remove_all(root);
    auto dir = root / "baked" / "art" / "cov";
    std::filesystem::create_directories(dir);
    Image atlas({128, 64});
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) atlas.Set(x, y, glm::u8vec4(x * 4, y * 4, 128, 255));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 48; ++x) {
        int edge = std::min({x, y, 47 - x, 39 - y});
        float a = edge >= 3 ? 1.f : 0.25f * float(edge + 1);
        glm::vec3 c(x * 5 / 255.f, y * 6 / 255.f, 1 - x * 3 / 255.f);
        atlas.Set(64 + x, y, glm::u8vec4(glm::vec4(c * a, a) * 255.f + 0.5f));
      }
    WritePng(dir / "stage.png", atlas, true);
    std::ofstream(dir / "stage.json") << R"({
  "sheet": "cov/stage", "orientation": "landscape", "alpha": "straight",
  "pages": ["stage.png"],
  "sprites": [
    {"name": "cov/stage/backdrop", "page": 0, "atlas": [0, 0, 64, 64],
     "rect": [0, 0, 1920, 1080], "solid": [0, 0, 1920, 1080], "order": 0},
    {"name": "cov/stage/card", "page": 0, "atlas": [64, 0, 48, 40], "scale": 0.5,
     "rect": [912, 460, 96, 80], "solid": [918, 466, 84, 68], "order": 1},
    {"name": "cov/stage/frame", "page": 0, "atlas": [64, 0, 48, 40], "scale": 0.5,
     "rect": [912, 460, 96, 80], "solid": [918, 466, 84, 20],
     "more_solid": [[918, 514, 84, 20], [918, 486, 20, 28]], "order": 2}
  ]
})";
    Content::Get().SetRoots(root, root / "baked");
    SpriteLibrary::Get().Clear();
  }
  ~CoverSheet() {
    SpriteLibrary::Get().Clear();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("sg-cover-" + std::to_string(::getpid()));
};

Sprite& Card(Application& app, const char* name, glm::vec3 at, float scale, int order) {
  Object& o = app.CreateObject(name);
  o.transform().SetPosition(at);
  o.transform().SetLocalScale({scale, scale, 1});
  Sprite& s = o.Add<Sprite>();
  s.SetSprite("cov/stage/card");
  s.sortingOrder = order;
  return s;
}

TEST(CoveredPixels, ThePictureIsTheSameWithThemLeftOut) {
  CoverSheet sheet;
  HeadlessHost host({.size = {320, 180}});
  Input input;
  Application app(host, input, 1);
  Object& eye = app.CreateObject("Main Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& cam = eye.Add<Camera>();
  cam.orthographic = false;

  Object& back = app.CreateObject("Backdrop");
  back.transform().SetPosition({0, 0, 12});
  back.transform().SetLocalScale({2.5f, 2.5f, 1});
  back.Add<Sprite>().SetSprite("cov/stage/backdrop");
  Card(app, "Faded", {1, 0.5f, 4}, 3, 1).color.a = 0.5f;
  Object& hole = app.CreateObject("Mask");
  hole.transform().SetPosition({-2, 0, 3});
  hole.Add<SpriteMask>().sprite = "cov/stage/card";
  Card(app, "Masked", {-2.3f, 0.2f, 3}, 1.5f, 1).maskInteraction = Masking::InsideMask;
  // Kept out of the mask's solid middle: cut round it, as the stencil would.
  Card(app, "Round the mask", {-2.1f, 0.1f, 2.9f}, 3, 2).maskInteraction = Masking::OutsideMask;
  // Cut round the big card just before the box is drawn: the box must not take its cut.
  Card(app, "Behind the box", {0.6f, -0.9f, 2.5f}, 1.5f, 1);
  Object& box = app.CreateObject("Box");
  box.transform().SetPosition({0.5f, -0.5f, 2});
  auto& mesh = box.Add<LitMesh>();
  mesh.size = {1, 1, 1};
  mesh.sortingOrder = 1;
  mesh.Awake();
  Card(app, "Big", {0, 0, 2}, 2.5f, 2);
  Sprite& flipped = Card(app, "Flipped", {1.5f, 1, 1}, 1.5f, 3);
  flipped.flipX = flipped.flipY = true;
  Card(app, "Tinted", {-1.5f, -1, 0.5f}, 1.2f, 4).color = Color(1, 0.3f, 0.3f, 0.8f);
  Card(app, "Rolled", {2.5f, -1.5f, 0}, 1.2f, 5).transform().SetLocalEulerAngles({0, 0, 30});
  Card(app, "Frame", {-0.3f, -0.4f, 1.5f}, 2, 3).sprite = "cov/stage/frame";
  // Painted over with a hole through it: whatever the bake saw, it hides nothing.
  Sprite& painted = Card(app, "Painted", {-0.5f, 1.2f, 0}, 1.3f, 6);
  auto pixels = painted.CopyPixels();
  ASSERT_TRUE(pixels);
  for (int y = 10; y < 30; ++y)
    for (int x = 12; x < 36; ++x) pixels->Set(x, y, glm::u8vec4(0));
  painted.SetPixels(pixels);
  host.Step(app);

  ASSERT_TRUE(host.Capture());
  Renderer* r = host.renderer();
  ASSERT_NE(r, nullptr);
  for (glm::vec3 turn : {glm::vec3(0), glm::vec3(0, 9, 0), glm::vec3(0, -16, 0),
                         glm::vec3(5, 12, 0), glm::vec3(0, 0, 4)}) {
    eye.transform().SetEulerAngles(turn);
    r->SetLeaveOutCovered(false);
    Image whole = host.Capture().value_or(Image());
    int quads = r->lastFrame().quads;
    EXPECT_EQ(r->lastFrame().covers, 0);
    r->SetLeaveOutCovered(true);
    Image left = host.Capture().value_or(Image());
    ASSERT_EQ(whole.size(), left.size());
    int differ = 0;
    for (int y = 0; y < whole.size().y; ++y)
      for (int x = 0; x < whole.size().x; ++x) differ += whole.At(x, y) != left.At(x, y);
    EXPECT_EQ(differ, 0) << "turned " << turn.x << "," << turn.y << "," << turn.z;
    // Something was left out: the backdrop at least, cut round the big card.
    if (turn.x == 0 && turn.z == 0) {
      EXPECT_GE(r->lastFrame().covers, 3) << turn.y;
      EXPECT_NE(r->lastFrame().quads, quads) << turn.y;
    }
  }
}

}  // namespace
}  // namespace sg
