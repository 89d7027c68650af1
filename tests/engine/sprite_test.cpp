/*
 * Checks sprites against a small baked atlas: what a sprite hides, how its pixels are copied and
 * painted, how its sheet entry is read and where it places its object. Sheet coordinates are
 * pixels with y pointing down, and they become world units with y pointing up, measured from the
 * sheet's origin. Most tests take their sprites from the fixture atlas through SpriteLibrary,
 * while the last one gives hand-written JSON straight to ReadSpriteSheet. A recording painter
 * stands in for the real one where the test needs to know which picture was drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "fixture_atlas.h"
#include "test_app.h"

namespace sg {
namespace {

class SpriteTest : public ::testing::Test {
 protected:
  // Declared before the application so that the atlas exists first and is destroyed last.
  test::FixtureAtlas atlas{"sprite"};
  test::TestApp t;
};

// The whole view of a 1920x1080 camera at the origin, in world units.
constexpr glm::vec4 kView{-9.6f, -5.4f, 19.2f, 10.8f};

TEST_F(SpriteTest, AnOpaquePictureHidesTheViewOnlyAsItWasBaked) {
  struct Case {
    const char* what;
    std::function<void(Sprite&)> change;
    bool hides;
  };
  const Case cases[] = {
      {"as baked", [](Sprite&) {}, true},
      {"twice as large", [](Sprite& s) { s.transform().SetLocalScale({2, 2, 1}); }, true},
      {"half faded", [](Sprite& s) { s.color.a = 0.5f; }, false},
      {"mirrored", [](Sprite& s) { s.flipX = true; }, false},
      {"turned", [](Sprite& s) { s.transform().SetLocalEulerAngles({0, 0, 5}); }, false},
      {"moved aside", [](Sprite& s) { s.transform().SetPosition({1, 0, 0}); }, false},
      {"inside a mask", [](Sprite& s) { s.maskInteraction = Masking::InsideMask; }, false},
      {"no opaque part", [](Sprite& s) { s.sprite = "fix/room/white"; }, false},
  };
  // Each case starts from the same opaque backdrop on a new object and makes one change. Scaling
  // up still covers the view; fading, mirroring, turning, moving or masking makes Hides answer
  // false, as does a sprite with no opaque part.
  for (const Case& c : cases) {
    Object& o = t.app.CreateObject(c.what);
    auto& sprite = o.Add<Sprite>();
    sprite.sprite = "fix/room/backdrop";
    c.change(sprite);
    EXPECT_EQ(sprite.Hides(kView), c.hides) << c.what;
  }
}

// Keeps the run-time pictures it is asked to draw, and counts the baked ones.
struct PixelRecorder : Painter {
  std::vector<std::shared_ptr<const Image>> images;
  std::vector<Quad> quads;
  int baked = 0;
  // The two Draw overloads tell the sources apart: a path means a baked page, a shared Image means
  // pixels made at run time.
  void Draw(const std::filesystem::path&, const Quad&) override { ++baked; }
  void Draw(const std::shared_ptr<const Image>& image, const Quad& q) override {
    images.push_back(image);
    quads.push_back(q);
  }
  void Fill(const Quad&) override {}
  // No picture file is opened here; any path gets the same size.
  glm::ivec2 PictureSize(const std::filesystem::path&) override { return {16, 8}; }
  void PushClip(glm::ivec4) override {}
  void PopClip() override {}
};

TEST_F(SpriteTest, PaintedPixelsStartAsTheBakedPictureAndAreDrawnInItsPlace) {
  Object& o = t.app.CreateObject("board");
  auto& sprite = o.Add<Sprite>();
  sprite.sprite = "fix/room/backdrop";
  std::shared_ptr<Image> copy = sprite.CopyPixels();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->size(), glm::ivec2(8, 8));
  EXPECT_EQ(copy->At(7, 7), glm::u8vec4(255, 250, 240, 255));  // its own block, not its neighbour's
  PixelRecorder p;
  sprite.Draw(p);
  EXPECT_EQ(p.baked, 1);
  copy->Set(0, 0, {0, 0, 0, 255});
  sprite.SetPixels(copy);
  EXPECT_FALSE(sprite.Hides(kView));  // paint may have cleared what the bake found opaque
  // The baked count stays at 1 because the painted image now goes to the other overload. It is the
  // very object given to SetPixels, not a copy, so the pointers compare equal.
  sprite.Draw(p);
  EXPECT_EQ(p.baked, 1);
  ASSERT_EQ(p.images.size(), 1u);
  EXPECT_EQ(p.images[0], copy);
  glm::vec3 corners[4];
  ASSERT_TRUE(sprite.WorldCorners(corners));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.quads[0].corners[i], corners[i]);
  EXPECT_EQ(p.quads[0].uv[3], glm::vec2(0, 0));  // the top left takes the first row
  sprite.sprite = "fix/room/none";
  EXPECT_EQ(sprite.CopyPixels(), nullptr);
}

TEST_F(SpriteTest, ReadsEveryFieldOfTheBake) {
  const SpriteFrame* lamp = SpriteLibrary::Get().Find("fix/room/lamp");
  ASSERT_NE(lamp, nullptr);
  // Sheet pixels turn into world units at 100 to a unit around the middle (960, 540). The pivot
  // (250, 600) gives (250 - 960) / 100 = -7.1 across and (540 - 600) / 100 = -0.6 up.
  EXPECT_EQ(lamp->atlasRect, glm::ivec4(0, 4, 4, 4));
  EXPECT_EQ(lamp->pivot, glm::vec2(250, 600));
  EXPECT_EQ(lamp->bakeScale, 0.5f);
  EXPECT_EQ(lamp->slice, 12);
  EXPECT_TRUE(lamp->hidden);
  EXPECT_EQ(lamp->page, atlas.root / "baked/art/fix/room.png");
  // Pivot at the bottom middle: the drawing stands on it.
  EXPECT_EQ(lamp->localRect(), glm::vec4(-1.5f, 0, 3, 4));
  glm::vec2 p = lamp->worldPivot();
  EXPECT_NEAR(p.x, -7.1f, 1e-5f);
  EXPECT_NEAR(p.y, -0.6f, 1e-5f);
  // With no pivot written the crop's middle is the pivot.
  const SpriteFrame* glass = SpriteLibrary::Get().Find("fix/room/glass");
  ASSERT_NE(glass, nullptr);
  EXPECT_EQ(glass->pivot, glm::vec2(1060, 540));
  EXPECT_EQ(glass->localRect(), glm::vec4(-1, -1, 2, 2));

  auto sheet = SpriteLibrary::Get().Sheet("fix/room");
  ASSERT_EQ(sheet.size(), 4u);
  EXPECT_EQ(sheet.front()->name, "fix/room/backdrop");
}

TEST_F(SpriteTest, StandsAtItsSheetPlaceUnlessPlaced) {
  Object& lamp = t.app.CreateObject("Lamp");
  lamp.transform().SetLocalScale(glm::vec3(2));
  // The object has no position of its own yet, so its first sprite moves it to the sheet's pivot.
  // The scale of 2 does not change that place.
  lamp.Add<Sprite>().SetSprite("fix/room/lamp");
  EXPECT_NEAR(lamp.transform().position().x, -7.1f, 1e-5f);
  EXPECT_NEAR(lamp.transform().position().y, -0.6f, 1e-5f);
  // The local rectangle is 3 wide and 4 high with the pivot at the bottom middle. At scale 2 the
  // left edge lies 1.5 * 2 = 3 to the left of the pivot and the top 4 * 2 = 8 above it. Corner 0
  // is the bottom left and corner 2 lies on the top edge.
  glm::vec3 corners[4];
  ASSERT_TRUE(lamp.Get<Sprite>()->WorldCorners(corners));
  // Scaled about its pivot: twice as wide and still standing on it.
  EXPECT_NEAR(corners[0].x, -7.1f - 3, 1e-4f);
  EXPECT_NEAR(corners[0].y, -0.6f, 1e-4f);
  EXPECT_NEAR(corners[2].y, -0.6f + 8, 1e-4f);

  Object& placed = t.app.CreateObject("Placed");
  // The position is set before the sprite, which marks the object as placed, so the sheet's place
  // is not applied.
  placed.transform().SetPosition({3, 1, 0});
  placed.Add<Sprite>().SetSprite("fix/room/lamp");
  EXPECT_EQ(placed.transform().position(), glm::vec3(3, 1, 0));

  // A second drawing never moves the object again.
  lamp.transform().SetLocalPosition({0, 0, 0});
  // The sheet would put this sprite at x = (1060 - 960) / 100 = 1, so staying at zero shows that
  // its place was not used.
  lamp.Get<Sprite>()->SetSprite("fix/room/glass");
  EXPECT_EQ(lamp.transform().position(), glm::vec3(0));
}

TEST_F(SpriteTest, UnknownNamesReportOnceAndDrawNothing) {
  std::vector<std::string> errors;
  auto sub = log::Listen([&](const LogLine& l) {
    if (l.level == LogLevel::Error) errors.push_back(l.text);
  });
  Object& o = t.app.CreateObject("Ghost");
  Sprite& s = o.Add<Sprite>();
  s.SetSprite("fix/room/nothing");
  // Asking for the same unknown name again adds no error, which keeps a repeated mistake from
  // flooding the log.
  s.SetSprite("fix/room/nothing");
  EXPECT_FALSE(s.visible());
  s.SetSprite("fix/other/thing");  // a sheet that is not there
  EXPECT_EQ(errors.size(), 3u);    // the unknown name once, then the missing sheet and its name
  EXPECT_EQ(o.transform().position(), glm::vec3(0));
}

TEST_F(SpriteTest, SceneFilesPlaceSpritesByTheSheet) {
  static bool registered = false;
  if (!registered) {
    RegisterRenderTypes(TypeRegistry::Get());
    RegisterPhysicsTypes(TypeRegistry::Get());
  }
  registered = true;
  std::filesystem::create_directories(atlas.root / "scenes");
  // The colour is quoted because an unquoted # after a space starts a YAML comment. Its last two
  // digits are the alpha: 0x80 is 128, or about 0.5.
  std::ofstream(atlas.root / "scenes/Room.yaml") << R"(objects:
  - name: Lamp
    Sprite: {sprite: fix/room/lamp, sortingOrder: 2, color: "#ff000080", flipX: true}
  - name: Moved
    position: [0, 0]
    Sprite: {sprite: fix/room/lamp}
    BoxCollider2D: {size: [1, 2], offset: [0, 1], isTrigger: true, enabled: false}
)";
  Content::Get().SetRoots(atlas.root, atlas.root / "baked");
  t.app.SetSceneBuilder(BuildSceneFromContent);
  ASSERT_TRUE(t.app.LoadSceneNow("Room"));
  Object* lamp = t.app.Find("Lamp");
  ASSERT_NE(lamp, nullptr);
  Sprite* s = lamp->Get<Sprite>();
  EXPECT_EQ(s->sortingOrder, 2);
  EXPECT_TRUE(s->flipX);
  EXPECT_NEAR(s->color.a, 128 / 255.f, 1e-3f);
  EXPECT_NEAR(lamp->transform().position().x, -7.1f, 1e-5f);
  // A position written in the file counts as placed even when it is [0, 0], so this object stays
  // at the origin while Lamp, which has none, goes to its sheet place.
  EXPECT_EQ(t.app.Find("Moved")->transform().position(), glm::vec3(0));
  auto* box = t.app.Find("Moved")->Get<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, glm::vec2(1, 2));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FALSE(box->enabled());
  // The scene's one collider is disabled, and a disabled collider is not listed in All.
  EXPECT_TRUE(Collider2D::All().empty());
}

TEST(SpriteSheetFile, PlacesPortraitSheetsAndRefusesWhatIsNotADescription) {
  auto dir = std::filesystem::temp_directory_path() / ("sg-badsheet-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "tall.json") << R"({"orientation": "portrait", "pages": ["tall.png"],
    "sprites": [{"name": "x/tall/a", "atlas": [0, 0, 8, 8], "rect": [500, 960, 80, 120]}]})";
  std::ofstream(dir / "wide.json") << R"({"origin": [1000, 500], "pixels_per_unit": 50,
    "pages": ["wide.png"], "sprites": [{"name": "x/wide/a", "rect": [900, 400, 100, 50]}]})";
  std::vector<SpriteFrame> tall, wide;
  ASSERT_TRUE(ReadSpriteSheet(dir / "tall.json", tall, nullptr));
  // The rectangle's middle is (500 + 80 / 2, 960 + 120 / 2) = (540, 1020). A portrait sheet is
  // measured from (540, 960), which gives (960 - 1020) / 100 = -0.6.
  EXPECT_EQ(tall[0].worldPivot(), glm::vec2(0, -0.6f));  // the pivot (540, 1020) below the middle
  ASSERT_TRUE(ReadSpriteSheet(dir / "wide.json", wide, nullptr));
  // This sheet names its own origin and scale. The middle of the rectangle is (950, 425), so x is
  // (950 - 1000) / 50 = -1 and y is (500 - 425) / 50 = 1.5; the size 100 by 50 becomes 2 by 1.
  EXPECT_EQ(wide[0].worldPivot(), glm::vec2(-1, 1.5f));
  EXPECT_EQ(wide[0].localRect(), glm::vec4(-1, -0.5f, 2, 1));

  std::ofstream(dir / "a.json") << R"({"sprites": [{"name": "x/a/b", "atlas": [0, 0, 1, 1]}]})";
  std::ofstream(dir / "b.json") << "{ not json";
  std::vector<SpriteFrame> frames;
  std::string error;
  EXPECT_FALSE(ReadSpriteSheet(dir / "a.json", frames, &error));  // no atlas page
  EXPECT_NE(error.find("page"), std::string::npos);
  EXPECT_FALSE(ReadSpriteSheet(dir / "b.json", frames, &error));
  EXPECT_FALSE(ReadSpriteSheet(dir / "none.json", frames, &error));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sg
