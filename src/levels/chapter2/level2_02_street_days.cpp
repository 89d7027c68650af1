#include "levels/chapter2/level2_02_street_days.h"

#include <algorithm>
#include <cmath>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/menu_dialog.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter2/level2_02_street_parts.h"
#include "levels/common/clickable_item.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L22 = LevelController_22;

namespace {
constexpr float kHeartSpeed = 2;   // world units per second, towards its goal
constexpr float kAtStall = 0.01f;  // this near the stall, the heart has reached it
constexpr float kPianoRepeat = 4;  // seconds a tap on the piano is deaf after the last
constexpr float kPianoAgain = 6;   // a tap sooner than this after the last is asked again
const glm::vec3 kBesideHer(-1.7f, 0.02f, 0);  // where he stands with her and the gift
}  // namespace

void LevelController_22::Describe(Schema<LevelController_22>& s) {
  s.Base<LevelController>();
  s.Field("Boy", &L22::Boy);
  s.Field("Girl", &L22::Girl);
  s.Field("Boss", &L22::Boss);
  s.Field("Piano", &L22::Piano);
  s.Field("CheckPos", &L22::CheckPos);
  s.Field("CheckPos2", &L22::CheckPos2);
  s.Field("EndDayCheckPos", &L22::EndDayCheckPos);
  s.Field("BuyFoodPos", &L22::BuyFoodPos);
  s.Field("PigAnime", &L22::PigAnime);
  s.Field("Bubble_Food", &L22::Bubble_Food);
  s.Field("Bubble_Gift", &L22::Bubble_Gift);
  s.Field("TalkContent", &L22::TalkContent);
  s.Field("allblack", &L22::allblack);
  s.Field("HeartContainer", &L22::HeartContainer);
  s.Field("Heart", &L22::Heart);
  s.Field("WalkSpeed_Deafault", &L22::WalkSpeed_Deafault);
  s.Operation("OnForeSayDone", &L22::OnForeSayDone);
  s.Operation("InitEveryThing", &L22::InitEveryThing);
  s.Operation("OnEndDay", &L22::OnEndDay);
  s.Operation("NextDay", &L22::NextDay);
  s.Operation("OnBadEnd", &L22::OnBadEnd);
  s.Operation("BlackFadeOut", &L22::BlackFadeOut);
  s.RunsBlocks({"WaitQuestion", "NextDay", "Success"});
  // The day is a walk from right to left: he meets the stall's marker first, then the one where
  // she stops at the shop, then the end of the street. Markers out of that order would end the
  // heart after the question, or the day before she stops.
  s.Check([](const L22& l, const Value& at, Resolver& r) {
    const std::pair<const char*, const Ref<Object>*> marks[] = {
        {"CheckPos", &l.CheckPos},
        {"CheckPos2", &l.CheckPos2},
        {"EndDayCheckPos", &l.EndDayCheckPos}};
    for (const auto& [name, m] : marks)
      if (!*m) r.Fail(at, std::string(name) + " is missing: the day cannot tell where he is");
    if (!l.CheckPos || !l.CheckPos2 || !l.EndDayCheckPos || !l.Boy) return;
    float boy = l.Boy->transform().position().x, a = l.CheckPos->transform().position().x,
          b = l.CheckPos2->transform().position().x, c = l.EndDayCheckPos->transform().position().x;
    if (!(boy > a && a > b && b > c))
      r.Fail(at,
             "the markers must lie left of him in the order CheckPos, CheckPos2, EndDayCheckPos");
    if (l.WalkSpeed_Deafault >= 0)
      r.Fail(at, "WalkSpeed_Deafault must be negative: they walk left");
  });
}

void LevelController_22::Start() {
  if (Boy) boyOriginPos = Boy->transform().position();
  if (Girl) GirlOriginPos = Girl->transform().position();
  LevelController::Start();
  MyEventManager::StartListening("Boss", Listen(this, &L22::OnBossBePressed));
  MyEventManager::StartListening("Piano", Listen(this, &L22::OnPianoBePressed));
  MyEventManager::StartListening("AnimeDone", Listen(this, &L22::OnAnimeDone));
  if (HeartContainer) SetNoColor(*HeartContainer);
  auto& gc = GameController::instance();
  gc.SetChapter2MaxLevel(2);
  gc.UnLockAlbum(2, 1);  // the street at dusk, her face in the shop window
}

void LevelController_22::Update() {
  if (Heart && Heart->IsCanDrag) DriftHeart();
}

float LevelController_22::HeartSpeedFor(int money) {
  if (money == 0) return 0.2f;
  if (money == 1) return 0.3f;
  return 0.4f;
}

// The heart's goal slides from him to the stall; the heart follows it at its own pace, so a
// player who pulls harder than that keeps it away.
void LevelController_22::DriftHeart() {
  if (!Boy || !Boss) return;
  float dt = float(app().clock().deltaTime);
  HeartPosFactor = std::min(1.0f, HeartPosFactor + HeartFactorSpeed * dt);
  glm::vec3 stall = Boss->transform().position();
  glm::vec3 goal = glm::mix(Boy->transform().position(), stall, HeartPosFactor);
  Object& heart = Heart->object();
  heart.transform().SetPosition(
      clickable::MoveTowards(heart.transform().position(), goal, kHeartSpeed * dt));
  if (glm::distance(heart.transform().position(), stall) < kAtStall)
    MyEventManager::TriggerEvent("Boss");
}

void LevelController_22::OnForeSayDone() { StartRoutine(DayHandle()); }

void LevelController_22::Walk(Person22& who) { who.SetWalking(WalkSpeed_Deafault, true); }

Routine LevelController_22::BoyPast(Ref<Object> marker) {
  while (Boy && marker && Boy->transform().position().x >= marker->transform().position().x)
    co_await EndOfFrame();
}

Routine LevelController_22::DayHandle() {
  if (Girl) Walk(*Girl);
  if (Boy) Walk(*Boy);
  if (Boss) Boss->SetHideItemActive(true);
  if (Piano) Piano->SetHideItemActive(false);
  co_await Wait(1s);
  InitHeart(HeartSpeedFor(Money));
  co_await BoyPast(CheckPos);
  // Past the stall: the craving is gone for today, caught or not.
  if (Boss) Boss->SetHideItemActive(false);
  if (Piano) Piano->SetHideItemActive(false);
  if (Heart) Heart->IsCanDrag = false;
  if (HeartContainer) MyColorFadeOut(*HeartContainer, 1);
  co_await BoyPast(CheckPos2);
  if (Girl) Girl->SetWalking(0, true);
  co_await Wait(2s);
  // She has stopped at the shop window; he turns back to her.
  if (Boy) Boy->SetWalking(0, false);
  if (Piano) Piano->SetHideItemActive(true);
  if (mainflow) mainflow->ExecuteBlock("WaitQuestion");
  co_await Wait(8s);
  if (Piano) Piano->SetHideItemActive(false);
  if (MenuDialog* menu = Menu()) menu->Hide();
  // Her question goes with them, answered or not: a line still waiting for its tap would put
  // the day's answers up on the next day, and its closing "clear" would end whatever the
  // next day's story is saying, so that the next day never began.
  if (mainflow) mainflow->StopBlock("WaitQuestion");
  if (Girl) Walk(*Girl);
  co_await Wait(1.5s);
  if (Boy) Walk(*Boy);
  co_await BoyPast(EndDayCheckPos);
  OnEndDay();
}

void LevelController_22::InitHeart(float HeartSpeed) {
  if (!Heart) return;
  Heart->IsCanDrag = true;
  if (Boy) Heart->transform().SetPosition(Boy->transform().position());
  HeartPosFactor = 0;
  HeartFactorSpeed = HeartSpeed;
  if (HeartContainer) MyColorFadeIn(*HeartContainer, 1);
}

void LevelController_22::OnBossBePressed() {
  if (IsAlreadyBuyFood) return;
  IsAlreadyBuyFood = true;
  StartRoutine(BuyFoodHandle());
}

// He steps out of the walk to the stall, comes back with a sausage, and they walk on; the day
// goes on round him all the while.
Routine LevelController_22::BuyFoodHandle() {
  if (Heart) Heart->IsCanDrag = false;
  if (HeartContainer) MyColorFadeOut(*HeartContainer, 1);
  if (!Boy || !Girl || !Boss || !BuyFoodPos) co_return;
  float stallX = Boss->transform().position().x, buyX = BuyFoodPos->transform().position().x;
  Boy->SetWalking(0, !(stallX > Boy->transform().position().x));
  Girl->SetWalking(0, Girl->transform().position().x > buyX);
  co_await Wait(1s);
  glm::vec3 street = Boy->transform().position();
  MyColorFadeOut(Boy->object(), 1);
  co_await Wait(1.5s);
  Boy->transform().SetPosition(BuyFoodPos->transform().position());
  Boy->SetWalking(0, true);
  Boy->SetBuyFood(true);
  MyColorFadeIn(Boy->object(), 1);
  co_await Wait(2s);
  AddTalkBubble(Localisation::Get().Text("Level22.SausageText"), BubbleType::FoodBubble);
  Boy->SetFood(true);
  MyColorFadeOut(Boy->object(), 1);
  co_await Wait(1.5s);
  Boy->SetBuyFood(false);
  Boy->transform().SetPosition(street);
  Boy->SetWalking(0, true);
  MyColorFadeIn(Boy->object(), 1);
  co_await Wait(1.5s);
  Walk(*Boy);
  Walk(*Girl);
}

void LevelController_22::OnPianoBePressed() {
  float now = float(app().clock().time);
  float gap = std::abs(LastPianoEventTime - now);
  if (!(gap > kPianoRepeat) || IsBuyGift) return;
  LastPianoEventTime = now;
  if (IsAlreadyBuyFood || Money < 2) {
    AddTalkBubble(Localisation::Get().Text(gap < kPianoAgain ? "Level22.Boss1" : "Level22.Boss2"),
                  BubbleType::GiftBubble);
    return;
  }
  IsBuyGift = true;
  if (MenuDialog* menu = Menu()) menu->Hide();
  StopAllRoutines();
  StartRoutine(BuyGiftHandle());
}

// The pig gives up its coins in tears, the piano leaves the window, and he is at her side.
Routine LevelController_22::BuyGiftHandle() {
  SetPigBool("IsCry", true);
  PlayPig("Appear");
  IsWaitingAnimeDone = true;
  co_await Until([this] { return !IsWaitingAnimeDone; });
  PlayPig("Init");
  AddTalkBubble(Localisation::Get().Text("Level22.Boss3"), BubbleType::GiftBubble);
  if (Piano) FadeColour(&Piano->object(), {1, 1, 1, 0}, 1);
  co_await Wait(1.2s);
  if (Boy) MyColorFadeOut(Boy->object(), 1);
  co_await Wait(1.5s);
  if (Boy && Girl) {
    Boy->transform().SetPosition(Girl->transform().position() + kBesideHer);
    Boy->SetWalking(0, false);
    MyColorFadeIn(Boy->object(), 1);
  }
  co_await Wait(3s);
  if (mainflow) mainflow->ExecuteBlock("Success");
}

void LevelController_22::OnEndDay() { StartRoutine(EndDayHandle()); }

// A coin for a day without a sausage, a sad pig for a day with one.
Routine LevelController_22::EndDayHandle() {
  if (IsAlreadyBuyFood) {
    SetPigBool("IsSad", true);
  } else {
    SetPigBool("IsSad", false);
    ++Money;
  }
  PlayPig("Appear");
  IsWaitingAnimeDone = true;
  co_await Until([this] { return !IsWaitingAnimeDone; });
  NextDay();
}

void LevelController_22::NextDay() {
  if (mainflow) mainflow->ExecuteBlock("NextDay");
}

void LevelController_22::InitEveryThing() {
  if (Boy) Boy->transform().SetPosition(boyOriginPos);
  if (Girl) Girl->transform().SetPosition(GirlOriginPos);
  IsAlreadyBuyFood = false;
  IsWaitingAnimeDone = false;
  PlayPig("Init");
  if (Boy) Boy->SetFood(false);
  StartRoutine(DayHandle());
}

void LevelController_22::OnBadEnd() {
  StopAllRoutines();
  if (Boy) Walk(*Boy);
  if (Girl) Girl->SetWalking(0, true);
}

void LevelController_22::BlackFadeOut() { FadeColour(allblack.get(), {1, 1, 1, 0}, 1); }

void LevelController_22::SaveDataFromGameControl() {
  GameController::instance().IsLevel22Success =
      mainflow && mainflow->GetBooleanVariable("IsSuccess");
}

void LevelController_22::NextLevel() {
  SaveDataFromGameControl();
  LevelController::NextLevel();
}

void LevelController_22::AddTalkBubble(const std::string& content, BubbleType type) {
  const TemplateRef* bubble = type == BubbleType::FoodBubble   ? &Bubble_Food
                              : type == BubbleType::GiftBubble ? &Bubble_Gift
                                                               : nullptr;
  if (!bubble || !*bubble || !TalkContent) return;
  Object* copy = Instantiate(*bubble->t, TalkContent.get());
  if (!copy) return;
  if (auto* text = copy->GetInChildren<UIText>(true)) text->SetText(content);
}

void LevelController_22::MyColorFadeIn(Object& obj, float t) { FadeColour(&obj, {1, 1, 1, 1}, t); }
void LevelController_22::MyColorFadeOut(Object& obj, float t) { FadeColour(&obj, {1, 1, 1, 0}, t); }
void LevelController_22::SetNoColor(Object& obj) { SetColor(obj, {1, 1, 1, 0}); }

void LevelController_22::PlayPig(const char* state) {
  if (Animator* a = PigAnime ? PigAnime->Get<Animator>() : nullptr) a->Play(state);
}
void LevelController_22::SetPigBool(const char* name, bool value) {
  if (Animator* a = PigAnime ? PigAnime->Get<Animator>() : nullptr) a->SetBool(name, value);
}

}  // namespace sg
