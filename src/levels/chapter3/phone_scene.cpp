#include "levels/chapter3/phone_scene.h"

#include "core/event_hub.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "levels/chapter3/phone_move_in_circle.h"

namespace sg {

void chapter3::SetNoColor(Object* o) {
  if (o) SetColor(*o, {1, 1, 1, 0});
}
void chapter3::MyColorFadeIn(Object* o, float seconds) {
  if (o) ColorTo(*o, {1, 1, 1, 1}, {.time = Seconds(seconds)});
}
void chapter3::MyColorFadeOut(Object* o, float seconds) {
  if (o) ColorTo(*o, {1, 1, 1, 0}, {.time = Seconds(seconds)});
}
void chapter3::MyColorTo(Object* o, float r, float g, float b, float a, float seconds) {
  if (o) ColorTo(*o, {r, g, b, a}, {.time = Seconds(seconds), .ease = Ease::Linear});
}

void PhoneSceneLevel::Describe(Schema<PhoneSceneLevel>& s) {
  using P = PhoneSceneLevel;
  s.Base<TalkWaitingLevel>();
  s.Field("allBlack", &P::allBlack);
  s.Field("IphoneXSmall", &P::IphoneXSmall);
  s.Field("Iphone7Big", &P::Iphone7Big);
  s.Field("Iphone7Small", &P::Iphone7Small);
  s.Field("CamDownPos", &P::CamDownPos);
  s.Field("Ip7Pos", &P::Ip7Pos);
  s.Operation("OnPlayerClick", &P::OnPlayerClick);
  // Her phone buzzes on its own: without the jitter the player has nothing to find.
  s.Check([](const P& p, const Value& at, Resolver& r) {
    if (!p.Iphone7Small || !p.Iphone7Small->Get<PhoneMoveInCircle>())
      r.Fail(at, "Iphone7Small needs a PhoneMoveInCircle: her phone would lie still");
    if (!p.Iphone7Big || !p.Ip7Pos || !p.CamDownPos)
      r.Fail(at, "Iphone7Big, Ip7Pos and CamDownPos are needed to pick her phone up");
  });
}

void PhoneSceneLevel::StartBuzzing() {
  if (auto* jitter = Iphone7Small ? Iphone7Small->Get<PhoneMoveInCircle>() : nullptr)
    jitter->StartMove();
}

Routine PhoneSceneLevel::WaitForClick() {
  IsWaitingClick = true;
  while (IsWaitingClick) co_await NextFrame();
}

Routine PhoneSceneLevel::PickUpThePhone() {
  MySEController::instance().StopSE();
  if (auto* jitter = Iphone7Small ? Iphone7Small->Get<PhoneMoveInCircle>() : nullptr)
    jitter->StopMove();
  chapter3::MyColorFadeIn(IphoneXSmall.get());
  chapter3::MyColorFadeOut(Iphone7Small.get(), 1);
  co_await Wait(1.0);
  if (Iphone7Big && Ip7Pos)
    MoveTo(*Iphone7Big, Ip7Pos->transform().position(), {.time = 1s, .ease = Ease::Linear});
}

}  // namespace sg
