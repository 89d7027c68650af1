/*
 * Holds the steps for finding and picking up a ringing phone, which a derived level strings
 * together in its own routine: StartBuzzing, WaitForClick, PickUpThePhone. The wait ends through
 * IsWaitingClick, which OnPlayerClick lowers, so the level has to put that handler on the event
 * hub itself.
 */
#include "levels/chapter3/phone_scene.h"

#include "core/event_hub.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "levels/chapter3/phone_move_in_circle.h"
#include "levels/common/colour_fade.h"

namespace sg {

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
  // Raised here and not earlier: a click that came before the wait has no effect on it.
  IsWaitingClick = true;
  while (IsWaitingClick) co_await NextFrame();
}

Routine PhoneSceneLevel::PickUpThePhone() {
  MySEController::instance().StopSE();
  if (auto* jitter = Iphone7Small ? Iphone7Small->Get<PhoneMoveInCircle>() : nullptr)
    jitter->StopMove();
  FadeInColour(IphoneXSmall.get(), 1);
  FadeOutColour(Iphone7Small.get(), 1);
  co_await Wait(1.0);
  // The move is started but not awaited. The routine ends while the large phone still has its
  // second to travel, so a caller that needs it in place must wait that long itself.
  if (Iphone7Big && Ip7Pos)
    MoveTo(*Iphone7Big, Ip7Pos->transform().position(), {.time = 1s, .ease = Ease::Linear});
}

}  // namespace sg
