/*
 * Plays four questions one after another from MainHandle, while Update runs the camera beside it.
 * Each question rewrites the sheet, shows the panel and then idles on IsWaitingAnswer until
 * OnChooseButton clears it. The same flag gates the look out of the window: UpdateCamera may start
 * RotateCameraToPos while an answer is awaited, and since that routine leaves the flag set, the
 * question is still open when the camera returns. IsMoveByGyro decides whether UpdateCamera or the
 * turning routine moves the camera.
 */
#include "levels/chapter4/homework_quiz.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {

// The last number of each entry is a zero-based index into its options. Sorted, the first list is
// -5, -2, 1, 2, 5, so its median 1 is options[2]; the fourth is 9.8 times one second, again index
// 2.
const std::array<HomeworkQuestion, 4> kHomework = {{
    {"第一题", "-5、5、1、-2、2\n中位数是多少？", {"-2", "5", "1", "2"}, 2},
    {"第二题", "1 + 2 + 3 + …\n+ 99 + 100 = ？", {"5000", "5050", "5150", "5200"}, 1},
    {"第三题", "硅的化学符号是？", {"Si", "Sl", "Sf", "Sn"}, 0},
    {"第四题",
     "垂直向上抛起一个球\n球到达最高点需要1秒\n那么球离开手时的速度约为？",
     {"1m/s", "9.5m/s", "9.8m/s", "不能确定"},
     2},
}};

namespace {

// Where the tick or the cross stands from the chosen button's anchor, in reference pixels.
constexpr glm::vec2 kMarkOffset{377, -24};

std::array<std::string, 4> Labels(const HomeworkQuestion& q) {
  return {q.options[0], q.options[1], q.options[2], q.options[3]};
}

}  // namespace

LevelCtrl4_3::LevelCtrl4_3() {
  // Looking up, not to the right: a smaller look-around, and the window above the desk.
  look.yawThreshold = 30;
  look.yawDivisor = 12;
  look.pitchThreshold = 25;
  look.pitchDivisor = 10;
  cameraPos2 = {-15, 0, 0};
}

void LevelCtrl4_3::Describe(Schema<LevelCtrl4_3>& s) {
  using L = LevelCtrl4_3;
  s.Base<Chapter4Level>();
  s.Field("LeftTalkBubble", &L::LeftTalkBubble);
  s.Field("MyTalkBubble", &L::MyTalkBubble);
  s.Field("QuestionOptions", &L::QuestionOptions);
  s.Field("QuestionOptionsCanvas", &L::QuestionOptionsCanvas);
  s.Field("Mark_Right", &L::Mark_Right);
  s.Field("Mark_Wrong", &L::Mark_Wrong);
  s.Field("QuestionNumber", &L::QuestionNumber);
  s.Field("QuestionText", &L::QuestionText);
  s.Field("SE_Yes", &L::SE_Yes);
  s.Field("SE_No", &L::SE_No);
  s.Field("SE_Park", &L::SE_Park);
  s.Field("FatherOutside", &L::FatherOutside);
  s.Operation("OnChooseButton", &L::OnChooseButton);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    if (l.QuestionOptions.size() != 4) {
      r.Fail(at, "the homework needs four option buttons in QuestionOptions");
    } else {
      for (const Ref<Object>& option : l.QuestionOptions)
        if (!option || !option->Find("Text") || !option->Find("Text")->Get<UIText>())
          r.Fail(at, "each option button needs a child \"Text\" with a UIText for its label");
    }
    if (!l.QuestionOptionsCanvas || !l.QuestionOptionsCanvas->Get<CanvasGroup>())
      r.Fail(at, "QuestionOptionsCanvas fades and takes touches by its CanvasGroup, and has none");
    for (const Ref<Object>* mark : {&l.Mark_Right, &l.Mark_Wrong})
      if (!*mark || !(*mark)->Get<UIRect>())
        r.Fail(at, "the tick and the cross (Mark_Right, Mark_Wrong) are interface objects");
    for (const Ref<Object>* text : {&l.QuestionNumber, &l.QuestionText})
      if (!*text || !(*text)->Get<UIText>())
        r.Fail(at, "the sheet's QuestionNumber and QuestionText each need a UIText");
    for (const Ref<Object>* bubble : {&l.LeftTalkBubble, &l.MyTalkBubble})
      if (!*bubble || !(*bubble)->Get<CanvasGroup>())
        r.Fail(at, "a talk bubble fades by its CanvasGroup, and has none");
    if (!l.SE_Park) r.Fail(at, "SE_Park, the park outside the window, is missing");
  });
}

void LevelCtrl4_3::SpecialStart() {
  SpriteSetNoColor(Mark_Right.get());
  SpriteSetNoColor(Mark_Wrong.get());
  // UpdateCamera adds the sway to these angles and RotateCameraToPos returns to them, so they must
  // be the scene's resting pose.
  if (Transform* camera = CameraTransform()) cameraPos1 = camera->localEulerAngles();
  GameController::instance().SetChapter4MaxLevel(3);
}

// ---- The main routine

Routine LevelCtrl4_3::Ask(const HomeworkQuestion& q) {
  RightAnswer = q.right;
  co_await UpdateQuestion(q.title, q.text);
  co_await WaitForPlayerAnswerQuestion(Labels(q));
}

Routine LevelCtrl4_3::MainHandle() {
  co_await Opening();
  co_await Wait(1.0);
  co_await Ask(kHomework[0]);
  co_await Ask(kHomework[1]);

  for (const char* line : {"我出去一下", "你好好做作业", "但要注意眼睛休息", "偶尔看看窗外"})
    co_await LeftFatherTalk(line);
  co_await MyTalk("知道了，爸");

  // From here on he may look out of the window while a question waits.
  const bool gyro = GameController::instance().isGyro;
  // These are Ask's steps written out, so that the turn-up button can appear after the sheet has
  // changed but before the options do.
  RightAnswer = kHomework[2].right;
  IsCanTurn = true;
  co_await UpdateQuestion(kHomework[2].title, kHomework[2].text);
  if (!gyro && TurnUpButton) TurnUpButton->SetActive(true);
  co_await WaitForPlayerAnswerQuestion(Labels(kHomework[2]));
  co_await Ask(kHomework[3]);

  auto& gc = GameController::instance();
  // The flag starts true and one wrong answer clears it for good, so this needs all four right.
  if (IsAllAnswerRight) gc.IsLevel43StudySuccess = true;
  if (!gyro && TurnUpButton) TurnUpButton->SetActive(false);
  co_await LevelEnd("level4-4");
}

// ---- The question cycle

Routine LevelCtrl4_3::UpdateQuestion(std::string titleStr, std::string QuestionStr) {
  // The sheet's ink keeps its colour; only its opacity fades.
  StartRoutine(MeshFadeOut(QuestionNumber.get(), 0.5f));
  co_await MeshFadeOut(QuestionText.get(), 0.5f);
  if (auto* t = QuestionNumber ? QuestionNumber->Get<UIText>() : nullptr) t->text = titleStr;
  if (auto* t = QuestionText ? QuestionText->Get<UIText>() : nullptr) t->text = QuestionStr;
  StartRoutine(MeshFadeIn(QuestionNumber.get(), 0.5f));
  co_await MeshFadeIn(QuestionText.get(), 0.5f);
}

void LevelCtrl4_3::SetPanelInput(bool on) {
  if (CanvasGroup* g =
          QuestionOptionsCanvas ? QuestionOptionsCanvas->Get<CanvasGroup>() : nullptr) {
    g->interactable = on;
    g->blocksRaycasts = on;
  }
}

// The options come by value because the routine suspends, and a reference could outlive the
// caller's array. Labels are written before the panel fades in, and touches are let in once the
// fade is done.
Routine LevelCtrl4_3::ShowQuestion(std::array<std::string, 4> options) {
  for (size_t i = 0; i < options.size() && i < QuestionOptions.size(); ++i) {
    Object* label = QuestionOptions[i] ? QuestionOptions[i]->Find("Text") : nullptr;
    if (auto* text = label ? label->Get<UIText>() : nullptr) text->text = options[i];
  }
  co_await UIGroupFadeTo(QuestionOptionsCanvas.get(), 1, 1);
  SetPanelInput(true);
}

// Takes the first press of a question; later ones find IsWaitingAnswer cleared and return. The id
// is the button's zero-based place in QuestionOptions, the same counting as RightAnswer.
void LevelCtrl4_3::OnChooseButton(int id) {
  if (!IsWaitingAnswer) return;
  log::Info("玩家选择了" + std::to_string(id));
  SetPanelInput(false);
  IsWaitingAnswer = false;
  PlayerAnswer = id;
}

// Under the chosen button at the offset from its anchor, then under the panel where it stands,
// so that it stays put whatever the button does next.
void LevelCtrl4_3::PlaceMark(Object* mark, Object* option) {
  UIRect* rect = mark ? mark->Get<UIRect>() : nullptr;
  if (!rect || !option || !QuestionOptionsCanvas) return;
  mark->SetParent(option, false);
  rect->anchoredPosition = kMarkOffset;
  UIPlacement seen = PlaceUI(*mark);
  mark->SetParent(QuestionOptionsCanvas.get(), false);
  UIPlacement panel = PlaceUI(*QuestionOptionsCanvas);
  if (panel.scale <= 0) return;
  // With both anchors on one point, sizeDelta is the whole size, and the position counts from the
  // panel's min corner, as the formula below assumes.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->sizeDelta = seen.rect.size / panel.scale;
  // Subtracting the panel's corner and dividing by its scale gives the panel's own units. With the
  // mark's min x at 300, size 100, pivot 0.5, a panel corner at 100 and scale 2, x is (300 + 50 -
  // 100) / 2 = 125.
  rect->anchoredPosition =
      (seen.rect.min + seen.rect.size * rect->pivot - panel.rect.min) / panel.scale;
}

Routine LevelCtrl4_3::WaitForPlayerAnswerQuestion(std::array<std::string, 4> options) {
  co_await ShowQuestion(std::move(options));
  co_await Wait(0.3);
  // The panel already takes touches by now, but OnChooseButton ignores them until this is set, so
  // a press in the first 0.3 s has no effect.
  IsWaitingAnswer = true;
  while (IsWaitingAnswer) co_await NextFrame();

  const bool right = PlayerAnswer == RightAnswer;
  log::Info(right ? "回答正确" : "回答错误");
  if (!right) IsAllAnswerRight = false;
  Object* mark = (right ? Mark_Right : Mark_Wrong).get();
  AudioSource* sound = (right ? SE_Yes : SE_No).get();
  if (PlayerAnswer >= 0 && size_t(PlayerAnswer) < QuestionOptions.size())
    PlaceMark(mark, QuestionOptions[size_t(PlayerAnswer)].get());
  if (sound) sound->Play();
  co_await FadeInSprite(mark, 0.5f);
  co_await Wait(1.5);
  co_await FadeOutSprite(mark, 0.5f);
  co_await UIGroupFadeTo(QuestionOptionsCanvas.get(), 0, 1);
}

// ---- Looking up

void LevelCtrl4_3::Update() { UpdateCamera(); }

void LevelCtrl4_3::UpdateCamera() {
  if (!IsMoveByGyro) return;
  glm::vec3 rate = Application::Current().input().gyroRotationRate();
  mGyroRotationX -= rate.y;
  mGyroRotationY -= rate.x;
  Transform* camera = CameraTransform();
  // A tilt must pass 30 below the base: with base 0, a sum of -30 does nothing and -31 turns.
  // Requiring IsWaitingAnswer also means the panel's fade-in is over before the turn fades it out.
  if (IsCanTurn && IsWaitingAnswer &&
      (mGyroRotationY - mGyroRotationY_TurnBase < -30 || isTurnButtonOn)) {
    isTurnButtonOn = false;
    IsMoveByGyro = false;
    IsCanTurn = false;
    glm::quat from = camera ? camera->rotation() : glm::quat(glm::radians(cameraPos1));
    StartRoutine(RotateCameraToPos(from, glm::quat(glm::radians(cameraPos2))));
    return;
  }
  glm::vec2 angles = LookAngles(mGyroRotationX, mGyroRotationY, look);
  if (camera) camera->SetEulerAngles(cameraPos1 + glm::vec3(angles.x, angles.y, 0));
}

Routine LevelCtrl4_3::FadeMusic(AudioSource* music, float targetVolume) {
  if (!music) co_return;
  Ref<AudioSource> held(music);
  const float start = music->volume;
  float t = 0;
  while (held) {
    t += float(Application::Current().clock().deltaTime);
    held->volume = glm::mix(start, targetVolume, std::min(t, 1.0f));
    if (std::fabs(held->volume - targetVolume) <= 1e-5f || t > 1) co_return;
    co_await EndOfFrame();
  }
}

// Input goes off first and comes back last, so the faded panel cannot answer the question while
// the camera is away.
Routine LevelCtrl4_3::RotateCameraToPos(glm::quat from, glm::quat to) {
  SetPanelInput(false);
  if (FatherOutside) FatherOutside->SetActive(true);  // down there, just as he looks
  co_await UIGroupFadeTo(QuestionOptionsCanvas.get(), 0, 1);
  co_await TurnCameraTo(from, to);
  co_await FadeMusic(SE_Park.get(), 1);
  co_await Wait(4.0);
  // Success is credited four seconds into the eight-second view, ahead of the turn back.
  GameController::instance().IsLevel43Success = true;
  co_await Wait(4.0);
  co_await TurnCameraTo(to, glm::quat(glm::radians(cameraPos1)));
  co_await FadeMusic(SE_Park.get(), 0.1f);
  co_await UIGroupFadeTo(QuestionOptionsCanvas.get(), 1, 1);
  SetPanelInput(true);
  IsMoveByGyro = true;
  // The look is granted once: nothing after this sets IsCanTurn back to true. The sum restarts at
  // zero so the tilt that began the turn does not carry over into the sway.
  IsCanTurn = false;
  mGyroRotationY = 0;
  mGyroRotationY_TurnBase = 0;
}

}  // namespace sg
