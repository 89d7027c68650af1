/*
 * Runs the night version of the living room, above all the gift box, which opens in stages from
 * NotOpen to Lighted. Opening the close-up draws the stage kept in boxstate and listens for what
 * can move it on: the wheels, the bolts, the last lid, then the necklace. A routine plays each
 * change and hands over to the next stage's handler. While one runs, stageChanging_ refuses
 * another and DontQuitCloseUp holds the close-up open. IsWaitingTalk does the same for talks, and
 * the last routine ends the evening.
 */
#include "levels/chapter3/living_room_night.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter3/gift_box_bolts.h"

namespace sg {

using LN = LevelController_3_LivingRoomNight;

namespace {
// A stage's things may still be fading from an earlier opening of the close-up.
void StopTweensBelow(Object& o) {
  // Goes down the whole tree, since a child may carry a tween of its own that stopping the
  // parent's would leave running.
  StopTweens(o);
  for (const auto& child : o.children()) StopTweensBelow(*child);
}
}  // namespace

void LevelController_3_LivingRoomNight::Describe(Schema<LN>& s) {
  // The shared fields come from LivingRoom; only what the night adds is listed.
  s.Base<LivingRoom>();
  s.Field("GiftBox_Content", &LN::GiftBox_Content);
  s.Field("GiftBox_Necklace", &LN::GiftBox_Necklace);
  s.Field("GiftBox_CloseUpLight", &LN::GiftBox_CloseUpLight);
  s.Field("GiftBox_Under", &LN::GiftBox_Under);
  s.Field("GiftBox_Opened1", &LN::GiftBox_Opened1);
  s.Field("GiftBox_Opened2", &LN::GiftBox_Opened2);
  s.Field("GiftBox_Opened3", &LN::GiftBox_Opened3);
  s.Field("GiftBox_Light", &LN::GiftBox_Light);
  s.Field("Cake_Idle", &LN::Cake_Idle);
  s.Field("Cake_Eaten", &LN::Cake_Eaten);
  s.Field("GiftBox_MessageKey", &LN::GiftBox_MessageKey);
  s.Operation("UseItemPlate", &LN::UseItemPlate);
  s.Operation("OnConsoleEvent", &LN::OnConsoleEvent);
  s.RunsBlocks({"Console",    "Cat_toilet",  "Cake1",     "Cake2",     "Note",      "GiftBox",
                "Shelf_true", "Shelf_false", "End1",      "End2",      "Picture11", "Picture12",
                "Picture13",  "Picture14",   "Picture15", "Picture16", "Picture21", "Picture22",
                "Picture23",  "Picture24",   "Picture25", "Picture26"});
}

void LevelController_3_LivingRoomNight::SetUpRoom() {
  auto& game = GameController::instance();
  if (Cake_Eaten) Cake_Eaten->SetActive(false);
  if (Cake_Idle && game.IsCakeEaten) Cake_Idle->SetActive(false);
  // Restores the stage before the small box is drawn from it; the other way round the shelf would
  // show a stale stage.
  boxstate = BoxState(game.GiftBoxStateNight);
  UpdateSmallGiftBoxState();
  // An empty key leaves the text the scene already has.
  if (GiftBox_MessageText && !GiftBox_MessageKey.empty())
    GiftBox_MessageText->SetKey(GiftBox_MessageKey);
}

void LevelController_3_LivingRoomNight::ListenToRoom() {
  LivingRoom::ListenToRoom();
  auto listen = [this](const char* event, void (LN::*handler)()) {
    MyEventManager::StartListening(event, Listen(this, handler));
  };
  listen("Cat_toilet", &LN::OnCattoiletEvent);
  listen("Cake", &LN::OnCakeClicked);
  listen("Note", &LN::OnNoteClicked);
  listen("ToBedRoom", &LN::OnToBedRoomClicked);
  listen("GiftBox", &LN::OnGiftBoxEvent);
}

void LevelController_3_LivingRoomNight::LoadDataFromGameControl() {
  auto& game = GameController::instance();
  // As by day, without a flowchart the first-time flag is left for a later visit.
  if (!mainflow) return;
  mainflow->SetBooleanVariable("IsDoubtBefore", game.IsDoubtBefore);
  mainflow->SetBooleanVariable("IsFristTime", game.IsLivingRoomFirstTime_Night);
  game.IsLivingRoomFirstTime_Night = false;
}

void LevelController_3_LivingRoomNight::NextLevel() {
  Application::Current().LoadScene("level3-Dinner");
}

// The box's stage goes with him to the bedroom and is there again when he comes back.
void LevelController_3_LivingRoomNight::OnToBedRoomClicked() {
  if (!PassGate()) return;
  PlaySE(AudioKey::Level31_OpenDoor);
  // Stored before the block that leads out of the room runs, because boxstate goes with the scene.
  GameController::instance().GiftBoxStateNight = boxstate;
  RunBlock("ToBedRoom");
}

void LevelController_3_LivingRoomNight::OnCakeClicked() {
  // The waiting flag refuses a second touch while the cake is being eaten, which would otherwise
  // hand over the plate and the key twice.
  if (IsWaitingCake || !PassGate(ReFrige)) return;
  IsWaitingCake = true;
  StartRoutine(CakeHandle());
}

Routine LevelController_3_LivingRoomNight::WaitForTalk() {
  // Returns at once if IsWaitingTalk is already down, so the flag has to be up before the wait
  // starts.
  co_await Until([this] { return !IsWaitingTalk; });
}

Routine LevelController_3_LivingRoomNight::CakeHandle() {
  // Switched back on after the second talk and fade, so both belong together: a new way out
  // between them would have to switch it on too.
  EnableBlackBg(false);
  RunBlock("Cake1");
  co_await WaitForTalk();
  MyColorFadeOut(Cake_Idle.get(), 1);
  if (Cake_Eaten) Cake_Eaten->SetActive(true);
  MyColorFadeIn(Cake_Eaten.get(), 1);
  PlaySE(AudioKey::Level31_CakeEaten);
  co_await Wait(1.5);
  if (Cake_Idle) Cake_Idle->SetActive(false);
  // The first talk has left the flag down; without raising it again the wait below would not hold
  // for Cake2.
  IsWaitingTalk = true;
  RunBlock("Cake2");
  co_await WaitForTalk();
  MyColorFadeOut(Cake_Eaten.get(), 1);
  PlaySE(AudioKey::Level31_CakeEaten);
  co_await Wait(1.5);
  for (Object* o : {Cake_Eaten.get(), Cake_Idle.get()})
    if (o) o->SetActive(false);
  EnableBlackBg(true);
  // Set once the cake is gone, so that SetUpRoom hides it on later visits.
  GameController::instance().IsCakeEaten = true;
  GetItem(ItemIdType::Plate);
  GetItem(ItemIdType::Key);
  co_await Wait(1.0);
  IsWaitingCake = false;
}

// ---- The gift box

void LevelController_3_LivingRoomNight::UpdateSmallGiftBoxState() {
  auto show = [](const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
  };
  show(GiftBox_Closed, boxstate == NotOpen);
  show(GiftBox_Opened1, boxstate == Open_1);
  show(GiftBox_Opened2, boxstate == Open_2);
  show(GiftBox_Opened3, boxstate >= Open_3);
  show(GiftBox_Light, boxstate == Lighted);
}

// Builds the close-up for the current stage. Just the lid now on top is shown, while what earlier
// lids uncovered stays: at Open_2 that is the third cover, both groups of paintings and
// GiftBox_Under.
void LevelController_3_LivingRoomNight::InitGiftBoxState() {
  auto show = [](const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
  };
  show(GiftBox_Cover1, boxstate == NotOpen);
  show(GiftBox_Cover2, boxstate == Open_1);
  show(GiftBox_Cover3, boxstate == Open_2);
  show(GiftBox_Content, boxstate >= Open_3);
  show(GiftBox_Necklace, boxstate == Lighted);
  show(GiftBox_CloseUpLight, boxstate == Lighted);
  show(PictureContainer1, boxstate >= Open_1);
  show(GiftBox_Under, boxstate >= Open_1);
  show(PictureContainer2, boxstate >= Open_2);
  // Collects what this stage shows, so that nothing hidden is faded in. A thing newly shown at a
  // stage has to be added both above and here.
  std::vector<Object*> faded;
  switch (boxstate) {
    case NotOpen:
      faded = {GiftBox_Cover1.get()};
      break;
    case Open_1:
      faded = {GiftBox_Cover2.get(), PictureContainer1.get(), GiftBox_Under.get()};
      break;
    case Open_2:
      faded = {GiftBox_Cover3.get(), PictureContainer1.get(), PictureContainer2.get(),
               GiftBox_Under.get()};
      break;
    case Open_3:
      faded = {GiftBox_Content.get(), PictureContainer1.get(), PictureContainer2.get(),
               GiftBox_Under.get()};
      break;
    case Lighted:
      faded = {GiftBox_Content.get(),   GiftBox_Necklace.get(),  GiftBox_CloseUpLight.get(),
               PictureContainer1.get(), PictureContainer2.get(), GiftBox_Under.get()};
      break;
  }
  faded.push_back(GiftBox_Frame.get());
  for (Object* o : faded) MyColorFadeIn(o, 0.2f);
  // Paintings whose lid is already off go straight to "Idle2"; "Open" is kept for the moment the
  // lid lifts.
  auto idle = [](const std::vector<Animator*>& group) {
    for (Animator* a : group) a->Play("Idle2");
  };
  if (boxstate >= Open_1) idle(PictureGroupAnime_1);
  if (boxstate >= Open_2) idle(PictureGroupAnime_2);
}

void LevelController_3_LivingRoomNight::OnGiftBoxEvent() {
  if (state != Explore || IsWaitingTalk) return;
  // Taken before the routine starts, so a second touch finds the room no longer in Explore and is
  // refused.
  state = GiftBox;
  StartRoutine(GiftBoxOpenHandle());
}

Routine LevelController_3_LivingRoomNight::GiftBoxOpenHandle() {
  auto& game = GameController::instance();
  PlaySE(AudioKey::Level31_OpenGiftBox);
  if (GiftBox_CloseUp) GiftBox_CloseUp->SetActive(true);
  InitGiftBoxState();
  if (BlackBg) BlackBg->SetActive(true);
  // Comes after InitGiftBoxState, whose fade-in may be running on the message; MessageInBlack
  // stops the message's own tween and sets its colour.
  if (boxstate >= Open_3) MessageInBlack();
  MyColorFadeIn(BlackBg.get(), 0.2f);
  EnableBlackBg(true);
  co_await Wait(0.5);
  // The talk about the box belongs to the first opening at night. On later ones the wait below
  // passes straight through, unless another talk is running.
  if (game.IsGiftBoxFirstTimeNight) {
    RunBlock("GiftBox");
    game.IsGiftBoxFirstTimeNight = false;
    IsWaitingTalk = true;
  }
  co_await WaitForTalk();
  // Picks up at the stored stage. Open_2 registers only the first group because BoxOpen2Handle
  // adds the second; BoxOpen3Handle adds neither, so Open_3 registers both. A lighted box has
  // nothing left to wait for.
  switch (boxstate) {
    case NotOpen:
      co_await BoxNotOpenHandle();
      break;
    case Open_1:
      ListenToPictures(1);
      BoxOpen1Handle();
      break;
    case Open_2:
      ListenToPictures(1);
      BoxOpen2Handle();
      break;
    case Open_3:
      ListenToPictures(1);
      ListenToPictures(2);
      BoxOpen3Handle();
      break;
    case Lighted:
      break;
  }
}

Routine LevelController_3_LivingRoomNight::BoxNotOpenHandle() {
  SetDialsCanMove(true);
  // Reads the wheels once a frame until they show the code. Closing the close-up changes the state
  // and so ends the loop, and the next opening starts a new one.
  while (state == GiftBox) {
    if (DialsMatch()) {
      // Locked before the routine starts, so he cannot leave between the match and the lid's move.
      DontQuitCloseUp = stageChanging_ = true;
      SetDialsCanMove(false);
      boxstate = Open_1;
      StartRoutine(GiftBoxNotOpento1());
      co_return;
    }
    co_await NextFrame();
  }
}

void LevelController_3_LivingRoomNight::Reveal(std::initializer_list<Object*> objects) {
  for (Object* o : objects)
    if (o) {
      o->SetActive(true);
      // Tweens are stopped first: one still running would go on writing over the colour set next.
      StopTweensBelow(*o);
      SetColor(*o, {1, 1, 1, 1});
    }
}

Routine LevelController_3_LivingRoomNight::GiftBoxNotOpento1() {
  PlaySE(AudioKey::Level31_Click);
  // What lies beneath is made fully visible before the lid moves, so that the lid uncovers it
  // instead of an empty box. The whole change takes about 1 + 4.2 + 1 = 6.2 seconds.
  Reveal({GiftBox_Cover2.get(), PictureContainer1.get(), GiftBox_Under.get()});
  co_await Wait(1.0);
  co_await LiftCover(GiftBox_Cover1);
  OpenPictures(PictureGroupAnime_1);
  co_await Wait(1.0);
  DontQuitCloseUp = stageChanging_ = false;
  boxstate = Open_1;
  // The small box on the shelf changes only when the lid is off.
  UpdateSmallGiftBoxState();
  ListenToPictures(1);
  BoxOpen1Handle();
}

void LevelController_3_LivingRoomNight::BoxOpen1Handle() {
  // Listening starts before dragging is allowed, so the bolts cannot open the lid unheard.
  MyEventManager::StartListening("Cover2Open", Listen(this, &LN::OnCover2Open));
  if (CoverStickControl) CoverStickControl->StartDrag();
}

void LevelController_3_LivingRoomNight::OnCover2Open() {
  // The event counts at its own stage only, and a repeat during the change is dropped, so the lid
  // is not lifted twice.
  if (boxstate != Open_1 || stageChanging_) return;
  stageChanging_ = true;
  StartRoutine(GiftBoxOpen1to2());
}

Routine LevelController_3_LivingRoomNight::GiftBoxOpen1to2() {
  PlaySE(AudioKey::Level31_Click);
  DontQuitCloseUp = true;
  // The third lid and the second group of paintings lie ready before the second lid moves.
  Reveal({GiftBox_Cover3.get(), PictureContainer2.get()});
  co_await Wait(1.0);
  co_await LiftCover(GiftBox_Cover2);
  OpenPictures(PictureGroupAnime_2);
  co_await Wait(1.0);
  DontQuitCloseUp = stageChanging_ = false;
  boxstate = Open_2;
  UpdateSmallGiftBoxState();
  // Adds the second group's listeners as well; the first group's are still in place from the stage
  // before.
  BoxOpen2Handle();
}

void LevelController_3_LivingRoomNight::BoxOpen2Handle() {
  ListenToPictures(2);
  MyEventManager::StartListening("Cover3", Listen(this, &LN::OnCover3Open));
}

// The last lid refuses a touch while a talk runs or another lid is on its way: the pictures
// beside it tell their years, and a lid lifting mid-talk would run on under the words.
void LevelController_3_LivingRoomNight::OnCover3Open() {
  if (boxstate != Open_2 || stageChanging_ || IsWaitingTalk) return;
  stageChanging_ = true;
  StartRoutine(GiftBoxOpen2to3());
}

Routine LevelController_3_LivingRoomNight::GiftBoxOpen2to3() {
  PlaySE(AudioKey::Level31_OpenGiftBox);
  DontQuitCloseUp = true;
  Reveal({GiftBox_Content.get()});
  // Comes after Reveal, which paints white, so that the message ends up black.
  MessageInBlack();
  co_await NextFrame();
  co_await LiftCover(GiftBox_Cover3);
  DontQuitCloseUp = stageChanging_ = false;
  boxstate = Open_3;
  // The stage is already Open_3 here, and the redraw depends on it.
  UpdateSmallGiftBoxState();
  BoxOpen3Handle();
}

void LevelController_3_LivingRoomNight::BoxOpen3Handle() {
  MessageInBlack();
  MyEventManager::StartListening("Shelf", Listen(this, &LN::OnShelf));
}

void LevelController_3_LivingRoomNight::MessageInBlack() {
  if (!GiftBox_MessageText) return;
  // A fade still running on the text would otherwise overwrite the black.
  StopTweens(GiftBox_MessageText->object());
  GiftBox_MessageText->SetColor(Color{0, 0, 0, 1});
}

// The shelf, like the last lid, waits for the talk or the lighting to end.
void LevelController_3_LivingRoomNight::OnShelf() {
  if (boxstate != Open_3 || stageChanging_ || IsWaitingTalk) return;
  // Owning the necklace is not enough: it has to be the item selected in the bar. With anything
  // else selected, or nothing, the shelf only answers with a talk and the stage stays as it is.
  if (GameController::instance().Itemlist_IsSelecting(ItemIdType::Necklace)) {
    stageChanging_ = true;
    StartRoutine(GiftBoxOpen3toLight());
  } else {
    StartRoutine(ShelfFailHandle());
  }
}

Routine LevelController_3_LivingRoomNight::ShelfFailHandle() {
  IsWaitingTalk = true;
  RunBlock("Shelf_false");
  co_await WaitForTalk();
}

Routine LevelController_3_LivingRoomNight::GiftBoxOpen3toLight() {
  EnableBlackBg(false);
  // The paintings fall silent for the ending, so a touch on one cannot start a talk in the middle
  // of it.
  StopListeningToPictures();
  // Not released again in this routine, nor is stageChanging_: from here on the evening runs to
  // its end.
  DontQuitCloseUp = true;
  IsWaitingTalk = true;
  RunBlock("Shelf_true");
  co_await WaitForTalk();
  UseItem(ItemIdType::Necklace);
  if (GiftBox_Necklace) {
    GiftBox_Necklace->SetActive(true);
    // Stopped before the new fade starts, so that an old tween does not compete with it.
    StopTweensBelow(*GiftBox_Necklace);
    MyColorFadeIn(GiftBox_Necklace.get(), 1);
  }
  co_await Wait(2.0);
  PlaySE(AudioKey::Level31_LightOn);
  Reveal({GiftBox_CloseUpLight.get()});
  // Set only now, when the light in the close-up is on, so the small box lights up together with
  // it.
  boxstate = Lighted;
  UpdateSmallGiftBoxState();
  co_await Wait(2.0);
  MyColorFadeOut(GiftBox_CloseUp.get(), 0.2f);
  MyColorFadeOut(BlackBg.get(), 0.2f);
  // Slightly longer than the 0.2-second fades, so the close-up is not cut off while still visible.
  co_await Wait(0.3);
  for (Object* o : {GiftBox_CloseUp.get(), BlackBg.get()})
    if (o) o->SetActive(false);
  co_await Wait(2.0);
  IsWaitingTalk = true;
  RunBlock("End1");
  co_await WaitForTalk();
  if (AllBlack) AllBlack->SetActive(true);
  // The wait below outlasts this 1.5-second fade by half a second, so the last talk begins on a
  // fully black screen.
  MyColorFadeIn(AllBlack.get(), 1.5f);
  co_await Wait(2.0);
  // `state` stays GiftBox: nothing in the room answers any more.
  RunBlock("End2");
}

namespace {
// The paintings' events and their handlers: the first six lie under the first lid.
using PictureHandler = void (LN::*)();
// The order matters: ListenToPictures picks a group by position, entries 0 to 5 or 6 to 11.
constexpr std::pair<const char*, PictureHandler> kPictures[12] = {
    {"Picture11", &LN::OnPictureN<11>}, {"Picture12", &LN::OnPictureN<12>},
    {"Picture13", &LN::OnPictureN<13>}, {"Picture14", &LN::OnPictureN<14>},
    {"Picture15", &LN::OnPictureN<15>}, {"Picture16", &LN::OnPictureN<16>},
    {"Picture21", &LN::OnPictureN<21>}, {"Picture22", &LN::OnPictureN<22>},
    {"Picture23", &LN::OnPictureN<23>}, {"Picture24", &LN::OnPictureN<24>},
    {"Picture25", &LN::OnPictureN<25>}, {"Picture26", &LN::OnPictureN<26>}};
}  // namespace

// A later visit listens to the paintings of the stages already open as well: they are shown
// again, and each should tell its year as it did when its lid first lifted.
void LevelController_3_LivingRoomNight::ListenToPictures(int group) {
  // Group 1 covers entries 0 to 5; any other number gives 6 to 11.
  for (size_t i = group == 1 ? 0 : 6, end = i + 6; i < end; ++i)
    MyEventManager::StartListening(kPictures[i].first, Listen(this, kPictures[i].second));
}

void LevelController_3_LivingRoomNight::StopListeningToPictures() {
  // Goes through both groups and names each listener by the same object and handler it was
  // registered with.
  for (const auto& [event, handler] : kPictures)
    MyEventManager::StopListening(event, Listen(this, handler));
}

void LevelController_3_LivingRoomNight::OnPicture(const std::string& name) {
  // A painting answers only in the open close-up, from the first lid's lifting until the light is
  // on, and one at a time: the flag raised below refuses the next touch until the talk ends.
  if (state != GiftBox || boxstate < Open_1 || boxstate > Open_3 || IsWaitingTalk) return;
  IsWaitingTalk = true;
  RunBlock(name);
}

}  // namespace sg
