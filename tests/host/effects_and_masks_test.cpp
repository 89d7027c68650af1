#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/input/input.h"
#include "engine/render/lit_mesh.h"
#include "engine/render/post_process.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "host/demo_scene.h"
#include "host/headless/headless_host.h"

namespace sg {
namespace {

int Brightness(glm::u8vec4 p) { return p.r + p.g + p.b; }

class ScreenEffectsTest : public ::testing::Test {
 protected:
  ScreenEffectsTest() {
    demo::WriteDemoSheet(root);
    demo::BuildDemoRoom(app);
    host.Step(app);
    profile = &app.Find("Main Camera")->Add<PostProcessProfile>();
  }
  ~ScreenEffectsTest() override { std::filesystem::remove_all(root); }
  Image Draw() { return host.Capture().value_or(Image()); }

  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("sg-fx-" + std::to_string(::getpid()));
  HeadlessHost host{{.size = {320, 180}}};
  Input input;
  Application app{host, input, 1};
  PostProcessProfile* profile = nullptr;
};

TEST_F(ScreenEffectsTest, EachEffectChangesThePictureAsItShould) {
  Image plain = Draw();

  // All at zero: the picture is the plain one, pixel for pixel.
  EXPECT_EQ(Draw().At(3, 3), plain.At(3, 3));
  EXPECT_EQ(Draw().At(200, 120), plain.At(200, 120));

  // The vignette darkens the corners and leaves the middle.
  profile->vignette = 1;
  Image vignette = Draw();
  EXPECT_LT(Brightness(vignette.At(2, 2)), Brightness(plain.At(2, 2)) - 60);
  EXPECT_NEAR(Brightness(vignette.At(160, 90)), Brightness(plain.At(160, 90)), 3);
  profile->vignette = 0;

  // The fringes leave the middle alone and part red from blue towards the edges: somewhere
  // along the picture's width the two disagree with the plain picture.
  profile->chromaticAberration = 1;
  Image fringe = Draw();
  EXPECT_EQ(fringe.At(160, 90), plain.At(160, 90));
  int changed = 0;
  for (int x = 0; x < 320; ++x) changed += fringe.At(x, 100) != plain.At(x, 100);
  EXPECT_GT(changed, 10);
  profile->chromaticAberration = 0;

  // The grain is different in every frame.
  profile->grain = 1;
  Image a = Draw(), b = Draw();
  int differ = 0;
  for (int x = 0; x < 320; x += 4) differ += a.At(x, 60) != b.At(x, 60);
  EXPECT_GT(differ, 20);
}

// A disc-shaped mask over the middle of the room: the backdrop shown only inside it leaves the
// camera's clear colour around, and a sprite shown only outside leaves a hole.
TEST_F(ScreenEffectsTest, MasksShowSpritesOnlyInsideOrOutsideTheirShape) {
  Object& mask = app.CreateObject("Mask");
  mask.transform().SetPosition({0, 0, 0});
  mask.transform().SetLocalScale(glm::vec3(4));
  mask.Add<SpriteMask>().sprite = "demo/room/disc";
  for (const auto& o : app.scene().roots())
    if (auto* s = o->Get<Sprite>()) s->maskInteraction = Masking::InsideMask;
  Image inside = Draw();
  glm::u8vec4 clear = inside.At(2, 2);  // a corner: outside the disc, nothing but the clear
  EXPECT_NE(inside.At(160, 90), clear);

  for (const auto& o : app.scene().roots())
    if (auto* s = o->Get<Sprite>()) s->maskInteraction = Masking::OutsideMask;
  Image outside = Draw();
  EXPECT_NE(outside.At(2, 2), clear);     // the room again at the corner
  EXPECT_EQ(outside.At(160, 90), clear);  // and a hole in the middle
}

// A lit box in front of the room: its middle shows the box's shaded colour, and with an
// outline a ring of exactly the outline's colour appears round it.
TEST_F(ScreenEffectsTest, SolidPartsAreLitAndOutlined) {
  Object& box = app.CreateObject("Box");
  box.transform().SetPosition({0, 0, -5});
  auto& mesh = box.Add<LitMesh>();
  mesh.size = {3, 3, 3};
  mesh.color = Color(0.35f, 0.52f, 0.66f, 1);
  mesh.outlineColor = Color(1, 0, 0, 1);
  mesh.Awake();
  Image plain = Draw();
  glm::u8vec4 middle = plain.At(160, 90);
  EXPECT_LT(middle.r, middle.b);  // blue, not the room's warm wall
  auto reds = [](const Image& im) {
    int n = 0;
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x) n += im.At(x, y) == glm::u8vec4(255, 0, 0, 255);
    return n;
  };
  EXPECT_EQ(reds(plain), 0);
  mesh.outlineWidth = 0.15f;
  Image outlined = Draw();
  EXPECT_GT(reds(outlined), 100);
  EXPECT_EQ(outlined.At(160, 90), middle);
}

}  // namespace
}  // namespace sg
