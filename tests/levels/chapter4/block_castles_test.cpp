// Age five, the block castles: blocks taken from the heaps by touch, carried out and let go over
// the outline's places, which take only a block of their kind in the layer being built and
// never the top; blocks that stay at the heap go back; the hint that stops after the first
// placement; the father's help once he has joined, which never puts two blocks in one place;
// and his lines, which never talk over each other.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/rigidbody3d.h"
#include "engine/render/camera.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_info.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/block_castles.h"
#include "levels/chapter4/chapter4_level_fixture.h"

namespace sg {
namespace {

constexpr int kPlaces = 8;  // the layer of the places and the height quad

class CastlesTest : public test::Chapter4LevelTest {
 protected:
  CastlesTest() : Chapter4LevelTest(false, {"TurnRight", "TurnUp"}) {
    RegisterPhysicsTypes(TypeRegistry::Get());
    RegisterSolidColliderTypes(TypeRegistry::Get());
    InstallPhysics(t.app);
    GameController::instance().IsLevel41Success = false;
    cube.emplace("Block", Yaml("name: Block\ntag: Box\nposition: [-1.7, -4.4, 10.5]\n"
                               "Rigidbody3D: {isKinematic: true, useGravity: false}\n"
                               "BoxCollider3D: {size: [1.4, 1.4, 1.4], enabled: false}\n"));
    roof.emplace("Roof", Yaml("name: Roof\ntag: Triangle\nposition: [0.9, -4.4, 10.5]\n"
                              "Rigidbody3D: {isKinematic: true, useGravity: false}\n"
                              "PrismCollider3D: {size: [1.4, 1.4, 1.4], enabled: false}\n"));

    camera->Get<Camera>()->fieldOfView = 60;
    camera->transform().SetPosition({0, 0, -1.3f});
    Heap("Box1", {-1.7f, -5, 10.5f});
    Heap("Box2", {0.9f, -5, 10.5f});
    Object& quad = t.app.CreateObject("QuadTestTouchPointHeight");
    quad.layer = kPlaces;
    quad.transform().SetPosition({0, 0, 11.7f});
    quad.Add<BoxCollider3D>().size = {60, 60, 0.02f};

    // The little castle: a cube and a roof well apart (a let-go block looks for a place within
    // 1.5 of the finger's ray), one cube above between them. The second outline is one cube;
    // the third eight single layers, the top a roof.
    Object* one = Outline("CastleIndication1", true);
    Layer(one, {{"Box", -2}, {"Triangle", 2}});
    Layer(one, {{"Box", 0}});
    Layer(Outline("CastleIndication2", false), {{"Box", 0}});
    Object* three = Outline("CastleIndication3", false);
    for (int g = 0; g < 8; ++g) Layer(three, {{g == 7 ? "Triangle" : "Box", 0}});

    Object& obj = t.app.CreateObject("Level");
    level = &obj.Add<LevelCtrl4_1>();
    level->AllBlackUI = Ref<Object>(Group("AllBlack", 1));
    level->AllWhiteUI = Ref<Object>(Group("AllWhite", 0));
    level->LeftTalkBubble = Ref<Object>(Bubble("Left"));
    level->RightTalkBubble = Ref<Object>(Bubble("Right"));
    level->Box = TemplateRef{&*cube};
    level->Triangle = TemplateRef{&*roof};
    level->CastleIndication1 = Ref<Object>(one);
    level->CastleIndication2 = Ref<Object>(t.app.Find("CastleIndication2"));
    level->CastleIndication3 = Ref<Object>(three);
    level->OnlyTransLayerMask = 1 << kPlaces;
    for (auto [field, name] : {std::pair{&level->explodePos, "explodePos"},
                               {&level->DadGetObjPos, "DadGetObjPos"},
                               {&level->Dad1, "Dad1"},
                               {&level->Dad2, "Dad2"},
                               {&level->Dad3, "Dad3"},
                               {&level->Photo, "Photo"}})
      *field = Ref<Object>(&t.app.CreateObject(name));
    Object& hand = t.app.CreateObject("Hand");
    hand.transform().SetPosition({-1.6f, -4.7f, 10});
    level->Indication_hand = Ref<Object>(&hand);
    t.Frames(1);
    t.Seconds(3.2);  // the opening: the black lifts and dragging comes on
  }

  static Value Yaml(const std::string& text) { return *ParseYaml(text, "test", nullptr); }
  void Heap(const std::string& name, glm::vec3 at) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    o.Add<BoxCollider3D>().size = {2.2f, 1.5f, 1.6f};
  }
  Object* Outline(const std::string& name, bool shown) {
    Object& o = t.app.CreateObject(name);
    o.SetActive(shown);
    return &o;
  }
  void Layer(Object* outline, std::vector<std::pair<std::string, float>> entries) {
    int g = int(outline->children().size());
    Object& layer = t.app.CreateObject("Layer" + std::to_string(g), outline);
    int i = 0;
    for (auto& [tag, x] : entries) {
      Object& entry = t.app.CreateObject("Entry" + std::to_string(i++), &layer);
      entry.tag = tag;
      entry.transform().SetPosition({x, -3.0f + 1.4f * float(g), 11.7f});
      Object& place = t.app.CreateObject("Place", &entry);
      place.tag = tag;
      place.layer = kPlaces;
      place.Add<BoxCollider3D>().size = {1.2f, 1.2f, 1.2f};
      place.Add<Level4_1_IndicationBox>();
    }
  }

  glm::vec2 Screen(glm::vec3 world) { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }
  glm::vec2 Screen(const std::string& path) {
    return Screen(t.app.Find(path)->transform().position());
  }
  // One frame with the finger put down, moved or lifted at its start, as a host does.
  void Press(glm::vec2 at) {
    Frame([&] { t.input.PressFinger(0, at); });
  }
  void Move(glm::vec2 at) {
    Frame([&] { t.input.MoveFinger(0, at); });
  }
  void Lift(glm::vec2 at) {
    Frame([&] { t.input.ReleaseFinger(0, at); });
  }
  template <class F>
  void Frame(F&& finger) {
    t.input.BeginFrame();
    finger();
    t.app.Frame(1.0 / 60);
  }
  // A finger down at `from`, moved in even steps to each point, held a moment, lifted there.
  void Stroke(glm::vec2 from, std::vector<glm::vec2> through, int framesEach = 20) {
    Press(from);
    glm::vec2 at = from;
    for (glm::vec2 to : through) {
      for (int i = 1; i <= framesEach; ++i) Move(glm::mix(at, to, float(i) / float(framesEach)));
      at = to;
    }
    t.Frames(10);
    Lift(at);
  }
  // Carries a block from its heap to a point of the outline and lets it go there.
  void Carry(bool cube, glm::vec2 to) {
    glm::vec2 heap = Screen(cube ? "Box1" : "Box2");
    Stroke(heap, {heap + glm::vec2(0, 200), to});
  }
  std::vector<Object*> Blocks() {
    std::vector<Object*> out;
    t.app.scene().ForEachObject([&](Object& o) {
      if ((o.name() == "Block" || o.name() == "Roof") && !o.destroyed()) out.push_back(&o);
    });
    return out;
  }
  Level4_1_IndicationBox& Marker(const std::string& entry) { return *MarkerOf(*t.app.Find(entry)); }

  std::optional<Template> cube, roof;
  LevelCtrl4_1* level;
};

TEST_F(CastlesTest, ATouchOverBothHeapsMakesABlockOfEachAndHoldsTheLast) {
  // The roofs' heap moved behind the cubes': one ray meets both.
  t.app.Find("Box2")->transform().SetPosition({-1.7f, -5.4f, 13});
  Press(Screen("Box1"));
  std::vector<Object*> made = Blocks();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(level->IsDragingObj);
  EXPECT_EQ(level->DragingObj->name(), "Roof");  // the farther heap's, made last
  EXPECT_FALSE(level->IsObjDragOut);
}

TEST_F(CastlesTest, ABlockThatNeverLeftItsHeapGoesBackAndIsPutAway) {
  glm::vec2 heap = Screen("Box1");
  Stroke(heap, {heap + glm::vec2(0, 50)}, 10);  // up by half a unit: y -3.9, still at the heap
  ASSERT_EQ(Blocks().size(), 1u);
  EXPECT_FALSE(level->IsObjDragOut);
  EXPECT_TRUE(level->DragingObj) << "held until it is back";
  t.Seconds(0.6);
  EXPECT_TRUE(Blocks().empty());
  EXPECT_FALSE(level->DragingObj);
  EXPECT_FALSE(level->IsMovedBlock);
}

// Where a block let go lands, by its kind and the place under the finger.
TEST_F(CastlesTest, APlaceTakesOnlyItsKindInTheLayerBeingBuilt) {
  struct Case {
    bool cube;
    std::string place;
    bool takes;
  } cases[] = {
      {false, "CastleIndication1/Layer0/Entry0", false},  // a roof on a cube's place
      {true, "CastleIndication1/Layer1/Entry0", false},   // the layer above, not yet
      {true, "CastleIndication1/Layer0/Entry0", true},
      {true, "CastleIndication1/Layer0/Entry0", false},  // taken now
      {false, "CastleIndication1/Layer0/Entry1", true},
  };
  for (const Case& c : cases) {
    Carry(c.cube, Screen(c.place));
    Object* block = Blocks().back();
    bool falling = !block->Get<Rigidbody3D>()->isKinematic;
    EXPECT_EQ(falling, !c.takes) << c.place << (c.cube ? " with a cube" : " with a roof");
    if (c.takes) EXPECT_TRUE(Marker(c.place).IsMatched);
    t.Seconds(0.2);
  }
  EXPECT_EQ(level->GroupNowId, 0);
  t.Seconds(2.5);  // both arrive: the next layer
  EXPECT_TRUE(level->IsMovedBlock);
  EXPECT_EQ(level->GroupNowId, 1);
  EXPECT_TRUE(Marker("CastleIndication1/Layer0/Entry1").IsMoveDone);
  // The ones that fell are gone once far below.
  t.Seconds(5);
  EXPECT_EQ(Blocks().size(), 2u);
}

TEST_F(CastlesTest, TheHintComesAtOnceLateInTheGameAndStopsAfterThePlacement) {
  // Three seconds in, before the first ten: no hint yet.
  EXPECT_EQ(level->mTimeLastIndication, 0);
  t.Seconds(7.5);
  EXPECT_GT(level->mTimeLastIndication, 10);
  EXPECT_TRUE(level->Indication_hand->activeSelf());
  Carry(true, Screen("CastleIndication1/Layer0/Entry0"));
  t.Frames(1);
  EXPECT_FALSE(level->Indication_hand->activeSelf());
  float last = level->mTimeLastIndication;
  t.Seconds(15);
  EXPECT_EQ(level->mTimeLastIndication, last);
}

// From here the father has joined: the third outline, its first layers.
class TogetherTest : public CastlesTest {
 protected:
  TogetherTest() {
    // The little castle counted done: his three lines and the fall, then the second outline.
    level->IsCastleDone[0] = true;
    t.Seconds(3 * 3.85 + 3.2);
    EXPECT_TRUE(level->CastleIndication2->activeSelf());
    // As when he has come back from his father with a yes.
    level->CastleIndication2->SetActive(false);
    level->CastleIndication3->SetActive(true);
    level->GetGroupsFromObj(level->CastleIndication3.get());
    level->IsGoodEnd = true;
  }

  // One more place in the castle's first layer: an entry with its marker box of `size`.
  void AddPlace(const std::string& name, glm::vec3 at, glm::vec3 size) {
    Object* layer = t.app.Find("CastleIndication3/Layer0");
    Object& entry = t.app.CreateObject(name, layer);
    entry.tag = "Box";
    entry.transform().SetPosition(at);
    Object& place = t.app.CreateObject("Place", &entry);
    place.tag = "Box";
    place.layer = kPlaces;
    place.Add<BoxCollider3D>().size = size;
    place.Add<Level4_1_IndicationBox>();
  }
};

TEST_F(TogetherTest, TheTopIsOutOfHisReachAndHisFatherPlacesIt) {
  for (int g = 0; g < 7; ++g) level->NextGroup();
  ASSERT_EQ(level->GroupNowId, 7);
  // Let go right on the top's place: it takes nothing from him.
  glm::vec2 top = Screen("CastleIndication3/Layer7/Entry0");
  glm::vec2 heap = Screen("Box2");
  Press(heap);
  for (int i = 1; i <= 40; ++i) Move(glm::mix(heap, top, float(i) / 40));
  EXPECT_FALSE(level->DragingObj) << "too high: it slipped from his fingers";
  EXPECT_FALSE(level->IsCanDrag);
  Lift(top);
  t.Seconds(2 * 3.85 + 2 + 1.6);
  EXPECT_TRUE(Marker("CastleIndication3/Layer7/Entry0").IsMoveDone);
  EXPECT_TRUE(level->IsCastleDone[2]);
}

TEST_F(TogetherTest, HisFathersBlockNeverLandsOnAPlaceTheBoyHasFilled) {
  // Two places in the layer: the father aims at the last one, the boy fills it under him.
  AddPlace("Entry1", {1.4f, -3.0f, 11.7f}, {1.2f, 1.2f, 1.2f});
  level->GetGroupsFromObj(level->CastleIndication3.get());
  level->IsGoodEnd = false;  // no second block of his by chance: only the one below

  level->StartRoutine(level->AutoSetOneBox());  // aims at Entry1, the last free one
  Carry(true, Screen("CastleIndication3/Layer0/Entry1"));
  ASSERT_TRUE(Marker("CastleIndication3/Layer0/Entry1").IsMatched);
  t.Seconds(4);
  EXPECT_TRUE(Marker("CastleIndication3/Layer0/Entry0").IsMatched) << "he took the other";
  std::vector<glm::vec3> at;
  for (Object* b : Blocks()) at.push_back(b->transform().position());
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GT(glm::distance(at[0], at[1]), 1);
}

// Each block the boy places gives his father a three-in-ten chance to add one of his own.
TEST_F(TogetherTest, HisFatherAddsABlockOnlySometimes) {
  Object* layer = t.app.Find("CastleIndication3/Layer0");
  for (int i = 1; i < 12; ++i)
    AddPlace("Entry" + std::to_string(i), {-2.75f + 0.5f * float(i), -3.0f, 11.7f},
             {0.4f, 1.2f, 1.2f});
  level->GetGroupsFromObj(level->CastleIndication3.get());
  const int carried = 6;
  for (int i = 0; i < carried; ++i) {
    Carry(true, Screen("CastleIndication3/Layer0/Entry" + std::to_string(i)));
    t.Seconds(5);
  }
  int matched = 0;
  for (const auto& entry : layer->children()) matched += MarkerOf(*entry)->IsMatched;
  ASSERT_GE(matched, carried);
  EXPECT_LT(matched - carried, carried) << "he added a block after every one of the boy's";
}

Routine Then(LevelCtrl4_1* level, std::string line, bool* done) {
  co_await level->LeftTalk(std::move(line));
  *done = true;
}

TEST_F(CastlesTest, LinesInOneBubbleWaitTheirTurn) {
  UIText* text = level->LeftTalkBubble->GetInChildren<UIText>();
  level->StartRoutine(level->LeftTalk("这放一块"));
  t.Seconds(3.35);  // the first fading out as the second begins
  bool second = false;
  level->StartRoutine(Then(level, "你现在还够不着呢", &second));
  t.Seconds(1);
  EXPECT_EQ(text->text, "你现在还够不着呢");
  t.Seconds(4);
  EXPECT_TRUE(second);
  EXPECT_EQ(level->LeftTalkBubble->Get<CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace sg
