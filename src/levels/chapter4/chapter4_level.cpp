/*
 * Runs what the chapter's scenes share, from the first black cover to the load of the next scene.
 * Start registers the button events, lets the level set itself up and then launches its main
 * routine, while Update feeds gyroscope rates into two running sums that aim the camera.
 * IsMoveByGyro decides who owns the camera: the look-around while it is true, the turn routine
 * while it is false. Tilt and on-screen button meet in UpdateCamera, which starts the turn. The
 * fades are routines that step a group's alpha, a tint or a volume once per frame.
 */
#include "levels/chapter4/chapter4_level.h"

#include <algorithm>
#include <cmath>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/game_stage.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "levels/common/colour_fade.h"

namespace sg {

namespace {

// Returns the target itself, not a sum close to it, once the rest is within the step: 0.98 towards
// 1 by 0.05 gives exactly 1. GroupFade's loop compares for equality and relies on this.
float MoveTowards(float current, float target, float maxDelta) {
  if (!(maxDelta < std::fabs(target - current))) return target;  // also an endless step
  return current + (target > current ? maxDelta : -maxDelta);
}

// A fade of `time` seconds moves this far in one frame; no time at all is one step.
float FadeStep(float time) {
  float dt = float(Application::Current().clock().deltaTime);
  // An infinite step makes MoveTowards jump to its target at once, so a fade of no time needs no
  // case of its own.
  return time > 0 ? dt / time : INFINITY;
}

// The share of `time` gone since the clock read `since`, capped at 1. A time of zero or less
// counts as finished, which also avoids dividing by it.
float Elapsed01(double since, float time) {
  if (time <= 0) return 1;
  return std::min(1.0f, float(Application::Current().clock().time - since) / time);
}

const glm::vec4 kOpaqueWhite{1, 1, 1, 1}, kClearWhite{1, 1, 1, 0};

}  // namespace

// With the default numbers a yaw sum of 12 gives 2 degrees, and 30 or anything above gives 5. The
// result swaps the argument order: pitch comes first because it is the rotation about x.
glm::vec2 LookAngles(float yawSum, float pitchSum, const LookNumbers& n) {
  auto held = [](float sum, float threshold, float divisor) {
    if (sum > threshold) return threshold / divisor;
    if (sum < -threshold) return -threshold / divisor;
    return sum / divisor;
  };
  return {held(pitchSum, n.pitchThreshold, n.pitchDivisor),
          held(yawSum, n.yawThreshold, n.yawDivisor)};
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  // The angle between them, measured by the half-angle's sine and cosine, which stays exact
  // near zero where an arc cosine of the dot product does not: a nearly finished turn never
  // hangs on a remainder its step cannot close.
  glm::dquat a(from), b(to);
  if (glm::dot(a, b) < 0) b = -b;  // the same rotation the short way round
  glm::dquat d = glm::conjugate(a) * b;
  double angle = glm::degrees(2 * std::atan2(glm::length(glm::dvec3(d.x, d.y, d.z)), d.w));
  constexpr double kSameRotation = 1e-4;  // degrees
  // The small floor lets a pair that is already the same rotation finish even when the step is
  // zero. Past this line the angle is above zero, so the division below is sound.
  if (angle <= std::max(double(maxDegrees), kSameRotation)) return to;
  // A frame of no length leaves the turn where it stands.
  if (maxDegrees <= 0) return from;
  // The slerp takes the share of the remaining angle: a step of 0.6 degrees with 60 left moves by
  // 0.01 of the way.
  return glm::quat(glm::slerp(a, b, double(maxDegrees) / angle));
}

void Chapter4Level::Describe(Schema<Chapter4Level>& s) {
  using L = Chapter4Level;
  s.Field("AllBlackUI", &L::AllBlackUI);
  s.Field("AllWhiteUI", &L::AllWhiteUI);
  s.Field("TextUI", &L::TextUI);
  s.Field("OptionUi", &L::OptionUi);
  s.Field("cameraPos2", &L::cameraPos2);
  s.Operation("UpdateGyroPos", &L::UpdateGyroPos);
  s.Operation("OnButtonTurn", &L::OnButtonTurn);
  s.Operation("OnOptionButton", &L::OnOptionButton);
  s.Operation("OnCloseOptionButton", &L::OnCloseOptionButton);
  s.Operation("OnButtonBackToTitle", &L::OnButtonBackToTitle);
  s.Operation("AllBlackFadeIn", &L::AllBlackFadeIn);
  s.Operation("AllBlackFadeOut", &L::AllBlackFadeOut);
  s.Operation("TextUIFadeIn", &L::TextUIFadeIn);
  s.Operation("TextUIFadeOut", &L::TextUIFadeOut);
  s.Operation("UIGroupFadeTo", &L::UIGroupFadeTo);
  s.Operation("UIGroupAlphaUpdate", &L::UIGroupAlphaUpdate);
  s.Operation("FadeInSprite", &L::FadeInSprite);
  s.Operation("FadeOutSprite", &L::FadeOutSprite);
  s.Operation("SpriteSetNoColor", &L::SpriteSetNoColor);
  s.Operation("MeshSetTrans", &L::MeshSetTrans);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    if (!l.AllBlackUI) r.Fail(at, "a chapter-4 scene needs AllBlackUI, the cover it opens from");
    if (l.AllBlackUI && !l.AllBlackUI->Get<CanvasGroup>())
      r.Fail(at, "AllBlackUI fades by its CanvasGroup, and has none");
    // The title card is optional: without one, its fade ends at once in GroupFade.
    if (l.TextUI && !l.TextUI->Get<CanvasGroup>())
      r.Fail(at, "TextUI fades by its CanvasGroup, and has none");
  });
}

// ---- Start-up and the frame

void Chapter4Level::Start() {
  Host& host = Application::Current().host();
  if (host.orientation() != Orientation::Portrait) host.SetOrientation(Orientation::Portrait);
  // The scene before left under the run's black cover; the level's own black takes over at once.
  GameStage::instance().Fade(false, 0, {0, 0, 0, 1});
  // The order matters: the level's own set-up in SpecialStart comes before its main routine is
  // started, so the routine can use what was set up.
  defaultStart();
  SpecialStart();
  StartRoutine(MainHandle());
}

void Chapter4Level::defaultStart() {
  MyEventManager::StartListening("OptionButton", Listen(this, &Chapter4Level::OnOptionButton));
  MyEventManager::StartListening("Button_BackToTitle",
                                 Listen(this, &Chapter4Level::OnButtonBackToTitle));
  MyEventManager::StartListening("Button_CloseOptionUI",
                                 Listen(this, &Chapter4Level::OnCloseOptionButton));
  if (LooksAround()) gyroInit();
}

void Chapter4Level::gyroInit() {
  // With a gyroscope the turn comes from tilting alone, so the on-screen buttons are neither
  // looked up nor listened to.
  if (GameController::instance().isGyro) {
    // The hosts read the rate every frame; there is no slower interval to ask for.
    Application::Current().input().gyroEnabled = true;
    return;
  }
  Object* canvas = Application::Current().Find("TurnCanvas");
  TurnHelper = Ref<Object>(canvas);
  if (!canvas) {
    log::Error("TurnCanvas 不在场景中：没有陀螺仪就转不过去");
    return;
  }
  // Either button may be absent from the canvas, which is why their uses test the references
  // first.
  TurnUpButton = Ref<Object>(canvas->Find("TurnUp"));
  TurnRightButton = Ref<Object>(canvas->Find("TurnRight"));
  MyEventManager::StartListening("TurnUp", Listen(this, &Chapter4Level::OnButtonTurn));
  MyEventManager::StartListening("TurnRight", Listen(this, &Chapter4Level::OnButtonTurn));
}

void Chapter4Level::Update() {
  if (LooksAround()) UpdateCamera();
  LevelUpdate();
}

// A level with more to tell overrides this and awaits Opening first.
Routine Chapter4Level::MainHandle() { co_await Opening(); }

Routine Chapter4Level::Opening() {
  // Started, not awaited: the one-second fade runs inside the 1.5 seconds waited below, leaving
  // half a second of clear view before the player gets control.
  StartRoutine(AllBlackFadeTo(0, 1));
  co_await Wait(1.5);
  // The look-around starts from zero sums, so the camera begins close to straight ahead.
  mGyroRotationX = mGyroRotationY = 0;
  IsMoveByGyro = true;
  EnableInput();
  co_await Wait(1.5);
  // The title card begins to go three seconds in, and Opening ends without waiting for it, so the
  // level's next steps overlap this fade.
  StartRoutine(TextUIFadeTo(0, 1));
}

// Saving comes first, so the results are written before the scene is replaced. The load follows
// about three seconds later, two of fade and one of black. `next` is taken by value because the
// routine outlives the call that starts it.
Routine Chapter4Level::LevelEnd(std::string next) {
  GameController::instance().SaveDataToDisk();
  co_await AllBlackFadeTo(1, 2);
  co_await Wait(1.0);
  Application::Current().LoadScene(next);
}

// ---- Looking around and turning

Transform* Chapter4Level::CameraTransform() const {
  Camera* camera = Camera::main();
  return camera ? &camera->transform() : nullptr;
}

void Chapter4Level::UpdateCamera() {
  if (!IsMoveByGyro) return;
  glm::vec3 rate = Application::Current().input().gyroRotationRate();
  // The sums keep growing past the thresholds although the angles are held. At a yaw sum of 50
  // with a threshold of 30, the player must tilt back by 20 before the camera moves again.
  mGyroRotationX -= rate.y;
  mGyroRotationY -= rate.x;
  Transform* camera = CameraTransform();
  if (IsCanTurn &&
      (mGyroRotationX - mGyroRotationX_TurnBase > look.turnThreshold || isTurnButtonOn)) {
    // Clearing this hands the camera to the turn routine and stops this method from starting a
    // second turn while the first runs.
    IsMoveByGyro = false;
    isTurnButtonOn = false;
    OnTurnBegins();
    // Read after OnTurnBegins, so the turn starts from the rotation the camera has once the
    // level's own steps are done.
    glm::quat from = camera ? camera->rotation() : glm::quat(1, 0, 0, 0);
    StartRoutine(StageTurn(from, glm::quat(glm::radians(cameraPos2))));
    return;
  }
  glm::vec2 angles = LookAngles(mGyroRotationX, mGyroRotationY, look);
  if (camera) camera->SetEulerAngles({angles.x, angles.y, 0});
}

void Chapter4Level::SetCanTurn(bool on) {
  IsCanTurn = on;
  // If turning is allowed at a yaw sum of 25 and the threshold is 60, the turn fires once the sum
  // passes 85, so earlier tilting does not count.
  if (on) mGyroRotationX_TurnBase = mGyroRotationX;
  if (GameController::instance().isGyro) return;
  if (Object* button = TurnButton()) button->SetActive(on);
}

// Only leaves a request, which UpdateCamera takes up on its next pass with the look-around on.
// Both buttons go, whichever was pressed.
void Chapter4Level::OnButtonTurn() {
  if (!IsCanTurn) return;
  isTurnButtonOn = true;
  if (TurnRightButton) TurnRightButton->SetActive(false);
  if (TurnUpButton) TurnUpButton->SetActive(false);
}

// Steps its own copy of the rotation instead of reading the camera back, so the comparison with
// `to` can be exact. A 65-degree turn at 30 degrees per second takes a little over two seconds.
Routine Chapter4Level::TurnCameraTo(glm::quat from, glm::quat to) {
  glm::quat current = from;
  while (current != to) {
    current = RotateTowards(current, to,
                            look.turnSpeed * float(Application::Current().clock().deltaTime));
    co_await EndOfFrame();
    // Looked up again after each wait, since the main camera may have changed or gone in the
    // meantime.
    if (Transform* camera = CameraTransform()) camera->SetRotation(current);
  }
}

Routine Chapter4Level::RotateCameraToPos(glm::quat from, glm::quat to) {
  co_await TurnCameraTo(from, to);
  co_await Facing();
  // A level that does not turn back leaves IsMoveByGyro false, so the camera stays on the second
  // view.
  if (!TurnsBack()) co_return;
  // The way back ends at the identity rotation, not at `from`, because that is what the
  // look-around shows for zero sums.
  co_await TurnCameraTo(to, glm::quat(1, 0, 0, 0));
  // No wait stands between this and the resets below, so UpdateCamera cannot run with the yaw sum
  // from before the turn.
  IsMoveByGyro = true;
  if (!GameController::instance().isGyro)
    if (Object* button = TurnButton()) button->SetActive(true);
  mGyroRotationX = 0;
  mGyroRotationX_TurnBase = 0;
  OnTurnedBack();
}

// Ends at once by default, so the camera turns straight back.
Routine Chapter4Level::Facing() { co_return; }

void Chapter4Level::UpdateGyroPos() { mGyroRotationX = mGyroRotationY = 0; }

// ---- The option panel

void Chapter4Level::OnOptionButton() {
  // Ignoring a repeated event keeps IsGaming in step with the panel: it changes only when the
  // panel really opens or closes.
  if (!OptionUi || OptionUi->activeSelf()) return;
  OptionUi->SetActive(true);
  IsGaming = false;
}

void Chapter4Level::OnCloseOptionButton() {
  if (!OptionUi || !OptionUi->activeSelf()) return;
  OptionUi->SetActive(false);
  IsGaming = true;
}

void Chapter4Level::OnButtonBackToTitle() { Application::Current().LoadScene("Title"); }

// ---- Talk bubbles

Routine Chapter4Level::Talk(Object* bubble, std::string str) {
  if (!bubble) co_return;
  if (auto* text = bubble->GetInChildren<UIText>(true)) text->text = str;
  co_await UIGroupFadeTo(bubble, 1, 0.25f);
  co_await Wait(3.0);
  co_await UIGroupFadeTo(bubble, 0, 0.25f);
  co_await Wait(0.3);
}

// ---- Fades

Routine Chapter4Level::GroupFade(Object* obj, float targetalpha, float time, bool manageInput) {
  CanvasGroup* group = obj ? obj->Get<CanvasGroup>() : nullptr;
  if (!group) co_return;
  // The group may be destroyed during a wait; the reference is tested after each one and ends the
  // fade.
  Ref<CanvasGroup> held(group);
  if (manageInput && targetalpha == 0) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  while (held && held->alpha != targetalpha) {
    held->alpha = MoveTowards(held->alpha, targetalpha, FadeStep(time));
    co_await EndOfFrame();
  }
  if (held && manageInput && targetalpha == 1) {
    held->interactable = true;
    held->blocksRaycasts = true;
  }
}

Routine Chapter4Level::UIGroupFadeTo(Object* obj, float targetalpha, float time) {
  return GroupFade(obj, targetalpha, time, fadesManageInput);
}
// The covers and the title card pass false, so their fades leave touches unchanged even in a level
// that sets fadesManageInput.
Routine Chapter4Level::AllBlackFadeTo(float targetalpha, float time) {
  return GroupFade(AllBlackUI.get(), targetalpha, time, false);
}
Routine Chapter4Level::AllWhiteFadeTo(float targetalpha, float time) {
  return GroupFade(AllWhiteUI.get(), targetalpha, time, false);
}
Routine Chapter4Level::TextUIFadeTo(float targetalpha, float time) {
  return GroupFade(TextUI.get(), targetalpha, time, false);
}
// These start a fade and return at once, which lets them serve as named operations.
void Chapter4Level::AllBlackFadeIn() { StartRoutine(AllBlackFadeTo(1, 1)); }
void Chapter4Level::AllBlackFadeOut() { StartRoutine(AllBlackFadeTo(0, 1)); }
void Chapter4Level::TextUIFadeIn() { StartRoutine(TextUIFadeTo(1, 1)); }
void Chapter4Level::TextUIFadeOut() { StartRoutine(TextUIFadeTo(0, 1)); }

void Chapter4Level::UIGroupAlphaUpdate(Object* obj, float alpha) {
  if (CanvasGroup* group = obj ? obj->Get<CanvasGroup>() : nullptr) group->alpha = alpha;
}

Routine Chapter4Level::FadeInSprite(Object* obj, float time) {
  // The wait has the same length as the fade, so a routine awaiting this one resumes when `time`
  // has passed.
  FadeColour(obj, kOpaqueWhite, time);
  co_await Wait(double(time));
}
Routine Chapter4Level::FadeOutSprite(Object* obj, float time) {
  FadeColour(obj, kClearWhite, time);
  co_await Wait(double(time));
}
void Chapter4Level::SpriteSetNoColor(Object* obj) {
  if (!obj) return;
  for (Tintable* t : obj->GetAllInChildren<Tintable>(true)) t->SetTint(kClearWhite);
}

// A mesh text's colour, or a mesh's opacity alone, moved linearly from where it stands.
Routine Chapter4Level::TintFade(Object* obj, glm::vec4 target, float time, bool alphaOnly) {
  Tintable* tint = obj ? obj->Get<Tintable>() : nullptr;
  if (!tint) co_return;
  Ref<Object> held(obj);
  glm::vec4 start = tint->tint();
  // The object's own colour replaces the target's, so MeshFadeIn and MeshFadeOut can pass white
  // without whitening the mesh.
  if (alphaOnly) target = glm::vec4(glm::vec3(start), target.a);
  double since = Application::Current().clock().time;
  for (;;) {
    glm::vec4 now = glm::mix(start, target, Elapsed01(since, time));
    tint->SetTint(now);
    if (now == target) co_return;
    co_await NextFrame();
    // The tint pointer is used again only while its object still exists.
    if (!held) co_return;
  }
}

Routine Chapter4Level::TextMeshFadeIn(Object* obj, float time) {
  return TintFade(obj, kOpaqueWhite, time, false);
}
Routine Chapter4Level::TextMeshFadeOut(Object* obj, float time) {
  return TintFade(obj, kClearWhite, time, false);
}
Routine Chapter4Level::MeshFadeIn(Object* obj, float time) {
  return TintFade(obj, kOpaqueWhite, time, true);
}
Routine Chapter4Level::MeshFadeOut(Object* obj, float time) {
  return TintFade(obj, kClearWhite, time, true);
}
// Sets the opacity at once and keeps the colour, so a later MeshFadeIn brings the mesh back in its
// own colour.
void Chapter4Level::MeshSetTrans(Object* obj, float trans) {
  Tintable* tint = obj ? obj->Get<Tintable>() : nullptr;
  if (!tint) return;
  glm::vec4 c = tint->tint();
  tint->SetTint({c.r, c.g, c.b, trans});
}

// Going from 0.8 to 0 over one second, the volume is 0.6 after a quarter of it. The fade simply
// ends if the source disappears on the way.
Routine Chapter4Level::FadeMusic(AudioSource* music, float targetVolume, float time) {
  if (!music) co_return;
  Ref<AudioSource> held(music);
  float start = music->volume;
  double since = Application::Current().clock().time;
  while (held) {
    // The last step lands on the target itself: start + (target - start) * 1 need not equal the
    // target in floats, and a fade waiting for equality would never end.
    float done = Elapsed01(since, time);
    held->volume = done >= 1 ? targetVolume : start + (targetVolume - start) * done;
    if (done >= 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace sg
