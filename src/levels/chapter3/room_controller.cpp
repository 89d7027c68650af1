/*
 * Runs a room from its opening to the change of scene. Start hides the close-ups, brings back the
 * item bar and sets up the scenery; OnForeSayDone then starts MainHandle, which lifts the black
 * cover and connects the handlers. After that two fields decide what a touch may do: state, which
 * names what is on show, and IsWaitingTalk, raised when a talk begins. The routines that close a
 * close-up give state back to Explore as their last step.
 */
#include "levels/chapter3/room_controller.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "levels/common/colour_fade.h"
#include "levels/common/item_ui_controller.h"

namespace sg {

using R = RoomController;

namespace {
constexpr glm::vec4 kOpaque{1, 1, 1, 1};

// Null both when no bar is set and when the object lacks the component, so callers need a single
// test.
ItemUIController* BarOn(const Ref<Object>& itemUI) {
  return itemUI ? itemUI->Get<ItemUIController>() : nullptr;
}
}  // namespace

void RoomController::Describe(Schema<RoomController>& s) {
  s.Base<TalkWaitingLevel>();
  s.Field("ItemUI", &R::ItemUI);
  s.Field("AllBlack", &R::AllBlack);
  s.Field("BlackBg", &R::BlackBg);
  s.Operation("OnSelectedItemClicked", &R::OnSelectedItemClicked);
  s.Operation("OnBlackBg", &R::OnBlackBg);
  s.Operation("ToLivingRoom", &R::ToLivingRoom);
  s.Operation("ToBedRoom", &R::ToBedRoom);
  s.Operation("ToBalcony", &R::ToBalcony);
  s.Operation("SetNoColor", &R::SetNoColor);
  s.Operation("MyColorFadeIn", &R::MyColorFadeIn);
  s.Operation("MyColorFadeOut", &R::MyColorFadeOut);
  s.Operation("MyColorTo", &R::MyColorTo);
  // The item bar has the room's flowchart tell about the item in hand.
  s.RunsBlocks({"ItemText"});
  s.Check([](const R& c, const Value& at, Resolver& r) {
    if (!c.BlackBg) r.Fail(at, "BlackBg is missing: a close-up would have nothing behind it");
    if (!c.AllBlack) r.Fail(at, "AllBlack is missing: the room opens under a black cover");
  });
}

void RoomController::Start() {
  DeafualtStartHandle();
  closeUps_ = CloseUps();
  for (Object* o : {BlackBg.get()}) {
    SetNoColor(o);
    if (o) o->SetActive(false);
  }
  for (const CloseUp& c : closeUps_) {
    // Two things can be empty here: the entry may point to no Ref, and the Ref itself may hold no
    // object.
    Object* o = c.object ? c.object->get() : nullptr;
    SetNoColor(o);
    if (o) o->SetActive(false);
  }
  EnableBlackBg(false);
  SetUpRoom();
  auto& game = GameController::instance();
  // Items outlive the room in the GameController, so a player who arrives with some must see the
  // bar at once, not at the next pick-up.
  if (!game.Itemlist.empty() && ItemUI) {
    ItemUI->SetActive(true);
    if (ItemUIController* bar = BarOn(ItemUI)) bar->UpdateUIContent();
  }
  if (int level = MaxLevel()) game.SetChapter3MaxLevel(level);
  game.UnLockAlbum(3, AlbumPicture());
  // ListenToRoom runs either here or in MainHandle, never in both, or the room's handlers would be
  // registered twice. Here the room's things can be touched before the opening talk is over.
  if (ListensFromStart()) ListenToRoom();
}

void RoomController::OnForeSayDone() { StartRoutine(MainHandle()); }

Routine RoomController::MainHandle() {
  MyColorFadeOut(AllBlack.get(), 1);
  ListenToBar();
  if (!ListensFromStart()) ListenToRoom();
  co_await EndOfFrame();
}

void RoomController::ListenToBar() {
  MyEventManager::StartListening("blackbg", Listen(this, &R::OnBlackBg));
  MyEventManager::StartListening("SelectedItemClicked", Listen(this, &R::OnSelectedItemClicked));
  MyEventManager::StartListening("ItemTextDone", Listen(this, &R::OnItemTextDone));
}

// Passing raises IsWaitingTalk, so a caller must go on to start a talk that ends in TalkDone;
// until then further touches are refused. With state 2 and the default expected value 0, the touch
// is dropped and nothing changes.
bool RoomController::PassGate(int32_t expected) {
  if (state != expected || IsWaitingTalk) return false;
  IsWaitingTalk = true;
  return true;
}

void RoomController::Tell(const std::string& block, int32_t expected) {
  if (PassGate(expected)) RunBlock(block);
}

void RoomController::Door(const std::string& block) {
  if (!PassGate()) return;
  PlaySE(AudioKey::Level31_OpenDoor);
  RunBlock(block);
}

void RoomController::RunBlock(const std::string& block) {
  if (mainflow)
    mainflow->ExecuteBlock(block);
  else
    log::Error(object().Path() + ": no flowchart to run \"" + block + "\"");
}

void RoomController::PlaySE(AudioKey key) { MySEController::instance().PlaySE(key); }

void RoomController::GetItem(ItemIdType id) {
  auto& game = GameController::instance();
  if (game.IsFirstItem && ItemUI) ItemUI->SetActive(true);
  game.Itemlist_Add(MyItem{id, true});
}

void RoomController::UseItem(ItemIdType id) { GameController::instance().Itemlist_Lost(id); }

// ---- Close-ups

const RoomController::CloseUp* RoomController::FindCloseUp(int32_t value) {
  for (const CloseUp& c : closeUps_)
    if (c.value == value) return &c;
  return nullptr;
}

// Unlike PassGate, this leaves IsWaitingTalk alone, because a close-up has a talk only on its
// first visit and CloseUpOpening raises the flag for that. An unknown value returns null and
// leaves state as it was.
const RoomController::CloseUp* RoomController::EnterCloseUp(int32_t value) {
  const CloseUp* closeUp = FindCloseUp(value);
  if (!closeUp || state != Explore || IsWaitingTalk) return nullptr;
  state = value;
  return closeUp;
}

void RoomController::OpenCloseUp(int32_t value) {
  if (const CloseUp* closeUp = EnterCloseUp(value)) StartRoutine(CloseUpOpening(*closeUp));
}

// The close-up is taken by value, so the routine has its own copy across the wait.
Routine RoomController::ShowCloseUp(CloseUp closeUp) {
  PlaySE(closeUp.opens);
  Object* shown = closeUp.object ? closeUp.object->get() : nullptr;
  for (Object* o : {shown, BlackBg.get()})
    if (o) o->SetActive(true);
  MyColorFadeIn(shown, 0.2f);
  MyColorFadeIn(BlackBg.get(), 0.2f);
  // The fades take 0.2 s; the wait leaves 0.1 s more before anything follows.
  co_await Wait(0.3s);
}

Routine RoomController::CloseUpOpening(CloseUp closeUp) {
  co_await ShowCloseUp(closeUp);
  if (closeUp.firstVisit && *closeUp.firstVisit) {
    // The wait is set before the block runs: a block that ends at once still clears it.
    IsWaitingTalk = true;
    *closeUp.firstVisit = false;
    RunBlock(closeUp.firstBlock);
  }
  co_await Until([this] { return !IsWaitingTalk; });
  // The background takes touches only from here on. Enabled sooner, it could start closing a
  // close-up that is still fading in.
  EnableBlackBg(true);
}

void RoomController::OnBlackBg() {
  if (state == Explore || IsWaitingTalk || IsBusy()) return;
  // Switched off before the fade, since state keeps the close-up's value until EndCloseUpHandle is
  // done and would not refuse a second touch in the meantime.
  EnableBlackBg(false);
  CloseCloseUp();
}

void RoomController::CloseCloseUp() {
  const CloseUp* closeUp = FindCloseUp(state);
  if (!closeUp) return;  // the item close-up ends by its own routine
  PlaySE(closeUp->closes);
  StartRoutine(EndCloseUpHandle(closeUp->object ? closeUp->object->get() : nullptr));
}

Routine RoomController::EndCloseUpHandle(Object* closeUp) {
  Ref<Object> shown(closeUp);
  MyColorFadeOut(closeUp, 0.2f);
  MyColorFadeOut(BlackBg.get(), 0.2f);
  co_await Wait(0.3s);
  for (Object* o : {shown.get(), BlackBg.get()})
    if (o) o->SetActive(false);
  // Set last, so that touches meant for the room are refused while the close-up is still fading
  // out.
  state = Explore;
}

void RoomController::EnableBlackBg(bool on) {
  if (!BlackBg) return;
  // Only the colliders are switched, not the object: the background can be on show without taking
  // touches.
  for (Collider2D* c : BlackBg->GetAll<Collider2D>()) c->SetEnabled(on);
}

// ---- The item in hand, large

void RoomController::OnSelectedItemClicked() {
  if (state != Explore || IsWaitingTalk) return;
  // Raised before the routine tells the bar to begin. The bar's talk reports its end as
  // ItemTextDone, whose handler calls TalkDone, and ItemCloseUpHandle waits for that.
  IsWaitingTalk = true;
  state = SelectItemCloseUp;
  StartRoutine(ItemCloseUpHandle());
}

Routine RoomController::ItemCloseUpHandle() {
  if (ItemUIController* bar = BarOn(ItemUI)) bar->OnItemCloseUpStart();
  if (BlackBg) BlackBg->SetActive(true);
  MyColorFadeIn(BlackBg.get(), 0.2f);
  co_await Wait(0.3s);
  co_await Until([this] { return !IsWaitingTalk; });
  MyColorTo(BlackBg.get(), kOpaque, 0);
  co_await NextFrame();
  co_await NextFrame();
  if (BlackBg) BlackBg->SetActive(false);
  state = Explore;
}

// ---- Moves

void RoomController::ToLivingRoom() { LoadScene("ToLivingRoom"); }
void RoomController::ToBedRoom() { LoadScene("ToBedRoom"); }
void RoomController::ToBalcony() { LoadScene("ToBalcony"); }

// The base room knows no ways out. A room overrides this for the moves it has and returns an empty
// string for the rest, which LoadScene logs as an error while the player stays in the room.
std::string RoomController::SceneOf(const std::string&) const { return ""; }

void RoomController::LoadScene(const std::string& move) {
  std::string scene = SceneOf(move);
  if (scene.empty()) {
    log::Error(object().Path() + ": no way " + move + " from this room");
    return;
  }
  Application::Current().LoadScene(scene);
}

// ---- Colours

void RoomController::OnItemTextDone() { TalkDone(); }

// These four pass straight on to the shared colour helpers; as members they can also be registered
// as operations in Describe.
void RoomController::SetNoColor(Object* object) { ClearColour(object); }
void RoomController::MyColorFadeIn(Object* object, float time) { FadeInColour(object, time); }
void RoomController::MyColorFadeOut(Object* object, float time) { FadeOutColour(object, time); }
void RoomController::MyColorTo(Object* object, glm::vec4 colour, float time) {
  FadeColour(object, colour, time);
}

}  // namespace sg
