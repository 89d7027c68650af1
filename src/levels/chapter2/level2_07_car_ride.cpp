/*
 * Plays the drive as one timed coroutine, MainHandle, which OnForeSayDone starts: thought bubbles
 * by day, nightfall, then a car that speeds up and brakes. CarSpeed runs between 0 and 1 and
 * scales three scrolling layers, whose full speeds Start has put aside. When the marker wheelPos
 * reaches its place, the wheel is created there and joined to the building layer. Talks hold the
 * coroutine through IsWaitingTalk, and after the last one the "wheel" event leads to
 * GoodEndHandle.
 */
#include "levels/chapter2/level2_07_car_ride.h"

#include <cmath>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "levels/chapter2/level2_07_scenery.h"
#include "levels/chapter2/level2_07_thoughts.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L27 = LevelController_27;

void LevelController_27::Describe(Schema<LevelController_27>& s) {
  s.Base<TalkWaitingLevel>();
  s.Field("DayObjContainer", &L27::DayObjContainer);
  s.Field("NightObjContainer", &L27::NightObjContainer);
  s.Field("NightObj_Building", &L27::NightObj_Building);
  s.Field("NightObj_Building2", &L27::NightObj_Building2);
  s.Field("NightObj_Light", &L27::NightObj_Light);
  s.Field("ThoughtOrigins", &L27::ThoughtOrigins);
  s.Field("ThoughtCanvas", &L27::ThoughtCanvas);
  s.Field("ThoughtGeneratePos", &L27::ThoughtGeneratePos);
  s.Field("wheelobj", &L27::wheelobj);
  s.Field("wheelPos", &L27::wheelPos);
  s.Field("CarInside", &L27::CarInside);
  s.Field("CarNightSprite", &L27::CarNightSprite, NamesASprite);
  s.Field("AllBlack", &L27::AllBlack);
  s.Operation("OnForeSayDone", &L27::OnForeSayDone);
  s.Operation("GoodEndHandle", &L27::GoodEndHandle);
  s.Operation("BadEndHandle", &L27::BadEndHandle);
  s.Operation("BlackFadeOut", &L27::BlackFadeOut);
  s.Operation("BlackFadeIn", &L27::BlackFadeIn);
  s.Operation("Addthought", &L27::Addthought);
  s.RunsBlocks({"StopMusic", "Black1", "Black2", "Black3", "MenuBlock", "SucessBlock"});
  s.Check([](const L27& c, const Value& at, Resolver& r) {
    if (c.ThoughtOrigins.empty())
      r.Fail(at, "ThoughtOrigins is empty: the thoughts have no bubble");
    if (c.ThoughtGeneratePos.size() < 3)
      r.Fail(at, "ThoughtGeneratePos needs three spawn points: the thoughts use 0, 1 and 2");
    if (!c.wheelobj.t || !c.wheelPos)
      r.Fail(at, "wheelobj and wheelPos are needed: without them the wheel never comes");
    if (!c.NightObj_Building || !c.NightObj_Building2 || !c.NightObj_Light)
      r.Fail(at, "the three night layers are needed: the wheel rides on NightObj_Building");
  });
}

void LevelController_27::Start() {
  TalkWaitingLevel::Start();
  GameController::instance().SetChapter2MaxLevel(7);
  // Taken before the layers move: WheelInSight measures the marker's way from this x.
  if (wheelPos) wheelPosOringalWorlPos = wheelPos->transform().position().x;
  CarSpeed = 0;
  // The layers' speeds in the scene are their speeds at full speed; they start at rest.
  struct Layer {
    Ref<BGScroller>& layer;
    float& factor;
  };
  // The struct holds references, so the loop's copy still writes to the members. A layer set to 3
  // gets factor 3 and speed 0, and runs at 1.5 when CarSpeed is 0.5.
  for (Layer l : {Layer{NightObj_Building, NightObj_BuildingFactor},
                  Layer{NightObj_Building2, NightObj_BuildingFactor2},
                  Layer{NightObj_Light, NightObj_LightFactor}}) {
    if (!l.layer) continue;
    l.factor = l.layer->speed;
    l.layer->speed = 0;
  }
}

void LevelController_27::OnForeSayDone() { StartRoutine(MainHandle()); }

// The flag goes up before the block runs, so a block that ends at once and lowers it is not
// missed. Nothing in this routine lowers it.
Routine LevelController_27::Talk(const char* block) {
  IsWaitingTalk = true;
  if (mainflow) mainflow->ExecuteBlock(block);
  co_await Until([this] { return !IsWaitingTalk; });
}

Routine LevelController_27::MainHandle() {
  // Thought "1" changes its words every 4 seconds and appears at spawn point 0. The groups come at
  // 0, 4, 8 and 12 seconds, and night falls at 27.
  Addthought("1", 4, 0);
  co_await Wait(4.0);
  Addthought("2", 3.5f, 1);
  Addthought("3", 4.5f, 2);
  co_await Wait(4.0);
  Addthought("4", 4.5f, 2);
  Addthought("5", 3.5f, 1);
  Addthought("6", 4, 0);
  co_await Wait(4.0);
  Addthought("7", 4.5f, 0);
  Addthought("8", 3.5f, 1);
  Addthought("9", 4, 2);
  co_await Wait(15.0);
  Nightfall();
  co_await Wait(1.0);
  co_await Talk("Black1");
  auto& se = MySEController::instance();
  se.PlaySE(AudioKey::Level27_CarIgnite);
  co_await Wait(se.GetSELength(AudioKey::Level27_CarIgnite));
  se.PlaySE(AudioKey::Level27_CarRun, true);
  // From 0 to 1 at 0.5 per second takes about two seconds; the braking below, at 0.15, takes
  // nearly seven.
  co_await CarSpeedTo(1, 0.5f);
  Animate("Move");
  // Talk is not used here because the wait needs the end of the talk and the marker in its place
  // at the same moment.
  IsWaitingTalk = true;
  if (mainflow) mainflow->ExecuteBlock("Black2");
  // A pass of the marker during the talk is let go: the layer comes round again.
  co_await Until([this] { return !IsWaitingTalk && WheelInSight(); });
  SpawnWheel();
  co_await Wait(4.0);
  Animate("Stop");
  co_await CarSpeedTo(0, 0.15f);
  // The engine's loop goes quiet when the car stands still.
  se.StopSE();
  co_await Talk("Black3");
  // Listening starts after the last talk, so a "wheel" event before that does not end the level.
  // The event bears the name that SpawnWheel gives the object.
  MyEventManager::StartListening("wheel", Listen(this, &L27::GoodEndHandle));
  if (mainflow) mainflow->ExecuteBlock("MenuBlock");
}

// The bubbles go, the day goes, the door shuts.
void LevelController_27::Nightfall() {
  // The bubbles are switched off one by one, but their words hang under ThoughtCanvas and not
  // under the bubbles, so the canvas has to be switched off as well.
  for (auto& thought : Thoughts)
    if (thought) thought->SetActive(false);
  if (mainflow) mainflow->ExecuteBlock("StopMusic");
  if (ThoughtCanvas) ThoughtCanvas->SetActive(false);
  if (NightObjContainer) NightObjContainer->SetActive(true);
  if (DayObjContainer) DayObjContainer->SetActive(false);
  Animate("Stop");
  if (CarInside) {
    if (auto* sprite = CarInside->Get<Sprite>(); sprite && !CarNightSprite.empty())
      sprite->SetSprite(CarNightSprite);
  }
  MySEController::instance().PlaySE(AudioKey::Level27_Cardoor);
}

// A marker that started at x = -3 is in sight between 1.5 and 2.5. The window is one unit wide, so
// a layer that moves further than that in a frame could step over it.
bool LevelController_27::WheelInSight() const {
  if (!wheelPos) return false;
  float x = wheelPos->transform().position().x;
  return x > wheelPosOringalWorlPos + 4.5f && x < wheelPosOringalWorlPos + 5.5f;
}

void LevelController_27::SpawnWheel() {
  if (!wheelobj.t || !wheelPos) return;
  Object* wheel = Instantiate(*wheelobj.t);
  if (!wheel) return;
  wheel->SetName("wheel");
  wheel->transform().SetPosition(wheelPos->transform().position());
  // As a child of the building layer, the wheel scrolls and slows down with it.
  if (NightObj_Building) wheel->SetParent(&NightObj_Building->object(), true);
}

void LevelController_27::Addthought(const std::string& id, float changethoughttime,
                                    int GeneratePos) {
  if (ThoughtOrigins.empty()) return;
  // Any of the bubbles, the last one too: the whole-number range leaves out its upper end.
  int pick = Application::Current().random().Range(0, int(ThoughtOrigins.size()));
  const TemplateRef& origin = ThoughtOrigins[size_t(pick)];
  if (!origin.t) return;
  Object* bubble = Instantiate(*origin.t);
  if (!bubble) return;
  Thoughts.emplace_back(bubble);
  if (auto* thought = bubble->Get<Thought27>())
    thought->Init(id, ThoughtCanvas ? &*ThoughtCanvas : nullptr, changethoughttime);
  // An index outside the list leaves the bubble where its template put it.
  if (GeneratePos >= 0 && size_t(GeneratePos) < ThoughtGeneratePos.size() &&
      ThoughtGeneratePos[size_t(GeneratePos)])
    bubble->transform().SetPosition(
        ThoughtGeneratePos[size_t(GeneratePos)]->transform().position());
  if (auto* body = bubble->Get<Rigidbody2D>())
    body->AddTorque(Application::Current().random().Range(-5.f, 5.f));
}

// Changes CarSpeed at an even rate and returns once the target is reached. Two of these running at
// once would both write CarSpeed, so one has to end before the next starts.
Routine LevelController_27::CarSpeedTo(float targetSpeed, float accelerate) {
  auto setLayers = [this](float speed) {
    if (NightObj_Building) NightObj_Building->speed = speed * NightObj_BuildingFactor;
    if (NightObj_Building2) NightObj_Building2->speed = speed * NightObj_BuildingFactor2;
    if (NightObj_Light) NightObj_Light->speed = speed * NightObj_LightFactor;
  };
  for (;;) {
    if (std::abs(CarSpeed - targetSpeed) < 1e-5f) {
      CarSpeed = targetSpeed;
      setLayers(targetSpeed);
      co_return;
    }
    float step = accelerate * float(Application::Current().clock().deltaTime);
    float left = targetSpeed - CarSpeed;
    // The last step is cut to what is left: at 0.995 with a step of 0.01 the speed goes to 1,
    // where a full step would overshoot and swing about the target.
    CarSpeed += std::abs(left) <= step ? left : (left > 0 ? step : -step);
    setLayers(CarSpeed);
    co_await EndOfFrame();
  }
}

void LevelController_27::GoodEndHandle() {
  // After BadEndHandle, or after a first touch, the flag is up and a touch on the wheel does
  // nothing.
  if (IsLevelEnded) return;
  IsLevelEnded = true;
  if (mainflow) mainflow->ExecuteBlock("SucessBlock");
}

void LevelController_27::BlackFadeOut() { FadeColour(AllBlack.get(), {1, 1, 1, 0}, 1); }

void LevelController_27::BlackFadeIn() { FadeColour(AllBlack.get(), {1, 1, 1, 1}, 1); }

// The failure records 7, as every other exit into an ending records its level, so that the
// ending shows the later break and not whatever an earlier run of the game left there.
void LevelController_27::NextLevel() {
  if (mainflow && mainflow->GetBooleanVariable("IsSuccess")) {
    Application::Current().LoadScene("level2-8");
    return;
  }
  GameController::instance().Chapter2EndLevel = 7;
  Application::Current().LoadScene("Level2_Ending1");
}

void LevelController_27::Animate(const std::string& state) {
  if (!CarInside) return;
  // A state the animator does not have is passed over, and the car keeps what it was playing.
  if (auto* animator = CarInside->Get<Animator>(); animator && animator->HasState(state))
    animator->Play(state);
}

}  // namespace sg
