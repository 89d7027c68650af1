/*
 * Plays three picture stages in one routine, each ending when enough things were touched and the
 * last talk is over. Touches arrive as events, start a story block and lower IsWaitingPlayerInput;
 * TalkDone raises it again, so here true means the player is free to touch. Between stages
 * ChangeTime drives the clock while the pictures cross-fade. Start gathers the items of each
 * picture and must run before OnForeSayDone.
 */
#include "levels/chapter2/level2_09_two_clocks.h"

#include <cmath>
#include <functional>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_09_clock.h"
#include "levels/chapter2/story_exit.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L29 = LevelController_29;

namespace {
constexpr double kSpinSeconds = 5;  // the spin forward takes this long, whatever is asked

// The components of that type on or below the object, the object first, depth first.
template <class T>
void Collect(Object& o, std::vector<T*>& out) {
  for (T* c : o.GetAll<T>()) out.push_back(c);
  for (const auto& child : o.children()) Collect(*child, out);
}
}  // namespace

void LevelController_29::Describe(Schema<LevelController_29>& s) {
  s.Base<LevelController>();
  s.Field("ObjContainer1", &L29::ObjContainer1);
  s.Field("ObjContainer2", &L29::ObjContainer2);
  s.Field("ObjContainer3", &L29::ObjContainer3);
  s.Field("ClockControl", &L29::ClockControl);
  s.Field("allblack", &L29::allblack);
  s.Field("clock1", &L29::clock1);
  s.Field("clock2", &L29::clock2);
  s.Field("Text1", &L29::Text1);
  s.Field("Text2_White", &L29::Text2_White);
  s.Field("Text2_Black", &L29::Text2_Black);
  s.Field("SnowMask2010", &L29::SnowMask2010);
  s.Field("SnowMask2012", &L29::SnowMask2012);
  s.Field("MenuBlock", &L29::MenuBlock);
  s.Operation("OnForeSayDone", &L29::OnForeSayDone);
  s.Operation("TalkDone", &L29::TalkDone);
  s.Operation("AllBlackFadeOut", &L29::AllBlackFadeOut);
  s.Operation("AllBlackFadeIn", &L29::AllBlackFadeIn);
  s.RunsBlocks({"MenuBlock1", "MenuBlock2", "MenuBlock3", "clock1", "clock2", "SucessBlock"});
  // Each thing in the pictures runs the block named after its object.
  s.RunsBlocksNamedBy([](const L29& l) {
    std::vector<std::string> names;
    for (const Ref<Object>& c : {l.ObjContainer1, l.ObjContainer2, l.ObjContainer3}) {
      std::vector<ItemClickTrigger_29*> items;
      if (c) Collect(*c, items);
      for (ItemClickTrigger_29* item : items) names.push_back(item->object().name());
    }
    return names;
  });
  // A stage with nothing to touch would end before the player saw it; a clock inside a picture
  // would be counted twice, once as an item, and its stage could never be finished.
  s.Check([](const L29& l, const Value& at, Resolver& r) {
    const std::pair<const char*, const Ref<Object>*> stages[] = {
        {"ObjContainer1", &l.ObjContainer1},
        {"ObjContainer2", &l.ObjContainer2},
        {"ObjContainer3", &l.ObjContainer3}};
    for (const auto& [name, c] : stages) {
      std::vector<ItemClickTrigger_29*> items;
      if (*c) Collect(**c, items);
      if (items.empty())
        r.Fail(at,
               std::string(name) + " holds no ItemClickTrigger_29: its stage has nothing to touch");
      for (ItemClickTrigger_29* item : items)
        if (item == l.clock1.get() || item == l.clock2.get())
          r.Fail(at, std::string(name) + " holds a clock: it would be counted as an item too");
    }
    if (!l.clock1 || !l.clock2) r.Fail(at, "clock1 and clock2 are both needed");
  });
}

void LevelController_29::Start() {
  LevelController::Start();
  auto items = [](const Ref<Object>& c) {
    std::vector<ItemClickTrigger_29*> found;
    if (c) Collect(*c, found);
    return std::vector<Ref<ItemClickTrigger_29>>(found.begin(), found.end());
  };
  Items_1 = items(ObjContainer1);
  Items_2 = items(ObjContainer2);
  Items_3 = items(ObjContainer3);
  // The first picture keeps its colours, while the later two and the cover start transparent and
  // wait for MainHandle to fade them in.
  for (const Ref<Object>& c : {ObjContainer2, ObjContainer3, allblack})
    if (c) MyColorUpdate(*c, 1, 1, 1, 0);
  GameController::instance().SetChapter2MaxLevel(9);
}

void LevelController_29::OnForeSayDone() { StartRoutine(MainHandle()); }

Routine LevelController_29::MainHandle() {
  co_await StartWaitForClick(Items_1, true, false);
  ClearMenu();
  // These fades are not awaited. They take 5 s, as long as the clock's spin, so the new picture is
  // complete about when ChangeTime returns.
  if (ObjContainer1) MyColorFadeOut(*ObjContainer1, 5);
  if (ObjContainer2) MyColorFadeIn(*ObjContainer2, 5);
  FadeColour(Text1.get(), {0, 0, 0, 0}, 5);
  co_await ChangeTime(0, 11, 5, 5);
  // Set before the wait begins, because StartWaitForClick runs this block at once and TalkDone
  // runs it again after each talk that leaves something to touch.
  MenuBlock = "MenuBlock2";
  co_await StartWaitForClick(Items_2, false, true);
  ClearMenu();
  if (ObjContainer2) MyColorFadeOut(*ObjContainer2, 5);
  if (ObjContainer3) MyColorFadeIn(*ObjContainer3, 5);
  FadeColour(Text2_Black.get(), {0, 0, 0, 0}, 5);
  FadeColour(Text2_White.get(), {1, 1, 1, 0}, 5);
  co_await ChangeTime(9, 26, 5, 5);
  // The masks change only after the spin has ended, when the third picture has faded in.
  if (SnowMask2012) SnowMask2012->SetActive(true);
  if (SnowMask2010) SnowMask2010->SetActive(false);
  MenuBlock = "MenuBlock3";
  co_await StartWaitForClick(Items_3, false, false);
  ClearMenu();
  FadeColour(allblack.get(), {1, 1, 1, 1}, 2);
  // The cover needs 2 s, so the screen has been fully covered for a second when the last block
  // starts.
  co_await Wait(3s);
  if (mainflow) mainflow->ExecuteBlock("SucessBlock");
}

// The list is taken by value so that the routine owns its copy across the waits. The stage ends
// only when the count is reached and the flag is up again: the last touch raises the count but
// lowers the flag, so its talk is heard out first.
Routine LevelController_29::StartWaitForClick(std::vector<Ref<ItemClickTrigger_29>> items,
                                              bool IsClickClock1, bool IsClickClock2) {
  ClickedItemNum = 0;
  IsWaitingPlayerInput = true;
  ItemNeedToClickNum = int(items.size());
  if (mainflow) mainflow->ExecuteBlock(MenuBlock);
  if (IsClickClock1 || IsClickClock2) {
    // Two clocks, one touch: a picture with 4 things needs 5 touches. Either clock will do, and
    // OnClockClicked then closes both, so the pair cannot be counted twice.
    ++ItemNeedToClickNum;
    for (const Ref<ItemClickTrigger_29>& c : {clock1, clock2})
      if (c) c->SetCanClick(true);
    // The block depends on the stage and not on which clock is touched, so it is kept for
    // OnClockClicked to run.
    BlockName = IsClickClock1 ? "clock1" : "clock2";
    MyEventManager::StartListening("clock1", Listen(this, &L29::OnClockClicked));
    MyEventManager::StartListening("clock2", Listen(this, &L29::OnClockClicked));
  }
  for (const Ref<ItemClickTrigger_29>& item : items) {
    if (!item) continue;
    item->SetCanClick(true);
    // The object's name is the event, the story block and the key by which OnItemClicked finds the
    // object again, so all three must agree.
    MyEventManager::StartListening(item->object().name(), Listen(this, &L29::OnItemClicked));
  }
  while (!(ClickedItemNum >= ItemNeedToClickNum && IsWaitingPlayerInput)) co_await EndOfFrame();
}

void LevelController_29::ClearMenu() {
  if (MenuDialog* menu = Menu()) menu->Clear();
}

// A touch while a talk runs only takes the answers away; the thing stays to be touched later.
void LevelController_29::OnItemClicked(const std::string& blockname) {
  ClearMenu();
  if (!IsWaitingPlayerInput) return;
  if (mainflow) mainflow->ExecuteBlock(blockname);
  // The item is closed only once its touch has been accepted. This keeps a thing from being
  // counted twice in a stage.
  if (Object* o = Application::Current().Find(blockname))
    if (auto* item = o->Get<ItemClickTrigger_29>()) item->SetCanClick(false);
  IsWaitingPlayerInput = false;
  ++ClickedItemNum;
}

void LevelController_29::OnClockClicked(const std::string& name) {
  (void)name;
  ClearMenu();
  if (!IsWaitingPlayerInput) return;
  if (mainflow) mainflow->ExecuteBlock(BlockName);
  for (const Ref<ItemClickTrigger_29>& c : {clock1, clock2})
    if (c) c->SetCanClick(false);
  IsWaitingPlayerInput = false;
  ++ClickedItemNum;
}

// Opens the stage to touches again. While something is left the stage's menu returns; after the
// last talk it stays away, and StartWaitForClick sees the raised flag and ends.
void LevelController_29::TalkDone() {
  IsWaitingPlayerInput = true;
  if (ClickedItemNum != ItemNeedToClickNum && mainflow) mainflow->ExecuteBlock(MenuBlock);
}

// The clock spins through the days between two pictures; its hands and digits follow.
Routine LevelController_29::ChangeTime(int targethour, int targetmin, float changetime,
                                       int extraday) {
  // Without a clock there is no spin to wait for, and the next stage begins at once.
  if (!ClockControl) co_return;
  double start = app().clock().time;
  // The time as last set, without the minutes that have run since, so the spin starts from there.
  auto [oh, om] = ClockControl->GetTime();
  // Minutes to travel. From 14:32 to 0:11 with 5 extra days: 7200 - 840 - 21 = 6339. An earlier
  // target hour makes its part negative, and the extra days keep the total positive.
  float total = float(extraday * 1440 + (targethour - oh) * 60 + (targetmin - om));
  // Set before the tween so that the first pass below reads the starting minute and not what the
  // last spin left behind.
  m_min = float(om);
  ValueTo(object(), float(om), float(om) + total, [this](float m) { TimeCalBak(m); },
          {.time = Seconds(kSpinSeconds), .ease = Ease::EaseInOutCubic});
  for (;;) {
    // A time limit one second beyond changetime. It sets the target directly, so the clock ends on
    // the right time even if the tween never delivers its final value. changetime does not alter
    // the speed of the spin.
    if (app().clock().time - start > double(changetime) + 1) {
      ClockControl->ChangeTime(targethour, targetmin);
      co_return;
    }
    // m_min counts on from the starting minute without wrapping. At the end of the spin above it
    // is 32 + 6339 = 6371: 106 whole hours plus 14 make 120, which is hour 0, and 11 minutes
    // remain.
    int hour = int(std::floor(m_min / 60 + float(oh))) % 24;
    int min = int(std::floor(m_min)) % 60;
    ClockControl->ChangeTime(hour, min);
    // The exact comparison works because the tween was given this same sum as its end. It comes
    // after the clock is set, so the last value is shown before leaving.
    if (m_min == float(om) + total) co_return;
    co_await EndOfFrame();
  }
}

void LevelController_29::FadeSprites(Object& container, glm::vec4 colour, float time) {
  std::vector<Sprite*> sprites;
  Collect(container, sprites);
  for (Sprite* s : sprites) FadeColour(&s->object(), colour, time);
}

// Sets the colour at once, where the fades below tween it; Start uses it to hide things before the
// player sees them.
void LevelController_29::MyColorUpdate(Object& container, float r, float g, float b, float a) {
  std::vector<Sprite*> sprites;
  Collect(container, sprites);
  for (Sprite* s : sprites) SetColor(s->object(), {r, g, b, a});
}
void LevelController_29::MyColorFadeIn(Object& container, float time) {
  FadeSprites(container, {1, 1, 1, 1}, time);
}
void LevelController_29::MyColorFadeOut(Object& container, float time) {
  FadeSprites(container, {1, 1, 1, 0}, time);
}
void LevelController_29::AllBlackFadeOut() {
  if (allblack) MyColorFadeOut(*allblack, 1);
}
void LevelController_29::AllBlackFadeIn() {
  if (allblack) MyColorFadeIn(*allblack, 1);
}

void LevelController_29::NextLevel() {
  LeaveByStory(mainflow.get(), "level2-10", 9, "Level2_Ending2");
}

}  // namespace sg
