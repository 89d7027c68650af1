/*
 * Runs the repair of the balcony lights and the finds that go with it. A click on the controller
 * only tells the story whether the pen is in hand; the repair itself begins with the
 * OnDrawingStart operation. Its routine opens the close-up, waits for the hint to be read, waits
 * for the line and then switches everything on. IsWaitingTalk and IsLineConnected are the flags it
 * waits on. GameController keeps what must outlast the room, and the flowchart gets copies.
 */
#include "levels/chapter3/balcony_night.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/story/flowchart.h"
#include "levels/chapter3/line_drawing.h"

namespace sg {

using BN = LevelController_3_BalconyNight;

namespace {
// A null reference or an object without an animator is skipped, so a scene may leave out lights
// that Check does not ask for.
void Play(const Ref<Object>& o, const char* state) {
  if (Animator* a = o ? o->Get<Animator>() : nullptr) a->Play(state);
}
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void LevelController_3_BalconyNight::Describe(Schema<BN>& s) {
  s.Base<RoomController>();
  s.Field("Darkness", &BN::Darkness);
  s.Field("GiftLight", &BN::GiftLight);
  s.Field("RoomLight", &BN::RoomLight);
  s.Field("ControllerLight", &BN::ControllerLight);
  s.Field("LoveLight", &BN::LoveLight);
  s.Field("SquareLight", &BN::SquareLight);
  s.Field("DrawLineController", &BN::DrawLineController);
  s.Field("Controller_CloseUp", &BN::Controller_CloseUp);
  s.Field("Controller_CloseUp_Light", &BN::Controller_CloseUp_Light);
  s.Field("Necklace", &BN::Necklace);
  s.Field("whiteBg", &BN::whiteBg);
  s.Field("KeroseneLamp", &BN::KeroseneLamp);
  s.Field("WashMachine", &BN::WashMachine);
  s.Operation("OnDrawingStart", &BN::OnDrawingStart);
  s.Operation("GetPassWordPaper", &BN::GetPassWordPaper);
  s.Operation("GetNecklace", &BN::GetNecklace);
  s.Operation("UseItemNecklace", &BN::UseItemNecklace);
  s.RunsBlocks({"Controller1", "Controller2", "Controller3", "WashingMachine", "ToBedRoom",
                "Necklace", "Plant", "Window"});
  s.Check([](const BN& c, const Value& at, Resolver& r) {
    if (!c.DrawLineController)
      r.Fail(at, "DrawLineController is missing: the lights could never be mended");
    if (!c.Controller_CloseUp) r.Fail(at, "Controller_CloseUp is missing");
  });
}

// The story's first lines may already ask whether the lights are on.
void LevelController_3_BalconyNight::Awake() {
  RoomController::Awake();
  WriteLights();
}

void LevelController_3_BalconyNight::SetUpRoom() {
  auto& game = GameController::instance();
  if (whiteBg) {
    // Whitelighteffect fades from this alpha of 0.4 to 0 over 3 seconds and does not set the
    // starting value itself.
    SetColor(*whiteBg, {1, 1, 1, 0.4f});
    whiteBg->SetActive(false);
  }
  WriteLights();
  SetAllLight(game.IsBalconyLightOn);
  Show(Necklace, !game.IsGotNecklace);
  // Made clear as well as hidden, so that the fade in ControllerHandle comes up from nothing.
  SetNoColor(Controller_CloseUp.get());
  Show(Controller_CloseUp, false);
}

void LevelController_3_BalconyNight::WriteLights() {
  auto& game = GameController::instance();
  if (!mainflow) return;
  mainflow->SetBooleanVariable("IsLightOn", game.IsBalconyLightOn);
  mainflow->SetBooleanVariable("IsDoubtBefore", game.IsDoubtBefore);
}

void LevelController_3_BalconyNight::ListenToRoom() {
  auto listen = [this](const char* event, void (BN::*handler)()) {
    MyEventManager::StartListening(event, Listen(this, handler));
  };
  // One event stands before three blocks: Controller1 answers the click, Controller2 gives the
  // hint and Controller3 follows once the lights are on.
  listen("Controller", &BN::OnControllerEvent);
  listen("WashingMachine", &BN::OnWashingMachineEvent);
  listen("ToBedRoom", &BN::OnToBedRoomEvent);
  listen("Necklace", &BN::OnNecklaceEvent);
  listen("Plant", &BN::OnPlantEvent);
  listen("Window", &BN::OnWindowEvent);
}

std::string LevelController_3_BalconyNight::SceneOf(const std::string& move) const {
  return move == "ToBedRoom" ? "level3-Night-BedRoom" : "";
}

// An object is shown before it plays "on" and hidden only after it is told to play "off", hence
// the different order in the two branches. ControllerLight is only animated; its visibility is
// left alone.
void LevelController_3_BalconyNight::SetAllLight(bool on) {
  if (on) {
    Show(Darkness, false);
    Show(GiftLight, true);
    Play(GiftLight, "on");
    Show(RoomLight, true);
    Play(ControllerLight, "on");
    for (const Ref<Object>* light : {&LoveLight, &SquareLight, &KeroseneLamp}) {
      Show(*light, true);
      Play(*light, "on");
    }
  } else {
    Show(Darkness, true);
    Play(GiftLight, "off");
    Show(GiftLight, false);
    Show(RoomLight, false);
    Play(ControllerLight, "off");
    for (const Ref<Object>* light : {&LoveLight, &SquareLight, &KeroseneLamp}) {
      Play(*light, "off");
      Show(*light, false);
    }
  }
}

void LevelController_3_BalconyNight::OnControllerEvent() {
  auto& game = GameController::instance();
  if (game.IsBalconyLightOn || !PassGate()) return;
  if (mainflow)
    mainflow->SetBooleanVariable("IsSelectPen", game.Itemlist_IsSelecting(ItemIdType::ElectricPen));
  RunBlock("Controller1");
}

void LevelController_3_BalconyNight::OnWashingMachineEvent() {
  // Set by GetPassWordPaper; once the slip is taken the machine no longer answers.
  if (GameController::instance().IsGotBalconyPaper) return;
  Tell("WashingMachine");
}

void LevelController_3_BalconyNight::OnNecklaceEvent() {
  if (GameController::instance().IsGotNecklace) return;
  Tell("Necklace");
}

void LevelController_3_BalconyNight::GetPassWordPaper() {
  GetItem(ItemIdType::PassWordPaper);
  GameController::instance().IsGotBalconyPaper = true;
}

void LevelController_3_BalconyNight::GetNecklace() { StartRoutine(NecklaceHandle()); }

Routine LevelController_3_BalconyNight::NecklaceHandle() {
  MyColorFadeOut(Necklace.get(), 1);
  // The fade takes 1 second, so the item arrives 1 second after it ends.
  co_await Wait(2.0);
  GetItem(ItemIdType::Necklace);
  GameController::instance().IsGotNecklace = true;
  IsWaitingTalk = false;  // the necklace's talk ends here, whether or not its block says so
}

void LevelController_3_BalconyNight::Whitelighteffect() {
  if (!whiteBg) return;
  whiteBg->SetActive(true);
  ColorTo(*whiteBg, {1, 1, 1, 0}, {.time = 3s});
}

void LevelController_3_BalconyNight::OnDrawingStart() { StartRoutine(ControllerHandle()); }

Routine LevelController_3_BalconyNight::ControllerHandle() {
  state = Controller;
  for (Object* o : {Controller_CloseUp.get(), BlackBg.get()})
    if (o) o->SetActive(true);
  MyColorFadeIn(Controller_CloseUp.get(), 0.2f);
  MyColorFadeIn(BlackBg.get(), 0.2f);
  co_await Wait(0.3);
  Show(Controller_CloseUp_Light, true);
  // The hint is read before the pen touches the board.
  IsWaitingTalk = true;
  // The flag is already up when the block starts; raised afterwards, it could overwrite the
  // clearing by a very short talk and leave the wait below hanging.
  RunBlock("Controller2");
  co_await Until([this] { return !IsWaitingTalk; });
  // The handler is in place before the pen may touch the board.
  MyEventManager::StartListening("LineConected", Listen(this, &BN::OnLineConnected));
  if (DrawLineController) DrawLineController->SetDrawing(true);
  // True means the line is still awaited: OnLineConnected sets it to false, which ends the wait
  // below.
  IsLineConnected = true;
  co_await Until([this] { return !IsLineConnected; });
  PlaySE(AudioKey::Level31_Click);
  if (DrawLineController) DrawLineController->SetDrawing(false);
  Play(Controller_CloseUp_Light, "on");
  Play(ControllerLight, "on");
  co_await Wait(2.0);
  // Recorded before the close-up ends, so OnControllerEvent already turns clicks away during the
  // rest of the routine.
  GameController::instance().IsBalconyLightOn = true;
  Show(Controller_CloseUp_Light, false);
  co_await EndCloseUpHandle(Controller_CloseUp.get());
  co_await Wait(2.0);
  PlaySE(AudioKey::Level31_LightOn);
  Whitelighteffect();
  SetAllLight(true);
  co_await Wait(1.0);
  IsWaitingTalk = true;
  RunBlock("Controller3");
  state = Explore;
  // WriteLights is called only from Awake and SetUpRoom, so the story's copy of the flag has to be
  // set here.
  if (mainflow) mainflow->SetBooleanVariable("IsLightOn", true);
}

}  // namespace sg
