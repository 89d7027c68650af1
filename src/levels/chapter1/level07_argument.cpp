/*
 * Runs the quarrel on two timers: one spaces the exchanges of bubbles, the other measures how long
 * the player has gone without answering back. StartTalk arms Update, which checks both until the
 * bubbles disappear or the quarrel is lost. AngryTalk restarts both and raises `state`, which
 * picks the bubble templates. Each ending is a routine of waits that closes with a flowchart
 * block, and IsBubbleDisappeared and IsFailed keep Update and AngryTalk from acting after it has
 * begun.
 */
#include "levels/chapter1/level07_argument.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "levels/chapter1/level07_talk_bubble.h"

namespace sg {
namespace {

float Now() { return float(Application::Current().clock().time); }
void SetTimeScale(double scale) { Application::Current().clock().timeScale = scale; }

}  // namespace

void LevelController_7::Describe(Schema<LevelController_7>& s) {
  using L = LevelController_7;
  s.Base<LevelController>();
  s.Field("GoodEnd", &L::GoodEnd);
  s.Field("Boy", &L::Boy);
  s.Field("Gril", &L::Gril);
  s.Field("Bubble_Boy_1", &L::Bubble_Boy_1);
  s.Field("Bubble_Boy_2", &L::Bubble_Boy_2);
  s.Field("Bubble_Boy_3", &L::Bubble_Boy_3);
  s.Field("Bubble_Girl_1", &L::Bubble_Girl_1);
  s.Field("Bubble_Girl_2", &L::Bubble_Girl_2);
  s.Field("Bubble_Girl_3", &L::Bubble_Girl_3);
  s.Field("BoyBubblePos", &L::BoyBubblePos);
  s.Field("GirlBubblePos", &L::GirlBubblePos);
  s.Field("TimePerTalk", &L::TimePerTalk);
  s.Field("TimeGirlTalkBack", &L::TimeGirlTalkBack);
  s.Field("TimeBeGood", &L::TimeBeGood);
  s.Field("SpriteOrder", &L::SpriteOrder);
  s.Operation("StartTalk", &L::StartTalk);
  s.Operation("AngryTalk", &L::AngryTalk);
  s.Operation("AdjustParaByTalkCount", &L::AdjustParaByTalkCount);
  s.Operation("TalkBoyBubble", &L::TalkBoyBubble);
  s.Operation("TalkGirlBubble", &L::TalkGirlBubble);
  s.Operation("BubbleDisappearHandle", &L::BubbleDisappearHandle);
  // These are the block names passed to ExecuteBlock below; a block added or renamed there has to
  // change here too.
  s.RunsBlocks({"Success", "EndBlock", "meet", "Fail1"});
}

void LevelController_7::Start() {
  if (GoodEnd) SetColor(*GoodEnd, {1, 1, 1, 0});
  DeafualtStartHandle();
  GameController::instance().UnLockAlbum(1, 10);
}

void LevelController_7::Update() {
  if (IsStartTalk && !IsBubbleDisappeared && !IsFailed) Talkhandle();
}

void LevelController_7::StartTalk() {
  LastPressButtonTime = Now();
  Exchange();
  IsStartTalk = true;
}

// Silence is tested first, so no new exchange starts in the frame that ends the quarrel. With the
// default times and no answer, exchanges come at about 0, 3, 7 and 12 s; the next would be due at
// 18 s, so the 15 s limit is reached before it.
void LevelController_7::Talkhandle() {
  if (Now() - LastPressButtonTime > TimeBeGood) {
    BubbleDisappearHandle();
    return;
  }
  if (Now() - LastTalkTime > TimePerTalk) Exchange();
}

// Each unanswered exchange waits a second longer for the next and comes out smaller.
void LevelController_7::Exchange() {
  // Both bubbles of one exchange share this size; the adjustment at the end sets the scale and
  // wait for the next one.
  float scale = TalkBubblScale;
  TalkBoyBubble(-3, 0, scale);
  TalkCount += 1;
  StartRoutine(GirlTalkBack(3, 0, scale));
  AdjustParaByTalkCount();
}

// After the first exchange the count is 1, giving a scale of 0.85 and a 3 s wait. At a count of 6
// the formula would give 0.1, so the scale is held at 0.2.
void LevelController_7::AdjustParaByTalkCount() {
  TalkBubblScale = std::max(0.2f, 1 - 0.15f * float(TalkCount));
  TimePerTalk = float(TalkCount) + 2;
}

// `state` moves up before the bubbles are made, so this answer already uses the louder templates.
// The count returns to 0, and the next exchange follows 2 s later at full size.
void LevelController_7::AngryTalk() {
  if (IsBubbleDisappeared || IsFailed) return;
  LastPressButtonTime = Now();
  TalkCount = 0;
  switch (state) {
    case TalkState::Talklevel0:
      state = TalkState::Talklevel1;
      StartRoutine(MenuHandle());
      break;
    case TalkState::Talklevel1:
      state = TalkState::Talklevel2;
      StartRoutine(MenuHandle());
      break;
    case TalkState::Talklevel2:
      StartRoutine(FailHanlde());  // there is no louder: this one loses her
      break;
  }
  TimePerTalk = 2;
  TalkBubblScale = 1;
  TalkBoyBubble(-3, 0, 1);
  StartRoutine(GirlTalkBack(3, 0, 1));
}

void LevelController_7::TalkBoyBubble(float x, float y, float scale) {
  if (IsBubbleDisappeared) return;
  LastTalkTime = Now();
  const TemplateRef* bubbles[] = {&Bubble_Boy_1, &Bubble_Boy_2, &Bubble_Boy_3};
  MakeBubble(*bubbles[int(state)], BoyBubblePos, x, y, scale);
}

void LevelController_7::TalkGirlBubble(float x, float y, float scale) {
  if (IsBubbleDisappeared) return;
  const TemplateRef* bubbles[] = {&Bubble_Girl_1, &Bubble_Girl_2, &Bubble_Girl_3};
  MakeBubble(*bubbles[int(state)], GirlBubblePos, x, y, scale);
}

void LevelController_7::MakeBubble(const TemplateRef& bubble, const Ref<Object>& at, float x,
                                   float y, float scale) {
  if (!bubble) return;
  Object* copy = Instantiate(*bubble.t);
  if (!copy) return;
  if (at) copy->transform().SetPosition(at->transform().position());
  if (auto* mover = copy->Get<TalkBubbleController>()) {
    mover->SetStart(x, y, scale);
    talkbubbles.emplace_back(mover);
  }
  if (auto* sprite = copy->GetInChildren<Sprite>(true)) sprite->sortingOrder = SpriteOrder;
  SpriteOrder += 1;  // each bubble over the ones before
}

// The template is chosen when the wait ends: if the player answers back meanwhile, her reply comes
// out at the new level, and if the bubbles have been cleared it is dropped.
Routine LevelController_7::GirlTalkBack(float x, float y, float scale) {
  co_await Wait(Seconds(TimeGirlTalkBack));
  TalkGirlBubble(x, y, scale);
}

void LevelController_7::BubbleDisappearHandle() {
  // Set first, so that a reply still waiting in GirlTalkBack adds no bubble once the others are
  // fading.
  IsBubbleDisappeared = true;
  if (mainflow) mainflow->ExecuteBlock("Success");
  for (Ref<TalkBubbleController>& bubble : talkbubbles)
    if (bubble) bubble->Disappear();
  StartRoutine(EndLevelHandle());
}

// She goes to the window and he to the kettle; then the two of them on the floor with tea.
Routine LevelController_7::EndLevelHandle() {
  // Counted from the start of this routine, they move at 2 s, the pictures cross-fade from 3 to 5
  // s, and EndBlock runs at 7 s.
  co_await Wait(2s);
  if (Gril) MoveBy(*Gril, {2, 0, 0}, {.time = 2s});
  if (Boy) MoveBy(*Boy, {-2, 0, 0}, {.time = 2s});
  co_await Wait(1s);
  if (GoodEnd) {
    GoodEnd->SetActive(true);
    ColorTo(*GoodEnd, {1, 1, 1, 1}, {.time = 2s});
  }
  if (Gril) ColorTo(*Gril, {1, 1, 1, 0}, {.time = 2s});
  if (Boy) ColorTo(*Boy, {1, 1, 1, 0}, {.time = 2s});
  co_await Wait(4s);
  if (mainflow) mainflow->ExecuteBlock("EndBlock");
}

Routine LevelController_7::MenuHandle() {
  co_await Wait(2s);
  if (mainflow) mainflow->ExecuteBlock("meet");
}

Routine LevelController_7::FailHanlde() {
  IsFailed = true;  // the argument's clock stops here
  StartRoutine(ArgueHandle());
  co_await Wait(5s);
  if (mainflow) mainflow->ExecuteBlock("Fail1");
}

// The loop has no exit of its own; at one pair a second, about five pairs appear before FailHanlde
// runs "Fail1".
Routine LevelController_7::ArgueHandle() {
  for (;;) {
    TalkBoyBubble(-3, 0, 1);
    co_await Wait(0.5s);
    TalkGirlBubble(3, 0, 1);
    co_await Wait(0.5s);
  }
}

void LevelController_7::SaveDataFromGameControl() {
  auto& gc = GameController::instance();
  gc.IsChapter7_Argue_Success = mainflow && mainflow->GetBooleanVariable("IsSucess");
  if (gc.IsChapter7_Argue_Success) gc.UnLockAlbum(1, 11);
}

void LevelController_7::OnGamePause() {
  if (!IsOptionUICanControl) return;
  SetTimeScale(0);  // her clock, the bubbles and every wait stand still with the panel open
  LevelController::OnGamePause();
}

void LevelController_7::OnGameStart() {
  if (!IsOptionUICanControl) return;
  LevelController::OnGameStart();
  SetTimeScale(1);
}

// The clock belongs to the application, so a scale of 0 left by the pause would outlast this
// level.
void LevelController_7::BackToTitle() {
  SetTimeScale(1);
  LevelController::BackToTitle();
}

}  // namespace sg
