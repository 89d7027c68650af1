#include "levels/chapter3/gift_box_lock.h"

#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace sg {

void DialController::Describe(Schema<DialController>& s) {
  s.Field("Numbers", &DialController::Numbers);
  s.Field("IsCanMove", &DialController::IsCanMove);
  s.Field("YSpacePerDial", &DialController::YSpacePerDial);
  s.Operation("OnMoveDone", &DialController::OnMoveDone);
  s.Operation("NextNum", &DialController::NextNum);
  s.Check([](const DialController& d, const Value& at, Resolver& r) {
    const Value& where = at.Has("Numbers") ? at["Numbers"] : at;
    if (!d.Numbers) r.Fail(where, "Numbers is missing: the wheel has no strip of digits to turn");
    if (d.YSpacePerDial <= 0)
      r.Fail(at.Has("YSpacePerDial") ? at["YSpacePerDial"] : at,
             "YSpacePerDial must be above 0: the digits are stacked upward on the strip");
  });
}

glm::vec3 DialController::PositionOf(int v) const {
  return NumberOriginalPos + glm::vec3(0, 1, 0) * (float(v) * YSpacePerDial);
}

void DialController::Init() {
  if (Inited || !Numbers) return;
  NumberOriginalPos = Numbers->transform().position();
  Inited = true;
}

void DialController::InitNumber(int num) {
  Init();
  if (Numbers) {
    StopTweens(*Numbers, TweenKind::Move);  // a slide left running would carry the strip on
    Numbers->transform().SetPosition(PositionOf(num));
  }
  value = num;
  IsMoving = false;
}

void DialController::OnMouseDown() {
  if (!IsMoving && IsCanMove) NextNum();
}

void DialController::NextNum() {
  if (!Numbers) return;
  Init();
  MySEController::instance().PlaySE(AudioKey::Level31_NumberRotate);
  IsMoving = true;
  value += 1;
  MoveTo(*Numbers, PositionOf(value),
         {.time = Seconds(0.2),
          .ease = Ease::EaseInOutCubic,
          .onComplete = "OnMoveDone",
          .onCompleteTarget = Ref<Object>(&object())});
}

void DialController::OnMoveDone() {
  IsMoving = false;
  if (value == 10) {
    value = 0;
    if (Numbers) Numbers->transform().SetPosition(NumberOriginalPos);  // the same 0 again
  }
}

void DialMainController::Describe(Schema<DialMainController>& s) {
  s.Field("dials", &DialMainController::dials);
  s.Operation("InitAllDials", &DialMainController::InitAllDials);
  s.Operation("SetDialsCanMove", &DialMainController::SetDialsCanMove);
  // Both living rooms open with the same nine-digit code, and the stored reading keeps one
  // digit per wheel: another count of wheels could never show or match it.
  s.Check([](const DialMainController& d, const Value& at, Resolver& r) {
    const Value& where = at.Has("dials") ? at["dials"] : at;
    if (d.dials.size() != 9)
      r.Fail(where, "the lock needs nine wheels for its nine-digit code, not " +
                        std::to_string(d.dials.size()));
    for (size_t i = 0; i < d.dials.size(); ++i)
      if (!d.dials[i]) r.Fail(where, "wheel " + std::to_string(i) + " names no DialController");
  });
}

void DialMainController::InitAllDials(const std::string& Num) {
  for (size_t i = 0; i < dials.size(); ++i) {
    if (!dials[i]) continue;
    // A short or damaged reading leaves the rest of the wheels at 0.
    char c = i < Num.size() ? Num[i] : '0';
    dials[i]->InitNumber(c >= '0' && c <= '9' ? c - '0' : 0);
  }
}

void DialMainController::SetDialsCanMove(bool state) {
  for (auto& d : dials)
    if (d) d->IsCanMove = state;
}

std::string DialMainController::Reading() const {
  std::string reading;
  for (const auto& d : dials) reading += char('0' + (d ? d->digit() : 0));
  return reading;
}

bool DialMainController::IsMatchNum(const std::string& Num) {
  auto& gc = GameController::instance();
  log::Info(gc.PassWordNow);
  // A wheel sliding past 9 is stored as the 0 it is heading for, so the reading keeps one digit
  // per wheel even if the box is closed mid-turn; it matches only once the slide has ended.
  gc.PassWordNow = Reading();
  for (const auto& d : dials)
    if (d && d->value == 10) return false;
  return gc.PassWordNow == Num;
}

}  // namespace sg
