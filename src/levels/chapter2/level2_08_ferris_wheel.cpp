/*
 * Runs the ride from one main routine, which starts story blocks and then waits until
 * IsWaitingPlayerInput falls, lowered by TalkDone after a talk or by ClickWheel after the touch.
 * StartRide launches the turn, the dark, the scenery and the lamps side by side, and these share
 * no clock but their common start. IsEndGame, raised by OnGameDone, cuts the waits short and holds
 * back the failure block. Start must have run before OnForeSayDone, because the parallax is
 * measured from the positions it records.
 */
#include "levels/chapter2/level2_08_ferris_wheel.h"

#include <algorithm>
#include <cmath>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "levels/common/clickable_item.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L28 = LevelController_28;

namespace {
TweenOptions Linear(float seconds) { return {.time = Seconds(seconds), .ease = Ease::Linear}; }
// The angle the engine reports for z, from 0 up to 360.
float ZAngle(const Object& o) {
  // fmod keeps the sign of its input, so a negative angle needs the extra turn: -30 stays -30 here
  // and comes back as 330. UpdateBgColor compares against angles in that range.
  float z = std::fmod(o.transform().eulerAngles().z, 360.f);
  return z < 0 ? z + 360 : z;
}
}  // namespace

void LevelController_28::Describe(Schema<LevelController_28>& s) {
  s.Base<LevelController>();
  s.Field("allblack", &L28::allblack);
  s.Field("BG1container", &L28::BG1container);
  s.Field("BG2container", &L28::BG2container);
  s.Field("BG1_1", &L28::BG1_1);
  s.Field("Wheel", &L28::Wheel);
  s.Field("Bg_Building1", &L28::Bg_Building1);
  s.Field("Bg_Building2", &L28::Bg_Building2);
  s.Field("Bg_Moutain", &L28::Bg_Moutain);
  s.Field("TallBuilding", &L28::TallBuilding);
  s.Field("BG2_1", &L28::BG2_1);
  s.Field("Bg_Building1_SpeedFactor", &L28::Bg_Building1_SpeedFactor);
  s.Field("Bg_Building2_SpeedFactor", &L28::Bg_Building2_SpeedFactor);
  s.Field("Bg_Moutain_SpeedFactor", &L28::Bg_Moutain_SpeedFactor);
  s.Field("TallBuilding_SpeedFactor", &L28::TallBuilding_SpeedFactor);
  s.Field("FarrisWheelRotateSpot", &L28::FarrisWheelRotateSpot);
  s.Field("FarrisWheel", &L28::FarrisWheel);
  s.Field("lights_container1", &L28::lights_container1);
  s.Field("lights_container2", &L28::lights_container2);
  s.Field("People1", &L28::People1);
  s.Field("People2", &L28::People2);
  s.Field("People_Breakup", &L28::People_Breakup);
  s.Operation("OnForeSayDone", &L28::OnForeSayDone);
  s.Operation("TalkDone", &L28::TalkDone);
  s.Operation("ClickWheel", &L28::ClickWheel);
  s.Operation("OnGrilsHand", &L28::OnGrilsHand);
  s.Operation("OnGameDone", &L28::OnGameDone);
  s.Operation("OnWheelMoveDone", &L28::OnWheelMoveDone);
  s.Operation("SunSet", &L28::SunSet);
  s.Operation("AllBlackFadeIn", &L28::AllBlackFadeIn);
  s.Operation("Breakup", &L28::Breakup);
  s.Operation("MyColorFadeIn", &L28::MyColorFadeIn);
  s.Operation("MyColorFadeOut", &L28::MyColorFadeOut);
  s.Operation("MyColorTo", &L28::MyColorTo);
  s.Operation("SetNoColor", &L28::SetNoColor);
  // These are the names passed to Run below. They are matched as text, so a block renamed here
  // must be renamed at its call too.
  s.RunsBlocks({"talk1", "talk2", "talk3", "Menu", "SucessBlock", "FailBlock2"});
  s.Check([](const L28& c, const Value& at, Resolver& r) {
    if (!c.Wheel) r.Fail(at, "Wheel is missing: the ride can never begin");
    if (!c.FarrisWheelRotateSpot || !c.FarrisWheel)
      r.Fail(at, "FarrisWheelRotateSpot and FarrisWheel are needed: they turn the ride");
    if (!c.allblack || !c.BG1container || !c.BG2container)
      r.Fail(at, "allblack, BG1container and BG2container are needed for the change to the ride");
    if (!c.People1 || !c.People2 || !c.People_Breakup)
      r.Fail(at, "People1, People2 and People_Breakup are all needed: apart, hands, parted");
  });
}

void LevelController_28::Start() {
  LevelController::Start();
  CollectLights(lights_container1);
  CollectLights(lights_container2);
  // The lamps start dark, and TurnOnAllLight wakes them again in the order they were collected,
  // the first container before the second.
  for (auto& lamp : lights)
    if (lamp) lamp->SetActive(false);
  auto& gc = GameController::instance();
  gc.SetChapter2MaxLevel(8);
  gc.UnLockAlbum(2, 4);  // two hands a finger apart at the top of the wheel
  // The baseline for the parallax, taken before the cabin turns. Since it is subtracted from every
  // later offset, the scenery shows no jump on the first frame of the ride.
  if (FarrisWheelRotateSpot)
    OriginalDeltaPos = GetDeltaPosByFakeAngle(ZAngle(*FarrisWheelRotateSpot));
  // A missing layer records zero, which is never used: CalculateFerrisWheelMove skips layers that
  // are not set.
  auto at = [](const Ref<Object>& o) { return o ? o->transform().position() : glm::vec3(0); };
  Bg_Building1_OringalPos = at(Bg_Building1);
  Bg_Building2_OringalPos = at(Bg_Building2);
  Bg_Moutain_OringalPos = at(Bg_Moutain);
  TallBuilding_OringalPos = at(TallBuilding);
  // The wheel stays dead to touch until MainHandle has finished the first talk.
  if (Wheel) Wheel->IsCanClick = false;
}

// Every drawing under the container, the container first, in the order of the tree.
void LevelController_28::CollectLights(const Ref<Object>& container) {
  if (!container) return;
  for (Sprite* sprite : container->GetAllInChildren<Sprite>(true))
    lights.emplace_back(&sprite->object());
}

void LevelController_28::Run(const char* block) {
  if (mainflow) mainflow->ExecuteBlock(block);
}

void LevelController_28::OnForeSayDone() { StartRoutine(MainHandle()); }

Routine LevelController_28::Talk(const char* block) {
  IsWaitingPlayerInput = true;
  Run(block);
  co_await WaitPlayer();
}

// The flag is raised before the talk or the touch it waits for is started (see MainHandle), so
// that a block which ends at once does not leave the wait hanging.
Routine LevelController_28::WaitPlayer() {
  // The body runs before the test, so even a wait that is already over takes one frame. IsEndGame
  // releases it as well, which is why a caller must check that flag itself before going on.
  do {
    co_await EndOfFrame();
  } while (!IsEndGame && IsWaitingPlayerInput);
}

Routine LevelController_28::MainHandle() {
  if (allblack) MyColorTo(&*allblack, 1, 1, 1, 0, 1);
  co_await Talk("talk1");
  // From here the flag waits for the wheel, not for a talk: ClickWheel lowers it. It goes up
  // before the wheel can be touched, so an early touch is not lost.
  IsWaitingPlayerInput = true;
  MyEventManager::StartListening("wheel", Listen(this, &L28::ClickWheel));
  if (Wheel) Wheel->IsCanClick = true;
  co_await WaitPlayer();
  co_await Talk("talk2");
  if (allblack) MyColorTo(&*allblack, 1, 1, 1, 1, 1);
  // The cover takes 1 s to become opaque and the backgrounds change at 1.5 s, leaving half a
  // second in which the swap cannot be seen.
  co_await Wait(1.5);
  if (BG1container) BG1container->SetActive(false);
  if (BG2container) BG2container->SetActive(true);
  // Both later poses start transparent, leaving People1 alone on the bench. OnGrilsHand and
  // Breakup then fade one of them in while People1 fades out.
  SetNoColor(People2 ? &*People2 : nullptr);
  SetNoColor(People_Breakup ? &*People_Breakup : nullptr);
  if (allblack) MyColorTo(&*allblack, 1, 1, 1, 0, 1);
  StartRide();
  co_await Wait(10.0);
  co_await Talk("talk3");
  // The talk's wait also ends when the game does. Without this return the hand would start
  // listening and the menu open after the outcome was settled.
  if (IsEndGame) co_return;
  MyEventManager::StartListening("girlhand", Listen(this, &L28::OnGrilsHand));
  Run("Menu");
}

// All at one moment: the cabin turns three tenths of the way round in 120 s, the dark comes at
// 110 s, the scenery follows the cabin each frame, and the lamps start coming on at 15 s.
void LevelController_28::StartRide() {
  // -0.3 * 360 is -108 degrees, or 0.9 degrees a second at a linear pace. The 54 degrees over
  // which UpdateBgColor fades the day therefore last 60 s.
  if (FarrisWheelRotateSpot) RotateBy(*FarrisWheelRotateSpot, {0, 0, -0.3f * 360}, Linear(120));
  StartRoutine(BlackFadeInHandle(110));
  StartRoutine(updateFerrisWheelMove());
  StartRoutine(TurnOnAllLight(20, 15));
}

Routine LevelController_28::BlackFadeInHandle(float t) {
  co_await Wait(double(t));
  // Time is up: the hand is no longer heard and open answers go, so no new choice can be made
  // under the dark. The fade below happens whatever the outcome.
  if (!IsEndGame) {
    MyEventManager::StopListening("girlhand", Listen(this, &L28::OnGrilsHand));
    if (MenuDialog* menu = Menu()) menu->Clear();
  }
  if (allblack) MyColorTo(&*allblack, 1, 1, 1, 1, 2);
  // The dark takes 2 s; the failure comes 3 s after it, at 115 s into the ride.
  co_await Wait(5.0);
  // The flag is read again because a block already running may call OnGameDone during these five
  // seconds. OnGrilsHand does not raise it by itself.
  if (!IsEndGame) Run("FailBlock2");
}

// Has no end of its own. Each frame it derives positions and colours afresh from the cabin's
// angle, so the scenery keeps step with the turn at any frame rate.
Routine LevelController_28::updateFerrisWheelMove() {
  for (;;) {
    co_await EndOfFrame();
    CalculateFerrisWheelMove();
    UpdateBgColor();
  }
}

Routine LevelController_28::TurnOnAllLight(float time, float delay) {
  co_await Wait(double(delay));
  // An empty list leaves here, before the division by its size.
  if (lights.empty()) co_return;
  float start = float(Application::Current().clock().time);
  float interval = time / float(lights.size());
  size_t next = 0;
  while (next < lights.size()) {
    co_await EndOfFrame();
    float since = float(Application::Current().clock().time) - start;
    // Lamp k is due once more than k intervals have passed. With 40 lamps in 20 s the interval is
    // 0.5 s, so at 1.2 s lamps 0, 1 and 2 are on. The inner loop catches up after a long frame,
    // and a missing lamp still uses its slot.
    while (next < lights.size() && since > interval * float(next)) {
      if (lights[next]) lights[next]->SetActive(true);
      ++next;
    }
  }
}

// A point on a circle whose radius is the distance between wheel and pivot, with the angle shifted
// by 80 degrees: 80 gives (d, 0) and 170 gives (0, d). With either object missing the offset is
// zero and the scenery stands still.
glm::vec2 LevelController_28::GetDeltaPosByFakeAngle(float angle) const {
  if (!FarrisWheel || !FarrisWheelRotateSpot) return {0, 0};
  float d = glm::distance(FarrisWheel->transform().position(),
                          FarrisWheelRotateSpot->transform().position());
  float phi = glm::radians(angle - 80);
  return {d * std::cos(phi), d * std::sin(phi)};
}

void LevelController_28::CalculateFerrisWheelMove() {
  if (!FarrisWheelRotateSpot) return;
  // Measured from the start of the ride and applied to the recorded positions, never added to the
  // last frame's, so no error builds up. An offset of (2, 3) with factor 0.5 moves a layer by (-1,
  // -1.5); its depth is unchanged.
  glm::vec2 delta = GetDeltaPosByFakeAngle(ZAngle(*FarrisWheelRotateSpot)) - OriginalDeltaPos;
  glm::vec3 d(delta, 0);
  // Holds references to the component's own members, which outlive the loop; nothing is copied but
  // the factor.
  struct Layer {
    const Ref<Object>& o;
    const glm::vec3& from;
    float factor;
  };
  for (Layer l : {Layer{Bg_Building1, Bg_Building1_OringalPos, Bg_Building1_SpeedFactor},
                  Layer{Bg_Building2, Bg_Building2_OringalPos, Bg_Building2_SpeedFactor},
                  Layer{Bg_Moutain, Bg_Moutain_OringalPos, Bg_Moutain_SpeedFactor},
                  Layer{TallBuilding, TallBuilding_OringalPos, TallBuilding_SpeedFactor}})
    if (l.o) l.o->transform().SetPosition(l.from - d * l.factor);
}

// The day goes out of the scenery as the cabin turns from 310 degrees down to about 256.
void LevelController_28::UpdateBgColor() {
  if (!FarrisWheelRotateSpot) return;
  float z = ZAngle(*FarrisWheelRotateSpot);
  // At 283 degrees t is 27 / 54, so the scenery is half transparent. The clamp keeps it opaque
  // above 310 and gone below about 256.
  float t = std::clamp((310 - z) / 54.000004f, 0.f, 1.f);
  glm::vec4 colour = glm::mix(glm::vec4(1), glm::vec4(1, 1, 1, 0), t);
  for (const Ref<Object>* o :
       {&Bg_Building1, &Bg_Building2, &Bg_Moutain, &TallBuilding, &BG2_1, &FarrisWheel})
    if (*o) {
      if (auto* sprite = (*o)->Get<Sprite>()) sprite->SetColor(colour);
    }
}

// Turning the wheel off matters beyond looks: a second touch during the next talk would lower the
// same flag and cut that talk short.
void LevelController_28::ClickWheel() {
  IsWaitingPlayerInput = false;
  if (Wheel) Wheel->IsCanClick = false;
}

void LevelController_28::OnGrilsHand() {
  if (IsEndGame) return;
  if (MenuDialog* menu = Menu()) menu->Hide();
  MyColorFadeOut(People1 ? &*People1 : nullptr, 1);
  MyColorFadeIn(People2 ? &*People2 : nullptr, 1);
  Run("SucessBlock");
}

// Runs the same block as the timed failure, under the same guard.
void LevelController_28::OnWheelMoveDone() {
  if (!IsEndGame) Run("FailBlock2");
}

void LevelController_28::SunSet() {
  if (BG1_1) MyColorTo(&*BG1_1, 1, 1, 1, 0, 3);
}

void LevelController_28::AllBlackFadeIn() {
  if (allblack) MyColorTo(&*allblack, 1, 1, 1, 1, 2);
}

void LevelController_28::Breakup() {
  MyColorFadeOut(People1 ? &*People1 : nullptr, 1);
  MyColorFadeIn(People_Breakup ? &*People_Breakup : nullptr, 1);
}

void LevelController_28::NextLevel() {
  bool success = mainflow && mainflow->GetBooleanVariable("IsSuccess");
  if (success) {
    Application::Current().LoadScene("level2-9");
    return;
  }
  // Reached without success, or without a flowchart at all. The end level is stored before the
  // ending scene is loaded.
  GameController::instance().Chapter2EndLevel = 8;
  bool talked = mainflow && mainflow->GetBooleanVariable("IsTalked");
  Application::Current().LoadScene(talked ? "Level2_Ending2" : "Level2_Ending1");
}

void LevelController_28::MyColorFadeIn(Object* o, float time) { MyColorTo(o, 1, 1, 1, 1, time); }

void LevelController_28::MyColorFadeOut(Object* o, float time) { MyColorTo(o, 1, 1, 1, 0, time); }

void LevelController_28::MyColorTo(Object* o, float r, float g, float b, float a, float time) {
  FadeColour(o, {r, g, b, a}, time);
}

// Applies at once, with no tween, and accepts null because MainHandle passes it for an unassigned
// figure.
void LevelController_28::SetNoColor(Object* o) {
  if (o) SetColor(*o, {1, 1, 1, 0});
}

}  // namespace sg
