/*
 * Runs the four rooms in turn as one coroutine that sleeps between taps. OnForeSayDone starts
 * StageHandle, and for each room StartWaitForClick resets the count, runs the menu block and
 * listens for the names of the room's things. A tap reaches OnItemClicked, which runs the block of
 * that name, lowers IsWaitingPlayerInput and counts one; TalkDone raises the flag again. The flag
 * is thus both the lock against a second tap and the sign that the talk is over.
 */
#include "levels/chapter2/level2_06_four_rooms.h"

#include <set>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/music_manager.h"
#include "levels/chapter2/item_click_trigger.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L26 = LevelController_26;

namespace {
// The room's count: the things in it when none is asked for.
constexpr int kRoomCounts[4] = {3, 4, 5, 0};
const char* const kGroupNames[4] = {"Calender1", "Calender2", "phone1", "phone2"};

std::vector<ItemClickTrigger_26*> ItemsUnder(const Ref<Object>& container) {
  return container ? container->GetAllInChildren<ItemClickTrigger_26>(true)
                   : std::vector<ItemClickTrigger_26*>{};
}
}  // namespace

// Pieces of a group collapse in the set, so three objects named "phone1" and two single things
// give 2 + 1 = 3. Two single things that share a name still count as two.
int LevelController_26::TellableIn(const std::vector<ItemClickTrigger_26*>& items) {
  std::set<std::string> groups;
  int singles = 0;
  for (ItemClickTrigger_26* item : items) {
    const std::string& name = item->object().name();
    bool grouped = false;
    for (const char* g : kGroupNames) grouped = grouped || name == g;
    if (grouped)
      groups.insert(name);
    else
      ++singles;
  }
  return singles + int(groups.size());
}

void LevelController_26::Describe(Schema<LevelController_26>& s) {
  s.Base<LevelController>();
  s.Field("ObjContainer1", &L26::ObjContainer1);
  s.Field("ObjContainer2", &L26::ObjContainer2);
  s.Field("ObjContainer3", &L26::ObjContainer3);
  s.Field("ObjContainer4", &L26::ObjContainer4);
  s.Field("Calendar1_Objs", &L26::Calendar1_Objs);
  s.Field("Calendar2_Objs", &L26::Calendar2_Objs);
  s.Field("Phone1_Objs", &L26::Phone1_Objs);
  s.Field("Phone2_Objs", &L26::Phone2_Objs);
  s.Field("AllBlack", &L26::AllBlack);
  s.Operation("OnForeSayDone", &L26::OnForeSayDone);
  s.Operation("TalkDone", &L26::TalkDone);
  s.Operation("AllBlackFade", &L26::AllBlackFade);
  s.Operation("AllBlackFadeIn", &L26::AllBlackFadeIn);
  s.RunsBlocks({"MenuBlcok", "SucessBlock"});
  // Each thing in the rooms tells its memory in the block of its own name.
  s.RunsBlocksNamedBy([](const L26& c) {
    std::set<std::string> names;
    for (const Ref<Object>* room :
         {&c.ObjContainer1, &c.ObjContainer2, &c.ObjContainer3, &c.ObjContainer4})
      for (ItemClickTrigger_26* item : ItemsUnder(*room)) names.insert(item->object().name());
    return std::vector<std::string>(names.begin(), names.end());
  });
  // Every room must be able to end: a group of pieces tells one memory, so a room with too few
  // things to tell (or a last room holding a group, whose pieces all count) would wait for ever.
  s.Check([](const L26& c, const Value& at, Resolver& r) {
    const Ref<Object>* rooms[4] = {&c.ObjContainer1, &c.ObjContainer2, &c.ObjContainer3,
                                   &c.ObjContainer4};
    for (int i = 0; i < 4; ++i) {
      std::string field = "ObjContainer" + std::to_string(i + 1);
      const Value& where = at.Has(field) ? at[field] : at;
      if (!*rooms[i]) {
        r.Fail(where, field + " is missing: the level has four rooms");
        continue;
      }
      std::vector<ItemClickTrigger_26*> items = ItemsUnder(*rooms[i]);
      // A count of 0 turns into the number of objects, as in StartWaitForClick. Five objects in
      // the last room, two of them named "phone1", need 5 taps but can tell 4, and the check
      // fails.
      int need = kRoomCounts[i] ? kRoomCounts[i] : int(items.size());
      int tellable = TellableIn(items);
      // An empty last room needs 0 and holds 0, which the comparison alone would let through.
      if (items.empty() || tellable < need)
        r.Fail(where, field + " needs " + std::to_string(need) + " taps but holds " +
                          std::to_string(tellable) + " things to tap");
    }
  });
}

void LevelController_26::Start() {
  LevelController::Start();
  // The lists are taken once, here, and must be filled before OnForeSayDone starts the rooms; a
  // thing added to a container afterwards is not in them.
  Items_1 = ItemsUnder(ObjContainer1);
  Items_2 = ItemsUnder(ObjContainer2);
  Items_3 = ItemsUnder(ObjContainer3);
  Items_4 = ItemsUnder(ObjContainer4);
  GameController::instance().SetChapter2MaxLevel(6);
}

void LevelController_26::OnForeSayDone() { StartRoutine(StageHandle()); }

Routine LevelController_26::StageHandle() {
  co_await Stage(Items_1, kRoomCounts[0], ObjContainer1);
  co_await Stage(Items_2, kRoomCounts[1], ObjContainer2);
  co_await Stage(Items_3, kRoomCounts[2], ObjContainer3);
  co_await StartWaitForClick(Items_4, kRoomCounts[3]);
  ClearMenu();
  if (mainflow) mainflow->ExecuteBlock("SucessBlock");
}

// A finished room's things go quiet as well as fading: the ones not tapped would otherwise go
// on telling their memories (and counting) in the rooms after it.
Routine LevelController_26::Stage(const std::vector<ItemClickTrigger_26*>& items, int count,
                                  Ref<Object>& container) {
  co_await StartWaitForClick(items, count);
  ClearMenu();
  for (ItemClickTrigger_26* item : items) item->SetCanClick(false);
  if (container) MyColorFadeOut(*container, 4);
  // The wait is as long as the fade, so the next room opens when this one is gone.
  co_await Wait(4.0);
}

Routine LevelController_26::StartWaitForClick(std::vector<ItemClickTrigger_26*> items,
                                              int NewItemNeedToClickNum) {
  // Without the reset the 3 taps of the first room would carry over, and the second, which needs
  // 4, would end after one.
  ClickedItemNum = 0;
  ItemNeedToClickNum = NewItemNeedToClickNum ? NewItemNeedToClickNum : int(items.size());
  IsWaitingPlayerInput = true;
  if (mainflow) mainflow->ExecuteBlock("MenuBlcok");
  for (ItemClickTrigger_26* item : items) {
    item->SetCanClick(true);
    MyEventManager::StartListening(item->object().name(), Listen(this, &L26::OnItemClicked));
  }
  // The count rises at the tap, before the memory has been told, so the count alone would end the
  // room in the middle of its last talk.
  co_await Until([this] { return ClickedItemNum >= ItemNeedToClickNum && IsWaitingPlayerInput; });
}

const std::vector<Ref<ItemClickTrigger_26>>* LevelController_26::GroupOf(
    const std::string& name) const {
  if (name == "Calender1") return &Calendar1_Objs;
  if (name == "Calender2") return &Calendar2_Objs;
  if (name == "phone1") return &Phone1_Objs;
  if (name == "phone2") return &Phone2_Objs;
  return nullptr;
}

// The name of the tapped thing is also the name of its story block. The flag test absorbs a
// repeated call for the same tap too, as the first call has lowered the flag.
void LevelController_26::OnItemClicked(std::string blockname) {
  ClearMenu();
  if (!IsWaitingPlayerInput) return;  // a memory is still being told
  // The pieces of a group are locked together, or the same memory could be told, and counted, once
  // per piece.
  if (const auto* group = GroupOf(blockname)) {
    for (const Ref<ItemClickTrigger_26>& piece : *group)
      if (piece) piece->SetCanClick(false);
  } else if (Object* o = app().Find(blockname)) {
    if (auto* item = o->Get<ItemClickTrigger_26>()) item->SetCanClick(false);
  }
  if (mainflow) mainflow->ExecuteBlock(blockname);
  IsWaitingPlayerInput = false;
  ++ClickedItemNum;
}

// In the first room, which needs 3, the menu block runs again after the first and second memory;
// after the third the count is met and StartWaitForClick wakes instead.
void LevelController_26::TalkDone() {
  IsWaitingPlayerInput = true;
  if (ClickedItemNum != ItemNeedToClickNum && mainflow) mainflow->ExecuteBlock("MenuBlcok");
}

void LevelController_26::ClearMenu() {
  if (MenuDialog* menu = Menu()) {
    menu->Clear();
    menu->Hide();
  }
}

// A missing flowchart goes the same way as a failure: the level is recorded as 6 and the ending is
// loaded.
void LevelController_26::NextLevel() {
  if (mainflow && mainflow->GetBooleanVariable("IsSuccess")) {
    Application::Current().LoadScene("level2-7");
    return;
  }
  GameController::instance().Chapter2EndLevel = 6;
  Application::Current().LoadScene("Level2_Ending1");
}

void LevelController_26::LoadDataFromGameControl() {
  if (MusicManager* music = MusicManager::Find())
    if (AudioSource* source = music->source(); source && !source->isPlaying()) source->Play();
}

void LevelController_26::AllBlackFade() { FadeColour(AllBlack.get(), {1, 1, 1, 0}, 1); }
void LevelController_26::AllBlackFadeIn() { FadeColour(AllBlack.get(), {1, 1, 1, 1}, 1); }

// The target is plain white at full alpha, so a sprite with a tint of its own would come back
// without it.
void LevelController_26::MyColorFadeIn(Object& container, float time) {
  for (Sprite* s : container.GetAllInChildren<Sprite>(true))
    FadeColour(&s->object(), {1, 1, 1, 1}, time);
}
void LevelController_26::MyColorFadeOut(Object& container, float time) {
  for (Sprite* s : container.GetAllInChildren<Sprite>(true))
    FadeColour(&s->object(), {1, 1, 1, 0}, time);
}
void LevelController_26::MyColorUpdate(Object& container, const glm::vec4& colour) {
  for (Sprite* s : container.GetAllInChildren<Sprite>(true)) SetColor(s->object(), colour);
}

}  // namespace sg
