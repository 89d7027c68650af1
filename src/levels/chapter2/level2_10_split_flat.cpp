/*
 * Runs the flat's main course: gather the things, let the player touch them one at a time, then
 * play the ending or hand over to the break-up. A touched thing raises an event under its own
 * name, and that name also picks the story block to run. IsWaitingPlayerInput is the gate between
 * touches: a touch closes it and TalkDone opens it again. The main routine sleeps until enough
 * touches are counted and the gate is open, and StartBreakUpLine stops it for good.
 */
#include "levels/chapter2/level2_10_split_flat.h"

#include <set>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/post_process.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/story/story_library.h"
#include "levels/chapter2/level2_10_resisting_parts.h"
#include "levels/chapter2/level2_10_sides.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L210 = LevelController_210;

namespace {
// The name serves three ends: it finds the calendars in the check, it is the event they raise, and
// it is the story block they run.
constexpr const char* kCalendar = "calendar";  // the one name both calendars share

// Depth first from the container itself, switched-off objects too.
template <class C>
void CollectBelow(const Object& o, std::vector<Ref<C>>& out) {
  for (C* c : o.GetAllInChildren<C>(true)) out.emplace_back(c);
}
}  // namespace

void LevelController_210::Describe(Schema<LevelController_210>& s) {
  s.Base<TalkWaitingLevel>();
  s.Field("allBlack", &L210::allBlack);
  s.Field("ObjContainer", &L210::ObjContainer);
  s.Field("line", &L210::line);
  // A touched thing runs the block of its own name.
  s.RunsBlocksNamedBy([](const L210& l) {
    std::vector<Ref<ItemClickTrigger_210>> things;
    if (l.ObjContainer) CollectBelow(*l.ObjContainer, things);
    std::vector<std::string> names;
    for (const auto& t : things) names.push_back(t->object().name());
    return names;
  });
  s.Field("GirlNormal", &L210::GirlNormal);
  s.Field("GirlCry", &L210::GirlCry);
  s.Field("GirlSmileCry", &L210::GirlSmileCry);
  s.Field("BoyNormal", &L210::BoyNormal);
  s.Field("BoySmileCry", &L210::BoySmileCry);
  s.Field("Calendar1", &L210::Calendar1);
  s.Field("Calendar2", &L210::Calendar2);
  s.Field("posteffect", &L210::posteffect);
  s.Field("FakeOptionContainer", &L210::FakeOptionContainer);
  s.Field("HeartContainer", &L210::HeartContainer);
  s.Field("Heart", &L210::Heart);
  s.Field("MenuBlock", &L210::MenuBlock);
  s.Field("PostValueChangeSpeed", &L210::PostValueChangeSpeed);
  s.Operation("OnItemClicked", &L210::OnItemClicked);
  s.Operation("StartBreakUpLine", &L210::StartBreakUpLine);
  s.Operation("BlackFade", &L210::BlackFade);
  s.Operation("MyFadeIn", &L210::MyFadeIn);
  s.Operation("MyFadeOut", &L210::MyFadeOut);
  s.Operation("MySetNoColor", &L210::MySetNoColor);
  s.Operation("MenuCalBack", &L210::MenuCalBack);
  s.Operation("OnOptionClicked", &L210::OnOptionClicked);
  s.Operation("UpdateButtonPos", &L210::UpdateButtonPos);
  s.Operation("Extrahandle2", &L210::Extrahandle2);
  s.Operation("Extrahandle3", &L210::Extrahandle3);
  s.Operation("Extrahandle4", &L210::Extrahandle4);
  s.Operation("Extrahandle5", &L210::Extrahandle5);
  s.Operation("Extrahandle6", &L210::Extrahandle6);
  s.Operation("CleanMentalDirt", &L210::CleanMentalDirt);
  s.Operation("UpdatePostValue", &L210::UpdatePostValue);
  s.Operation("FakeOptionPopUp", &L210::FakeOptionPopUp);
  s.Operation("SetAllFakeOptionFade", &L210::SetAllFakeOptionFade);
  s.RunsBlocks({"MenuBlock_start", "SucessBlock", "MenuBlock1", "MenuBlock2", "MenuBlock3",
                "MenuBlock4", "MenuBlock5", "MenuBlock6", "MenuBlock7", "MenuBlock8", "MenuBlock9",
                "MenuBlock10", "MenuBlock11", "MenuCalBack6", "FailBlock"});
  // The count of touches needed is the things less one, for the two calendars: it holds only
  // when exactly two things are calendars and they are the two the controller names.
  s.Check([](const L210& l, const Value& at, Resolver& r) {
    if (!l.ObjContainer) {
      r.Fail(at, "ObjContainer is missing: the flat has no things to touch");
      return;
    }
    std::vector<Ref<ItemClickTrigger_210>> all;
    CollectBelow(*l.ObjContainer, all);
    std::set<const ItemClickTrigger_210*> calendars;
    for (const auto& item : all)
      if (item->object().name() == kCalendar) calendars.insert(item.get());
    // A set keeps one copy of a repeated pointer, so giving the same calendar twice leaves one
    // entry here and cannot equal the two found in the flat.
    std::set<const ItemClickTrigger_210*> named{l.Calendar1.get(), l.Calendar2.get()};
    if (calendars.size() != 2 || calendars != named)
      r.Fail(at,
             "the flat needs exactly two things named \"calendar\", one on each side, given "
             "as Calendar1 and Calendar2");
    if (all.size() < 3) r.Fail(at, "the flat needs a thing to touch besides the calendars");
    if (!l.line) r.Fail(at, "line is missing: nothing divides the flat");
    // A thing whose block is missing would take its touch and never give the question back.
    const Flowchart* chart = l.object().Get<Flowchart>();
    // Without a flowchart, or when the story does not load, there is nothing to compare the names
    // with and the block check is skipped.
    std::shared_ptr<const Story> story = chart ? LoadStory(chart->Story) : nullptr;
    if (story)
      for (const auto& item : all)
        if (!story->FindBlock(item->object().name()))
          r.Fail(at, "the story has no block \"" + item->object().name() +
                         "\": touching that thing would leave the flat waiting");
  });
}

void LevelController_210::Start() {
  TalkWaitingLevel::Start();
  // Emptied first, so that filling the list again cannot enter a thing twice; the number of
  // touches needed is taken from its size.
  items.clear();
  if (ObjContainer) CollectBelow(*ObjContainer, items);
  // A thing without a line counts as on neither side, so it has to be given one before it can
  // answer a touch.
  for (auto& item : items) item->SetLine(line.get());
  FakeOptions.clear();
  if (FakeOptionContainer) {
    std::vector<Ref<FakeMenu>> fakes;
    CollectBelow(*FakeOptionContainer, fakes);
    for (auto& f : fakes) FakeOptions.emplace_back(&f->object());
  }
  // These drawings begin fully transparent, ready for MyFadeIn to bring them up; the normal poses
  // are left as the scene has them.
  MySetNoColor(GirlCry.get());
  MySetNoColor(GirlSmileCry.get());
  MySetNoColor(BoySmileCry.get());
  UpdatePostValue(0);
  auto& gc = GameController::instance();
  gc.SetChapter2MaxLevel(10);
  for (int picture : {5, 6, 7}) gc.UnLockAlbum(2, picture);  // the chalk line, his side, hers
  // Taken here, before Update first runs updateHeart, so it is the place the scene gave the heart.
  if (Heart) HeartOriginPos = CanvasLocalPosition(*Heart);
}

void LevelController_210::Update() {
  StepPostValue();
  updateHeart();
}

void LevelController_210::RunBlock(const std::string& name) {
  if (mainflow) mainflow->ExecuteBlock(name);
}

// The handle is kept because StartBreakUpLine needs it to stop this routine.
void LevelController_210::OnForeSayDone() { mainline = StartRoutine(MainHandle()); }

// Reopens the gate that OnItemClicked closed and brings the current menu block back, so the player
// can choose again.
void LevelController_210::TalkDone() {
  IsWaitingPlayerInput = true;
  RunBlock(MenuBlock);
}

Routine LevelController_210::MainHandle() {
  for (auto& item : items) item->SetCanClick(true);
  if (line) line->IsCanDraw = true;
  co_await StartWaitForClick(items);
  if (line) {
    line->IsCanDraw = false;
    line->BackToOriginPos();
  }
  if (MenuDialog* menu = Menu()) menu->Hide();
  // The line takes three seconds to slide home, so this wait outlasts it by half a second before
  // her pose changes.
  co_await Wait(3.5);
  MyFadeOut(GirlNormal.get(), 1);
  MyFadeIn(GirlCry.get(), 1);
  // The two fades last one second together; the extra half second lets her crying pose stand
  // before the story goes on.
  co_await Wait(1.5);
  RunBlock("SucessBlock");
}

Routine LevelController_210::StartWaitForClick(std::vector<Ref<ItemClickTrigger_210>> all) {
  ClickedItemNum = 0;
  IsWaitingPlayerInput = true;
  // The calendars are two things but one touch: with 12 things in the flat, 11 touches are needed.
  ItemNeedToClickNum = int(all.size()) - 1;
  RunBlock(MenuBlock);
  for (auto& item : all) {
    if (!item) continue;
    item->SetCanClick(true);
    // Both calendars share a name, so "calendar" is subscribed to twice. Should one touch bring
    // two calls, the second finds the gate closed in OnItemClicked and is not counted.
    MyEventManager::StartListening(item->object().name(), Listen(this, &L210::OnItemClicked));
  }
  // The count alone is not enough: the last touch reaches it at once, while its block has only
  // begun. Waiting for the gate as well holds the ending back until input is given back.
  co_await Until([this] { return ClickedItemNum >= ItemNeedToClickNum && IsWaitingPlayerInput; });
}

void LevelController_210::OnItemClicked(std::string blockname) {
  if (MenuDialog* menu = Menu()) menu->Clear();
  if (!IsWaitingPlayerInput) return;
  RunBlock(blockname);
  if (blockname == kCalendar) {
    // Touching either calendar retires both; otherwise the second could be counted too and stand
    // in for a thing not yet looked at.
    if (Calendar1) Calendar1->SetCanClick(false);
    if (Calendar2) Calendar2->SetCanClick(false);
  } else {
    for (auto& item : items)
      if (item && item->object().name() == blockname) item->SetCanClick(false);
  }
  // Further touches are turned away from here on, so each counted touch has its own turn.
  IsWaitingPlayerInput = false;
  ++ClickedItemNum;
}

void LevelController_210::StartBreakUpLine() {
  log::Info("分手线1");
  // Stopped before the break-up starts, or the main routine could wake later and run "SucessBlock"
  // in the middle of it.
  mainline.Stop();
  StartRoutine(BreakUpHandle());
}

void LevelController_210::BlackFade() { FadeColour(allBlack.get(), {1, 1, 1, 0}, 2); }

void LevelController_210::NextLevel() {
  GameController::instance().Chapter2EndLevel = 10;
  // Without a flowchart this is false, so the level then leads to "Level2_Ending2".
  bool success = mainflow && mainflow->GetBooleanVariable("IsSuccess");
  Application::Current().LoadScene(success ? "Level2_Ending3" : "Level2_Ending2");
}

void LevelController_210::MyFadeIn(Object* object, float time) {
  FadeColour(object, {1, 1, 1, 1}, time);
}

void LevelController_210::MyFadeOut(Object* object, float time) {
  FadeColour(object, {1, 1, 1, 0}, time);
}

// Sets the clear colour at once, where MyFadeOut takes time to reach the same value; a null object
// is passed over.
void LevelController_210::MySetNoColor(Object* object) {
  if (object) SetColor(*object, {1, 1, 1, 0});
}

}  // namespace sg
