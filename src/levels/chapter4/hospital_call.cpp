/*
 * Tells the level as one long timed routine, MainHandle, with a single point that waits on the
 * player. RingHandle and TouchUpdate run beside it and talk to it through three flags: IsRinging
 * keeps the vibration going, IsCanTouch opens the phone to touches, and IsTouched lets the story
 * move on. After that, fixed durations alone keep the sounds, the camera's run, the white flash
 * and the change of set in step, so they depend on one another.
 */
#include "levels/chapter4/hospital_call.h"

#include "core/game_controller.h"
#include "core/music.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_text.h"

namespace sg {

namespace {

// The camera sways by at most a degree each way: the look-around here is only a breath.
constexpr LookNumbers kSway{30, 30, 45, 45};
constexpr float kTouchReach = 100;  // how far along the touch's ray the phone may lie

void PlayState(Object* obj, const char* state) {
  if (Animator* animator = obj ? obj->Get<Animator>() : nullptr) animator->Play(state);
}

double Now() { return Application::Current().clock().time; }

}  // namespace

using L = LevelCtrl4_6;

void L::Describe(Schema<L>& s) {
  s.Base<Chapter4Level>();
  s.Field("Phone", &L::Phone);
  s.Field("PhoneBlack", &L::PhoneBlack);
  s.Field("threeDObj", &L::threeDObj);
  s.Field("PhoneBubble", &L::PhoneBubble);
  s.Field("DadBubble", &L::DadBubble);
  s.Field("CameraObj", &L::CameraObj);
  s.Field("Dad", &L::Dad);
  s.Field("SE_Breath", &L::SE_Breath);
  s.Field("SE_Door", &L::SE_Door);
  s.Field("SE_Step", &L::SE_Step);
  s.Field("BGM", &L::BGM);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    if (!l.AllWhiteUI || !l.AllWhiteUI->Get<CanvasGroup>())
      r.Fail(at, "AllWhiteUI, the flash at the ward's door, fades by its CanvasGroup");
    for (const Ref<Object>* bubble : {&l.PhoneBubble, &l.DadBubble})
      if (!*bubble || !(*bubble)->Get<CanvasGroup>() || !(*bubble)->GetInChildren<UIText>(true))
        r.Fail(at, "the call's and the father's bubbles need a CanvasGroup and a text");
    if (!l.Phone || !l.Phone->Get<Animator>())
      r.Fail(at, "Phone rings by its Animator (a state \"idle\" once answered), and has none");
    // TouchUpdate knows the phone by the name of the object holding the collider, so either Phone
    // itself or the child found here must be called "phone".
    Object* touched = nullptr;
    if (l.Phone) touched = l.Phone->name() == "phone" ? l.Phone.get() : l.Phone->Find("phone");
    if (!touched || !touched->Get<Collider3D>())
      r.Fail(at, "nothing can answer the call: Phone needs a solid collider named \"phone\"");
    if (!l.CameraObj || !l.Dad || !l.threeDObj)
      r.Fail(at, "the run needs CameraObj, the ward Dad and the flat threeDObj");
    if (!l.BGM) r.Fail(at, "BGM, the band's spring tune at the bedside, is missing");
  });
}

// ---- Start and the frame

void L::SpecialStart() {
  look = kSway;
  // Whatever the entry screen found, the gyroscope is asked for here: a phone that has one sways
  // the camera at the bedside, one without simply does not. There is never a turn button.
  Application::Current().input().gyroEnabled = true;
  auto& gc = GameController::instance();
  gc.SetChapter4MaxLevel(6);
  // Progress is written on entry, so quitting midway does not lose the fact that this level was
  // reached.
  gc.SaveDataToDisk();
}

void L::LevelUpdate() {
  UpdateCamera();
  TouchUpdate();
}

void L::TouchUpdate() {
  Input& input = Application::Current().input();
  if (!IsCanTouch || input.touchCount() == 0) return;
  for (const Touch& touch : input.touches()) {
    // A finger already resting on the phone when touches open does not count; it has to come down
    // anew.
    if (touch.phase != TouchPhase::Began) continue;
    if (UIRaycast(touch.position)) {
      log::Info("当前触摸在UI上");
      continue;
    }
    log::Info("当前没有触摸在UI上");
    Camera* camera = Camera::main();
    if (!camera) continue;
    Ray ray = camera->ScreenPointToRay(touch.position);
    // Colliders are all tried and none hides another, so the phone answers even behind a nearer
    // one. A negative distance is a miss, and a hit at exactly 100 still counts.
    for (Collider3D* c : Collider3D::All()) {
      float distance = c->RayDistance(ray);
      if (distance >= 0 && distance <= kTouchReach && c->object().name() == "phone")
        IsTouched = true;
    }
  }
}

// ---- The call

Routine L::RingHandle() {
  // Starting from 0 makes the first buzz immediate once the clock has passed one second. After a
  // buzz at 12.0, the next comes on the first frame later than 13.0.
  double lastBuzz = 0;
  while (IsRinging) {
    if (Now() - lastBuzz > 1) {
      lastBuzz = Now();
      Application::Current().host().Vibrate();
    }
    co_await NextFrame();
  }
}

Routine L::PhoneTalk(std::string str) {
  Object* bubble = PhoneBubble.get();
  if (!bubble) co_return;
  if (auto* text = bubble->GetInChildren<UIText>(true)) text->text = str;
  // Shown at once, not faded in; with the 4 s hold, the 0.25 s fade and the 0.3 s gap, a line
  // takes about 4.55 s.
  UIGroupAlphaUpdate(bubble, 1);
  PlayState(bubble, "TalkBubble");
  co_await Wait(4.0);
  co_await UIGroupFadeTo(bubble, 0, 0.25f);
  co_await Wait(0.3);
}

Routine L::DadTalk(std::string str) { return Talk(DadBubble.get(), std::move(str)); }

Routine L::MainHandle() {
  StartRoutine(AllBlackFadeTo(0, 1));
  co_await Wait(1.5);
  mGyroRotationX = mGyroRotationY = 0;  // the camera stays still until the ward
  co_await Wait(1.5);
  StartRoutine(TextUIFadeTo(0, 1));
  // Must be true before RingHandle starts, whose loop would otherwise end on its first test.
  IsRinging = true;
  StartRoutine(RingHandle());
  co_await Wait(2.0);
  IsCanTouch = true;
  while (!IsTouched) co_await NextFrame();

  IsRinging = false;
  PlayState(Phone.get(), "idle");
  co_await PhoneTalk("你爸进医院了！");

  // The run.
  Camera* camera = Camera::main();
  if (Phone) MoveBy(*Phone, {0, -30, 0}, {.time = 1s, .ease = Ease::Linear});
  if (CameraObj) {
    glm::vec3 at = CameraObj->transform().position();
    MoveTo(*CameraObj, {at.x, at.y, 299}, {.time = 12s, .ease = Ease::Linear});
  }
  StartRoutine(FadeOutSprite(PhoneBlack.get(), 0.5f));
  if (SE_Breath) SE_Breath->Play();
  if (SE_Step) SE_Step->Play();
  if (camera) PlayState(&camera->object(), "Camera");
  // From the tween's start, 9 s here, 2.5 s of whitening and 2.5 s behind the door make 14 s, past
  // its 12 s. Much shorter waits would let the tween overwrite the position reset below.
  co_await Wait(9.0);

  // The ward's door, into white.
  co_await UIGroupFadeTo(AllWhiteUI.get(), 1, 2.5f);
  if (SE_Door) SE_Door->PlayOneShot(SE_Door->clip);
  if (SE_Step) SE_Step->Stop();
  StartRoutine(FadeMusic(SE_Breath.get(), 0, 10));
  co_await Wait(2.5);
  // The sets change places under full white, so the swap is not seen.
  if (Dad) Dad->SetActive(true);
  if (threeDObj) threeDObj->SetActive(false);
  if (camera) PlayState(&camera->object(), "idle");
  if (CameraObj) CameraObj->transform().SetPosition({0, 0, 0});  // its run ended at 12 s
  co_await UIGroupFadeTo(AllWhiteUI.get(), 0, 2);

  // His father, sitting up in bed.
  IsMoveByGyro = true;
  MyMusicManager::instance().PlayMusicDontCheck(BGM, true, 3, 0);
  co_await DadTalk("瞧把你吓得");
  co_await DadTalk("放心吧");
  co_await DadTalk("你爹结实着呢");
  co_await Wait(1.0);
  co_await AllBlackFadeTo(1, 1);
  co_await Wait(2.0);
  // Tells the menu's PhotoHandle to skip fading out its interface; that routine clears the flag
  // when it ends.
  GameController::instance().IsToLevel47Direct = true;
  Application::Current().LoadScene("level4-7");
}

}  // namespace sg
