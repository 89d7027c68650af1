// Level 2-10's break-up: the game does not want him to say it. The first answer runs from the
// finger five times while fake answers crowd in; each later menu shrinks it and blurs the
// screen further; then it stops answering at all and each touch shakes the room, and a heart
// slips away and must be brought back; four more menus, and the faces change.
#include <cmath>

#include "core/event_hub.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/post_process.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "levels/chapter2/level2_10_resisting_parts.h"
#include "levels/chapter2/level2_10_sides.h"
#include "levels/chapter2/level2_10_split_flat.h"
#include "levels/common/menu_button_controller.h"

namespace sg {

using L210 = LevelController_210;

namespace {
const glm::vec3 kButtonHome{0, -404, 0};
// Where the first answer runs to, one touch each.
const glm::vec3 kEscapes[] = {
    {-205, -487, 0}, {517, -336, 0}, {-483, 430, 0}, {490, -159, 0}, {0, 146, 0}};
const glm::vec3 kHeartCorner{800, 380, 0};  // the upper corner on the heart's side (x mirrored)
constexpr float kHeartDrift = 150;          // canvas units per second
constexpr float kHeartHomeReach = 80;       // nearer than this it snaps home
constexpr int kShakesBeforeHeart = 5;
}  // namespace

Routine LevelController_210::BreakUpHandle() {
  // The rest of the room is closed first, so that from here on the menu is what the player can
  // touch.
  for (auto& item : items)
    if (item) item->SetCanClick(false);
  if (line) {
    line->IsCanDraw = false;
    line->BackToOriginPos();
  }
  RunBlock("MenuBlock1");
  log::Info("分手线2");
  co_await NextFrame();

  MenuButtonController* menu = MenuButtonController::instance();
  UpdateButtonPos(kButtonHome);
  if (menu) menu->SetEnableMenu(false);
  log::Info("分手线3");
  MyEventManager::StartListening("TouchOption", Listen(this, &L210::OnOptionClicked));
  for (size_t i = 0; i < std::size(kEscapes); ++i) {
    // The fakes are called before the fifth touch is awaited, and appear in a routine of their
    // own. They can therefore crowd in while the answer is still waiting to be touched.
    if (i == std::size(kEscapes) - 1) FakeOptionPopUp();
    co_await EscapeButtonHandle(kEscapes[i]);
  }

  if (menu) menu->SetEnableMenu(true);
  // Each of these calls waits for the menu already open to be answered, then opens its own and
  // returns at once. So the line after it acts while MenuBlock2 is opening: the answer goes home
  // from its last escape as that menu appears.
  co_await StartWaitForPlayerNextMenu("MenuBlock2", [this] { Extrahandle2(); });
  UpdateButtonPos(kButtonHome);
  co_await StartWaitForPlayerNextMenu("MenuBlock3", [this] { Extrahandle3(); });
  co_await StartWaitForPlayerNextMenu("MenuBlock4", [this] { Extrahandle4(); });
  co_await StartWaitForPlayerNextMenu("MenuBlock5", [this] { Extrahandle5(); });
  co_await StartWaitForPlayerNextMenu("MenuBlock6", [this] { Extrahandle6(); });

  log::Info("分手线4");
  // Takes the place of one such call: it starts with MenuBlock6 open and returns having started
  // MenuBlock7, so the faces change with that menu.
  co_await StartWaitForDragHeart();

  MyFadeIn(BoySmileCry.get(), 1);
  MyFadeOut(BoyNormal.get(), 1);
  MyFadeIn(GirlCry.get(), 1);
  MyFadeOut(GirlNormal.get(), 1);
  for (const char* block : {"MenuBlock8", "MenuBlock9", "MenuBlock10", "MenuBlock11", ""})
    co_await StartWaitForPlayerNextMenu(block, {});
  MyFadeIn(GirlSmileCry.get(), 1);
  MyFadeOut(GirlCry.get(), 1);
  co_await Wait(1.0);
  RunBlock("FailBlock");
  co_await NextFrame();
}

Routine LevelController_210::EscapeButtonHandle(glm::vec3 EscapePos) {
  // A touch during the last run is not kept: each run needs a touch of its own.
  IsOptionClicked = false;
  co_await Until([this] { return IsOptionClicked; });
  MenuButtonController* menu = MenuButtonController::instance();
  // The run starts from where the menu stands now. Without a menu both ends are the same and
  // nothing moves.
  glm::vec3 from = menu ? menu->GetMenuPosition() : EscapePos;
  ValueTo(object(), from, EscapePos, [this](glm::vec3 p) { UpdateButtonPos(p); },
          {.time = 2s, .ease = Ease::EaseOutCubic});
  // As long as the tween, so the next run begins from rest and two tweens never pull at the
  // position together.
  co_await Wait(2.0);
}

Routine LevelController_210::StartWaitForPlayerNextMenu(std::string nextblock, ExtraHandle handle) {
  IsWaitingPlayerInput = true;
  MenuBlock = nextblock;
  co_await Until([this] { return !IsWaitingPlayerInput; });
  // An empty name makes the call a wait alone: the open menu is answered, and neither the handler
  // nor a block follows.
  if (nextblock.empty()) co_return;
  // The handler goes before the block, so the new size and blur target are in place when the menu
  // opens.
  if (handle) handle();
  RunBlock(MenuBlock);
}

void LevelController_210::UpdateButtonPos(glm::vec3 position) {
  if (MenuButtonController* menu = MenuButtonController::instance())
    menu->SetMenuPosition(position);
}

void LevelController_210::Extrahandle2() {
  if (MenuButtonController* menu = MenuButtonController::instance())
    menu->SetMenuLayoutGroupEnable(true);
  // Only the target is set; StepPostValue brings the picture there gradually.
  PostValue_Target = 0.1f;
}

void LevelController_210::Shrink(float scale, float distortion) {
  if (MenuButtonController* menu = MenuButtonController::instance())
    menu->SetMenuScale({scale, scale, scale});
  PostValue_Target = distortion;
}

void LevelController_210::Extrahandle3() { Shrink(0.95f, 0.3f); }
void LevelController_210::Extrahandle4() { Shrink(0.9f, 0.5f); }
void LevelController_210::Extrahandle5() { Shrink(0.85f, 0.7f); }
void LevelController_210::Extrahandle6() { Shrink(0.8f, 1); }

// Both values go to zero together. Clearing the current one alone would let the next step climb
// back to the old target. The effect itself is rewritten on that step.
void LevelController_210::CleanMentalDirt() { PostValue = PostValue_Target = 0; }

void LevelController_210::StepPostValue() {
  float step = PostValueChangeSpeed * float(Application::Current().clock().deltaTime);
  float gap = PostValue_Target - PostValue;
  // Moves at a constant speed in either direction and lands exactly once the gap fits in one step,
  // so it never swings about the target. At speed 0.5 a frame of 0.02 s moves 0.01: from 0.3
  // towards 0.5 it reaches 0.31.
  PostValue = std::abs(gap) <= step ? PostValue_Target : PostValue + std::copysign(step, gap);
  UpdatePostValue(PostValue);
}

void LevelController_210::UpdatePostValue(float value) {
  if (!posteffect) return;
  // One value drives three effects in fixed proportion: 0.5 gives 0.5, 0.43 and 0.3.
  posteffect->chromaticAberration = value;
  posteffect->grain = 0.86f * value;
  posteffect->vignette = 0.6f * value;
}

void LevelController_210::FakeOptionPopUp() { StartRoutine(FakeOptionPopupRountine()); }

void LevelController_210::SetAllFakeOptionFade() { StartRoutine(FakeOptionFadeOutRountine()); }

// A fake answer already faded and gone is skipped. By index: the list is read across the waits.
Routine LevelController_210::FakeOptionPopupRountine() {
  for (size_t i = 0; i < FakeOptions.size(); ++i) {
    if (Object* fake = FakeOptions[i].get()) fake->SetActive(true);
    co_await Wait(0.2);
  }
}

Routine LevelController_210::FakeOptionFadeOutRountine() {
  for (size_t i = 0; i < FakeOptions.size(); ++i) {
    if (Object* fake = FakeOptions[i].get())
      if (auto* anim = fake->Get<Animator>()) anim->SetBool("IsFade", true);
    co_await Wait(0.2);
  }
}

Routine LevelController_210::StartWaitForDragHeart() {
  MenuButtonController* menu = MenuButtonController::instance();
  if (menu) menu->SetEnableMenu(false);
  IsOptionClicked = false;
  for (int left = kShakesBeforeHeart; left > 0;) {
    if (IsOptionClicked) {
      MyEventManager::TriggerEvent("CameraShake");
      // Lowered at once so that one touch makes one shake; touches within the same frame count as
      // one.
      IsOptionClicked = false;
      --left;
      continue;  // the count may end in this frame
    }
    co_await EndOfFrame();
  }
  // These two flags let updateHeart begin the drift. Dragging is still off, which also keeps the
  // heart from snapping home while it has barely left.
  IsHeartOnPosition = false;
  IsHeartMoving = true;
  CanvasGroup* group = HeartContainer ? HeartContainer->Get<CanvasGroup>() : nullptr;
  if (group) {
    while (group->alpha < 1) {
      co_await EndOfFrame();
      // One unit of alpha a second, capped at 1 so that the loop ends on full opacity.
      group->alpha = std::min(1.0f, group->alpha + float(Application::Current().clock().deltaTime));
    }
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  // Allowed only now, as it also turns on the snap home. In a one-second fade from alpha 0 the
  // heart can drift 150 units, well beyond the 80 at which it would snap back.
  IsCanDragHeart = true;
  // Raised by updateHeart when the heart comes home, so that method has to keep running during
  // this wait.
  co_await Until([this] { return IsHeartOnPosition; });
  IsCanDragHeart = false;
  if (group) {
    group->interactable = false;
    group->blocksRaycasts = false;
    group->alpha = 0;
  }
  if (menu) menu->SetEnableMenu(true);
  RunBlock("MenuCalBack6");
  IsWaitingPlayerInput = true;
  co_await Until([this] { return !IsWaitingPlayerInput; });
  RunBlock("MenuBlock7");
}

void LevelController_210::updateHeart() {
  if (IsHeartOnPosition || !IsHeartMoving || !Heart) return;
  glm::vec3 at = CanvasLocalPosition(*Heart);
  // The reach is strict: 79 units away it goes home, at 80 it drifts on. Placing it exactly at the
  // origin and lowering both flags stops the drift for good.
  if (IsCanDragHeart && glm::distance(at, HeartOriginPos) < kHeartHomeReach) {
    SetCanvasLocalPosition(*Heart, HeartOriginPos);
    IsHeartMoving = IsCanDragHeart = false;
    IsHeartOnPosition = true;
    return;
  }
  // The corner is chosen afresh each frame from the side the heart is on, so dragging it across
  // the middle sends it to the other one. At exactly x = 0 it takes the left.
  glm::vec3 corner = at.x > 0 ? kHeartCorner : glm::vec3(-kHeartCorner.x, kHeartCorner.y, 0);
  float step = kHeartDrift * float(Application::Current().clock().deltaTime);
  glm::vec3 way = corner - at;
  float left = glm::length(way);
  // A frame of 0.02 s moves it 3 units. Landing on the corner when it is within one step prevents
  // overshoot and also a division by zero once the heart rests there.
  SetCanvasLocalPosition(*Heart, left <= step ? corner : at + way / left * step);
}

}  // namespace sg
