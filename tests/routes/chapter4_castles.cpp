// Age five, the block castles, as a player builds them: a finger on a heap takes a cube or a
// roof, a drag carries it up onto the faint outline, a lift lets it slide into place; layer by
// layer, each layer once the one below stands. The first little castle brings his father's voice
// and falls down. Then either he turns to his father with a block in his hand (a tilt of the
// phone) and the two build the tall castle together, the father placing its top, which the boy
// cannot reach, and a photo is taken; or he only glances at his father (the turn button, empty
// handed) and builds the second castle alone.
#include <cmath>
#include <string>
#include <vector>

#include "chapter4_play.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "save_checks.h"

namespace sg {

namespace {

std::string BubbleText(Driver& d, const std::string& bubble) {
  Object* o = d.Find("Canvas/" + bubble + "/Text");
  UIText* text = o ? o->Get<UIText>() : nullptr;
  return text ? text->text : "";
}

void WaitForLine(Driver& d, const std::string& bubble, const std::string& line, Seconds limit) {
  d.WaitUntil("\"" + line + "\" in " + bubble, limit,
              [&] { return AlphaOf(d, "Canvas/" + bubble) == 1 && BubbleText(d, bubble) == line; });
}

// The blocks in the room that stand still on this point of the outline.
bool Filled(Driver& d, glm::vec3 place) {
  bool found = false;
  d.app().scene().ForEachObject([&](Object& o) {
    if ((o.name() == "Block" || o.name() == "Roof") && !o.parent() &&
        glm::distance(o.transform().position(), place) < 0.02f)
      found = true;
  });
  return found;
}

std::vector<Object*> Entries(Driver& d, const std::string& layer) {
  std::vector<Object*> out;
  if (Object* group = d.Find(layer))
    for (const auto& entry : group->children()) out.push_back(entry.get());
  return out;
}

bool LayerStands(Driver& d, const std::string& layer) {
  for (Object* entry : Entries(d, layer))
    if (!Filled(d, entry->transform().position())) return false;
  return true;
}

// Takes a block from the heap that gives its kind, lifts it clear of the heap, carries it to
// `target` on the screen and holds it there a moment; the finger stays down.
void TakeAndCarry(Driver& d, bool cube, glm::vec2 target) {
  glm::vec2 heap = d.ScreenPointOf(*d.Find(cube ? "Box1" : "Box2"));
  d.Press(heap);
  d.MoveFinger(heap + glm::vec2(0, 170), 0.3s);
  d.MoveFinger(target, 0.6s);
  d.Wait(0.25s);
}

// Where the player sees a place of the outline: the middle of its faint block.
glm::vec2 Aim(Driver& d, Object& entry) { return d.ScreenPointOf(*entry.Find("Place")); }

void PlaceOn(Driver& d, Object& entry) {
  TakeAndCarry(d, entry.tag == "Box", Aim(d, entry));
  d.Lift();
}

// Builds one layer of an outline; with his father helping, a place may be taken under the
// boy's hand, so he looks again until the whole layer stands.
void BuildLayer(Driver& d, const std::string& layer) {
  for (int round = 0; round < 4 && !LayerStands(d, layer); ++round) {
    for (Object* entry : Entries(d, layer))
      if (!Filled(d, entry->transform().position())) PlaceOn(d, *entry);
    for (int i = 0; i < 24 && !LayerStands(d, layer); ++i) d.Wait(0.25s);
  }
  d.Expect(LayerStands(d, layer), layer + " built");
  d.Wait(0.4s);  // he looks at it a moment before the next
}

void BuildCastle(Driver& d, const std::string& outline, int layers, const std::string& shot) {
  for (int g = 0; g < layers; ++g) {
    BuildLayer(d, outline + "/Layer" + std::to_string(g));
    if (g == layers / 2 && !shot.empty()) d.Shot(shot);
  }
}

float CameraYaw(Driver& d) {
  Camera* camera = Camera::main();
  return camera ? camera->transform().eulerAngles().y : 0;
}

bool FacingFront(Driver& d) {
  Camera* camera = Camera::main();
  return camera &&
         std::abs(glm::dot(camera->transform().rotation(), glm::quat(1, 0, 0, 0))) > 0.99999f;
}

void BuildFirstCastle(Driver& d) {
  d.Expect(d.app().host().ScreenSize().y > d.app().host().ScreenSize().x,
           "the living room in portrait");
  d.WaitUntil("the black lifted on the living room", 3s,
              [&] { return AlphaOf(d, "Covers/AllBlack") == 0; });
  d.Shot("chapter4-castles-title");
  d.WaitUntil("the title card gone", 5s, [&] { return AlphaOf(d, "Canvas/TitleCard") == 0; });
  // A touch on the options button takes no block.
  d.Tap("Chapter4Options/OptionButton");
  d.Tap("Chapter4Options/OptionUi/Card/Button_CloseOptionUI");
  // A block lifted a little and let go while still at its heap goes back into it.
  glm::vec2 heap = d.ScreenPointOf(*d.Find("Box1"));
  d.Press(heap);
  d.MoveFinger(heap + glm::vec2(0, 40), 0.3s);
  d.Lift();
  d.Wait(0.8s);
  d.Expect(!d.Find("Block"), "the block put back into its heap");
  BuildCastle(d, "CastleIndication1", 3, "chapter4-castles-first");
  WaitForLine(d, "DadBubble", "哎哟！？", 5s);
  d.Expect(!d.Visible("CastleIndication1"), "the little castle's outline put away");
  d.Shot("chapter4-castles-whoa");
  WaitForLine(d, "DadBubble", "我儿都能盖城堡了喇？", 5s);
  WaitForLine(d, "DadBubble", "再盖个大的吧", 5s);
  d.WaitUntil("the bubble gone", 4s, [&] { return AlphaOf(d, "Canvas/DadBubble") == 0; });
  d.Wait(0.6s);
  d.Shot("chapter4-castles-falls");
  d.WaitUntil("the bigger outline", 4s, [&] { return d.Visible("CastleIndication2"); });
  d.Shot("chapter4-castles-bigger");
}

// With a block in his hand he tilts the phone to the right, far enough to turn to his father.
void TurnToHimHolding(Driver& d) {
  glm::vec2 middle = Aim(d, *d.Find("CastleIndication2/Layer1/Cube1"));
  TakeAndCarry(d, true, middle);
  if (d.Visible("TurnCanvas/TurnRight")) {
    // The mouse holds the block; the key on the round button's rim presses it.
    d.Expect(d.Visible("TurnCanvas/TurnRight/Key"), "the button shows its key");
    d.Key("t");
  } else {
    d.Tilt({0, -4, 0}, 0.6s);
  }
  d.WaitUntil("the camera turning to the sofa", 3s, [&] { return CameraYaw(d) > 30; });
  d.Shot("chapter4-castles-turning");
  WaitForLine(d, "DadNearBubble", "嗯？", 8s);
  d.Expect(d.Visible("Room/Sofa/Dad2"), "he looks up over his paper");
  d.Shot("chapter4-castles-hm");
  d.Lift();
  WaitForLine(d, "DadNearBubble", "想让爸爸帮你砌呀？", 5s);
  WaitForLine(d, "DadNearBubble", "好！我们一起砌个更大的！", 5s);
  d.Expect(d.Visible("Room/Sofa/Dad3"), "he leans in, delighted");
  d.Shot("chapter4-castles-together");
  d.WaitUntil("back at the rug", 8s,
              [&] { return FacingFront(d) && d.Visible("CastleIndication3"); });
  d.Expect(!d.Visible("CastleIndication2"), "the second outline gone");
  d.Wait(0.3s);
  d.Shot("chapter4-castles-tall-outline");
}

void BuildTogether(Driver& d) {
  BuildCastle(d, "CastleIndication3", 7, "chapter4-castles-building");
  d.Shot("chapter4-castles-nearly");
  // The top: he reaches for it, too high, and the block slips from his fingers.
  Object* top = d.Find("CastleIndication3/Layer7/Roof0");
  TakeAndCarry(d, false, Aim(d, *top));
  d.Lift();
  WaitForLine(d, "DadBubble", "你现在还够不着呢", 5s);
  d.Shot("chapter4-castles-too-high");
  WaitForLine(d, "DadBubble", "让爹来吧", 5s);
  d.WaitUntil("the top roof on", 10s, [&] { return Filled(d, top->transform().position()); });
  d.Shot("chapter4-castles-top");
  WaitForLine(d, "DadBubble", "哈哈哈！我们真棒！", 5s);
  WaitForLine(d, "DadBubble", "老婆，拿相机帮爷俩拍个照！", 5s);
  d.WaitUntil("the flash", 6s, [&] { return AlphaOf(d, "Covers/AllWhite") == 1; });
  d.WaitUntil("the photo", 2s, [&] { return d.Visible("PhotoCanvas/Photo"); });
  d.WaitUntil("the flash fading", 2s, [&] { return AlphaOf(d, "Covers/AllWhite") == 0; });
  d.Shot("chapter4-castles-photo");
}

void BuildAlone(Driver& d, bool glance) {
  if (!glance) {
    d.Wait(1s);
    BuildCastle(d, "CastleIndication2", 4, "chapter4-castles-alone");
    WaitForLine(d, "DadBubble", "我儿真棒！", 5s);
    d.Shot("chapter4-castles-good-boy");
    return;
  }
  // He glances at his father, empty handed, and gets back to work: with the turn button, or on
  // a phone with a gyroscope (no button) by a tilt.
  for (int i = 0; i < 10 && !d.Visible("TurnCanvas/TurnRight"); ++i) d.Wait(0.1s);
  if (d.Visible("TurnCanvas/TurnRight")) {
    d.Shot("chapter4-castles-turn-button");
    d.Tap("TurnCanvas/TurnRight");
  } else {
    d.Tilt({0, -4, 0}, 0.6s);
  }
  WaitForLine(d, "DadNearBubble", "看爸爸想干嘛？", 6s);
  d.Expect(d.Visible("Room/Sofa/Dad2"), "he looks up over his paper");
  d.Shot("chapter4-castles-glance");
  WaitForLine(d, "DadNearBubble", "继续砌吧", 5s);
  d.WaitUntil("back at the rug", 8s, [&] { return FacingFront(d); });
  d.Expect(d.Visible("Room/Sofa/Dad1") && d.Visible("CastleIndication2"),
           "his father reading again, the same outline");
  BuildCastle(d, "CastleIndication2", 4, "chapter4-castles-alone");
  WaitForLine(d, "DadBubble", "我儿真棒！", 5s);
  d.Shot("chapter4-castles-good-boy");
}

}  // namespace

void PlayChapter4Castles(Driver& d, CastleTurn turn) {
  BuildFirstCastle(d);
  if (turn == CastleTurn::HoldingABlock) {
    TurnToHimHolding(d);
    BuildTogether(d);
  } else {
    BuildAlone(d, turn == CastleTurn::EmptyHanded);
  }
  d.WaitUntil("the living room going dark", 10s, [&] { return AlphaOf(d, "Covers/AllBlack") > 0; });
  d.Expect(!d.Visible("TurnCanvas/TurnRight"), "the turn button put away");
  d.WaitUntil("the black over the living room", 4s,
              [&] { return AlphaOf(d, "Covers/AllBlack") == 1; });
  ExpectSavedIntAtLeast(d, "Chapter4_MaxLevel", 1);
}

namespace {

void Chapter4Level1(Driver& d) {
  d.LaunchInScene("level4-1");
  PlayChapter4Castles(d, CastleTurn::HoldingABlock);
  // The achievement manager has seen the father join before the scene goes.
  ExpectSome(d, "Achievement", {20}, {});
}
const RouteRegistration kChapter4Level1{"chapter4-level1", Chapter4Level1};

void Chapter4Level1Alone(Driver& d) {
  d.LaunchInScene("level4-1");
  PlayChapter4Castles(d, CastleTurn::EmptyHanded);
  std::string achievements = d.SavedString("Achievement");
  d.Expect(achievements.size() <= 20 || achievements[20] != '1', "no star for building alone");
}
const RouteRegistration kChapter4Level1Alone{"chapter4-level1-alone", Chapter4Level1Alone};

}  // namespace
}  // namespace sg
