#include "levels/chapter4/volume_lesson.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "levels/common/colour_fade.h"

namespace sg {

namespace {

const glm::vec4 kOpaqueWhite{1, 1, 1, 1}, kClearWhite{1, 1, 1, 0};
// The text's opacity changes by this much a second while a new line comes up.
constexpr float kLineFadeSpeed = 3;
constexpr double kMotherPressStep = 0.5;  // each pose while she copies a key press
constexpr double kAskEvery = 15;          // seconds between her repeated questions

double Now() { return Application::Current().clock().time; }

UIText* TextOf(Object* o) { return o ? o->Get<UIText>() : nullptr; }

float MoveTowards(float current, float target, float maxDelta) {
  if (!(maxDelta < std::abs(target - current))) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

std::string CodeDisplay(const std::string& line, size_t cursor) {
  if (cursor >= line.size()) return "<color=#929ab3ff>" + line + "</color>";
  return "<color=#929ab3ff>" + line.substr(0, cursor) + "</color><color=white>" +
         line.substr(cursor) + "</color>";
}

LevelCtrl4_4::LevelCtrl4_4() { cameraPos2 = {0, 43, 0}; }

void LevelCtrl4_4::Describe(Schema<LevelCtrl4_4>& s) {
  using L = LevelCtrl4_4;
  s.Base<Chapter4Level>();
  s.Field("LeftMyTalkBubble", &L::LeftMyTalkBubble);
  s.Field("LeftNpcTalkBubble", &L::LeftNpcTalkBubble);
  s.Field("RightMyTalkBubble", &L::RightMyTalkBubble);
  s.Field("RightNpcTalkBubble", &L::RightNpcTalkBubble);
  s.Field("QuestionOptions", &L::QuestionOptions);
  s.Field("QuestionOptionsCanvas", &L::QuestionOptionsCanvas);
  s.Field("Mark_Wrong", &L::Mark_Wrong);
  s.Field("CodeObj", &L::CodeObj);
  s.Field("RequireObj", &L::RequireObj);
  s.Field("AllDoneTextObj", &L::AllDoneTextObj);
  s.Field("TimeCage", &L::TimeCage);
  s.Field("codes", &L::codes);
  s.Field("Mother1", &L::Mother1);
  s.Field("Mother2", &L::Mother2);
  s.Field("Mother3_1", &L::Mother3_1);
  s.Field("Mother3_2", &L::Mother3_2);
  s.Field("EarPhone", &L::EarPhone);
  s.Field("EarPhoneMusic", &L::EarPhoneMusic);
  s.Field("TypingSE", &L::TypingSE);
  s.Field("NoSE", &L::NoSE);
  s.Operation("OnChooseButton", &L::OnChooseButton);
  s.Operation("UpdateNeedNum", &L::UpdateNeedNum);
  s.Operation("NeedMinusOne", &L::NeedMinusOne);
  s.Operation("SetMotherState", &L::SetMotherState);
  s.Operation("ShowCode", &L::ShowCode);
  s.Operation("WaitForPlayerType", &L::WaitForPlayerType);
  s.Operation("NextLevel", &L::NextLevel);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    // A key types the decimal text of its index, so only digits can ever be matched; and the
    // mother asks once two lines are done.
    if (l.codes.size() < 2) r.Fail(at, "codes needs at least two lines of digits");
    for (const std::string& line : l.codes)
      if (line.empty() ||
          !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        r.Fail(at, "each line of codes is decimal digits only, and \"" + line + "\" is not");
    if (l.QuestionOptions.size() != 10) r.Fail(at, "the keypad needs ten keys, 0 to 9");
    for (const Ref<Object>& key : l.QuestionOptions)
      if (!key || !key->Get<UIRect>()) r.Fail(at, "each key of the keypad is an interface object");
    if (!l.QuestionOptionsCanvas || !l.QuestionOptionsCanvas->Get<CanvasGroup>())
      r.Fail(at, "QuestionOptionsCanvas fades and takes touches by its CanvasGroup, and has none");
    if (!l.Mark_Wrong || !l.Mark_Wrong->Get<UIRect>())
      r.Fail(at, "Mark_Wrong, the cross, is an interface object laid over the keys");
    for (const Ref<Object>* text : {&l.CodeObj, &l.RequireObj})
      if (!*text || !(*text)->Get<UIText>())
        r.Fail(at, "the monitor's CodeObj and RequireObj each need a UIText");
    if (!l.AllDoneTextObj) r.Fail(at, "AllDoneTextObj, shown when every line is typed, is missing");
    if (!l.TimeCage) r.Fail(at, "TimeCage, the slider of the time left, is missing");
    for (const Ref<Object>* bubble :
         {&l.LeftMyTalkBubble, &l.LeftNpcTalkBubble, &l.RightMyTalkBubble, &l.RightNpcTalkBubble})
      if (!*bubble || !(*bubble)->Get<CanvasGroup>())
        r.Fail(at, "a talk bubble fades by its CanvasGroup, and has none");
    for (const Ref<Object>* pose : {&l.Mother1, &l.Mother2, &l.Mother3_1, &l.Mother3_2})
      if (!*pose) r.Fail(at, "the mother needs her four poses, Mother1 to Mother3_2");
    if (!l.EarPhone) r.Fail(at, "EarPhone, the earphones, is missing");
    for (const Ref<AudioSource>* sound : {&l.EarPhoneMusic, &l.TypingSE, &l.NoSE})
      if (!*sound) r.Fail(at, "EarPhoneMusic, TypingSE and NoSE are all needed");
  });
}

void LevelCtrl4_4::SpecialStart() {
  SpriteSetNoColor(Mark_Wrong.get());
  SpriteSetNoColor(EarPhone.get());
  NeedNum = int(codes.size());
  UpdateNeedNum();
  timeLeft = timeOrigin;
  SetMotherState(1, false);
  GameController::instance().SetChapter4MaxLevel(4);
}

// ---- The main routine

Routine LevelCtrl4_4::MainHandle() {
  co_await Opening();
  StartRoutine(StartPlayerType());
  // Two lines done; or the time up first, which goes straight on to its ending rather than
  // waiting for lines that can no longer be typed.
  co_await Until([this] { return LinesFinished() >= 2 || isTimeUp; });
  if (LinesFinished() >= 2) co_await Request();
  co_await While([this] { return IsTurning || (!isTimeUp && !isWorkDone); });
  co_await UIGroupFadeTo(OptionUi.get(), 0, 1);
  auto& gc = GameController::instance();
  if (isWorkDone) {
    co_await LeftMyTalk("可算忙完了...");
    gc.IsLevel44WorkSuccess = true;
  } else {
    co_await LeftMyTalk("啊...时间到了...");
    gc.IsLevel44WorkSuccess = false;
  }
  co_await LevelEnd("level4-5");
}

// Her phone has gone quiet; then six seconds in which he may turn to her.
Routine LevelCtrl4_4::Request() {
  co_await LeftNpcTalk("儿啊，我手机没声音了");
  co_await LeftNpcTalk("要怎么调回来？");
  co_await LeftMyTalk("按音量键调节就行了");
  co_await LeftNpcTalk("好...");
  const bool gyro = GameController::instance().isGyro;
  IsCanTurn = true;  // the base stays 0: the turn counts from the opening's reset
  if (!gyro && TurnRightButton) TurnRightButton->SetActive(true);
  co_await Wait(6.0);
  if (!gyro && TurnRightButton) TurnRightButton->SetActive(false);
  if (IsTurned) co_return;
  co_await LeftNpcTalk("嗯...");
  co_await LeftNpcTalk("你先忙吧");
  co_await LeftNpcTalk("我自己再试试");
}

// ---- Typing

Routine LevelCtrl4_4::StartPlayerType() {
  if (codes.empty()) co_return;
  size_t id_code = 0;
  std::string codeNow = codes[0];
  UpdpateCodeInmidattely(codeNow, 0);
  SetWaitingAnswer(true);
  IsCanType = true;
  for (;;) {
    if (isTimeUp) {
      SetWaitingAnswer(false);
      co_return;
    }
    if (IsWaitingAnswer) {
      co_await EndOfFrame();
      continue;
    }
    if (id_code >= codeNow.size() || std::to_string(PlayerAnswer) != codeNow.substr(id_code, 1)) {
      if (NoSE) NoSE->Play();
      co_await WrongAnswerHandle();
      SetWaitingAnswer(true);
      co_await NextFrame();
      continue;
    }
    if (TypingSE) TypingSE->Play();
    ++id_code;
    UpdpateCodeInmidattely(codeNow, int(id_code));
    if (id_code < codeNow.size()) {
      SetWaitingAnswer(true);
      co_await NextFrame();
      continue;
    }
    if (size_t(codes_line_id) + 1 < codes.size()) {
      ++codes_line_id;
      codeNow = codes[size_t(codes_line_id)];
      co_await UpdateCode(codeNow);
      id_code = 0;
      SetWaitingAnswer(true);
      co_await NextFrame();
      continue;
    }
    NeedMinusOne();
    if (CodeObj) CodeObj->SetActive(false);
    if (AllDoneTextObj) AllDoneTextObj->SetActive(true);
    isWorkDone = true;
    co_return;
  }
}

void LevelCtrl4_4::OnChooseButton(int id) {
  if (!IsCanType || IsTurning) return;
  PlayerAnswer = id;
  SetWaitingAnswer(false);
}

void LevelCtrl4_4::SetWaitingAnswer(bool state) {
  if (CanvasGroup* g =
          QuestionOptionsCanvas ? QuestionOptionsCanvas->Get<CanvasGroup>() : nullptr) {
    g->interactable = state;
    g->blocksRaycasts = state;
  }
  IsWaitingAnswer = state;
}

void LevelCtrl4_4::UpdpateCodeInmidattely(std::string newcode, int code_id) {
  if (UIText* text = TextOf(CodeObj.get())) text->text = CodeDisplay(newcode, size_t(code_id));
}

Routine LevelCtrl4_4::FadeCodeTo(float target) {
  UIText* text = TextOf(CodeObj.get());
  if (!text) co_return;
  Ref<Object> held(CodeObj);
  while (held && text->color.a != target) {
    float step = kLineFadeSpeed * float(Application::Current().clock().deltaTime);
    text->color.a = MoveTowards(text->color.a, target, step);
    co_await NextFrame();
  }
}

// The finished line fades, the next comes up in its place untinted, and fades in.
Routine LevelCtrl4_4::UpdateCode(std::string newcode) {
  UIText* text = TextOf(CodeObj.get());
  if (!text) co_return;
  Ref<Object> held(CodeObj);
  co_await FadeCodeTo(0);
  if (!held) co_return;
  text->text = newcode;
  NeedMinusOne();
  co_await Wait(0.2);
  if (held) co_await FadeCodeTo(1);
  IsCanType = true;
}

// The cross on the key that was pressed; five seconds gone, and the keypad shut meanwhile.
Routine LevelCtrl4_4::WrongAnswerHandle() {
  timeLeft -= timeMinusWhenWrong;
  if (PlayerAnswer >= 0 && size_t(PlayerAnswer) < QuestionOptions.size())
    PlaceMarkOn(QuestionOptions[size_t(PlayerAnswer)].get());
  co_await FadeInSprite(Mark_Wrong.get(), 0.5f);
  co_await Wait(1.5);
  co_await FadeOutSprite(Mark_Wrong.get(), 0.5f);
}

// The cross takes the key's place in the keypad's layout (it stays the keypad's last child, so
// that it lies over every key).
void LevelCtrl4_4::PlaceMarkOn(Object* key) {
  UIRect* mark = Mark_Wrong ? Mark_Wrong->Get<UIRect>() : nullptr;
  UIRect* at = key ? key->Get<UIRect>() : nullptr;
  if (!mark || !at) return;
  if (Mark_Wrong->parent() != key->parent()) Mark_Wrong->SetParent(key->parent(), false);
  mark->anchorMin = at->anchorMin;
  mark->anchorMax = at->anchorMax;
  mark->pivot = at->pivot;
  mark->anchoredPosition = at->anchoredPosition;
}

// "剩余需求:" and the count, in the player's language.
void LevelCtrl4_4::UpdateNeedNum() {
  if (UIText* text = TextOf(RequireObj.get()))
    text->text = FillPlaceholders(Localisation::Get().Text(kRequireKey), {std::to_string(NeedNum)});
}

void LevelCtrl4_4::NeedMinusOne() {
  --NeedNum;
  UpdateNeedNum();
}

// ---- The clock

void LevelCtrl4_4::UpdateTime() {
  if (!IsGaming || isTimeUp) return;
  timeLeft -= float(Application::Current().clock().deltaTime);
  if (timeLeft < 0) {
    timeLeft = 0;
    isTimeUp = true;
  }
  if (TimeCage) TimeCage->SetValue(timeLeft / timeOrigin);
}

// ---- His mother

void LevelCtrl4_4::SetMotherState(int state, bool isfade) {
  if (state < 1 || state > 4) return;
  const std::array<Object*, 4> poses{Mother1.get(), Mother2.get(), Mother3_1.get(),
                                     Mother3_2.get()};
  for (size_t i = 0; i < poses.size(); ++i) {
    const bool shown = int(i) == state - 1;
    if (isfade)
      StartRoutine(shown ? FadeInSprite(poses[i], 1) : FadeOutSprite(poses[i], 1));
    else
      FadeColour(poses[i], shown ? kOpaqueWhite : kClearWhite, 0);
  }
}

// She presses the key herself, twice, as he showed her.
Routine LevelCtrl4_4::CopyThePress() {
  for (int pose : {3, 4, 3, 4}) {
    SetMotherState(pose, false);
    co_await Wait(kMotherPressStep);
  }
}

// ---- Turning to her: the lesson

void LevelCtrl4_4::OnTurnBegins() {
  IsTurned = true;
  IsTurning = true;
}

void LevelCtrl4_4::SetKeypadActive(bool on) {
  if (QuestionOptionsCanvas) QuestionOptionsCanvas->SetActive(on);
}

// Waits for the player to move the phone's media volume up (or down), her question coming
// again every fifteen seconds while the game runs. A move the other way moves the mark the
// next press is measured from.
Routine LevelCtrl4_4::WaitForVolume(bool up) {
  float volumeOrigin = _volumeController.Volume();
  double lasttime = Now();
  if (up) {
    if (_volumeController.Volume() == 1) _volumeController.SetVolume(0.5f);  // room to go up
    lasttime -= 5;  // the first question comes sooner
  }
  bool mflag = false;
  const char* again = up ? "按哪个键能调大音量啊？" : "按哪个键能调小音量啊？";
  for (;;) {
    float v = _volumeController.Volume();
    if (up ? v > volumeOrigin : v < volumeOrigin) co_return;
    volumeOrigin = v;
    if (Now() - lasttime > kAskEvery && IsGaming) {
      lasttime = Now();
      co_await RightNpcTalk(mflag ? again : "用你手机示范一次我看看？");
      mflag = !mflag;
    } else {
      co_await EndOfFrame();
    }
  }
}

Routine LevelCtrl4_4::RotateCameraToPos(glm::quat from, glm::quat to) {
  co_await UIGroupFadeTo(QuestionOptionsCanvas.get(), 0, 1);
  SetKeypadActive(false);
  StartRoutine(FadeMusic(EarPhoneMusic.get(), 0.025f));
  co_await FadeInSprite(EarPhone.get(), 1);
  co_await Wait(1.0);
  co_await TurnCameraTo(from, to);

  co_await RightMyTalk("妈，我来示范一遍吧");
  co_await RightMyTalk("按这个能把音量调大");
  co_await WaitForVolume(true);
  co_await CopyThePress();
  co_await RightNpcTalk("这样吗？");
  co_await RightMyTalk("嗯嗯，对了！");
  SetMotherState(1, true);
  co_await RightMyTalk("然后按这个能把音量降低");
  co_await WaitForVolume(false);
  co_await CopyThePress();
  SetMotherState(2, true);
  co_await Wait(1.0);
  co_await RightNpcTalk("我想我学会了");
  co_await RightNpcTalk("你先专心工作");
  co_await RightNpcTalk("能吃饭了我再叫你");
  co_await Wait(1.0);
  GameController::instance().IsLevel44Success = true;

  co_await TurnCameraTo(to, glm::quat(1, 0, 0, 0));
  SetKeypadActive(true);
  co_await UIGroupFadeTo(QuestionOptionsCanvas.get(), 1, 1);
  StartRoutine(FadeMusic(EarPhoneMusic.get(), 0.5f));
  co_await FadeOutSprite(EarPhone.get(), 1);
  // Unlike the other levels' return, the turn is over for this visit: no button comes back.
  IsCanTurn = false;
  mGyroRotationX = 0;
  mGyroRotationX_TurnBase = 0;
  IsTurning = false;
  IsMoveByGyro = true;
}

// ---- Left for scene data

Routine LevelCtrl4_4::ShowCode(std::string) { co_await NextFrame(); }
Routine LevelCtrl4_4::WaitForPlayerType() { co_await NextFrame(); }

Routine LevelCtrl4_4::NextLevel(int) {
  IsCanTurn = false;
  while (!IsMoveByGyro) co_await NextFrame();
}

}  // namespace sg
