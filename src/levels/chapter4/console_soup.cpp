#include "levels/chapter4/console_soup.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/platformer/simple_player.h"
#include "levels/common/colour_fade.h"

namespace sg {

namespace {

// He only glances about over the console: two degrees each way at most; the turn to his mother
// needs the yaw sum itself beyond 60 (no base is taken, see AllowTurn).
constexpr LookNumbers kOnTheSofa{30, 15, 45, 15, 60, 30};
constexpr float kTouchReach = 100;  // how far along a finger's ray a button may lie
constexpr float kPressDepth = 0.15f;

// The keys for each button, as the scene's key help shows them.
constexpr std::initializer_list<const char*> kLeftKeys = {"left", "a"}, kRightKeys = {"right", "d"},
                                             kAKeys = {"space", "z", "up", "w"}, kBKeys = {"x"},
                                             kStartKeys = {"return", "p"}, kSelectKeys = {"tab"};

// Held, or pressed this frame: a key let go in the frame it went down still pressed its button.
bool AnyHeld(const Input& in, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const char* k) { return in.GetKey(k) || in.GetKeyDown(k); });
}
bool AnyDown(const Input& in, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return in.GetKeyDown(k); });
}

void PlaceAt(Object* obj, glm::vec3 origin, bool pressed) {
  if (obj) obj->transform().SetPosition(origin + glm::vec3(0, 0, pressed ? kPressDepth : 0));
}

glm::vec3 PositionOf(const Ref<Object>& obj) {
  return obj ? obj->transform().position() : glm::vec3(0);
}

}  // namespace

bool AddConsoleHit(ConsoleHits& hits, const std::string& name, bool began) {
  if (name == "Button_left") {
    hits.direction = {-1, 0};
  } else if (name == "Button_right") {
    hits.direction = {1, 0};
  } else if (name == "Button_b") {
    hits.b = true;
  } else if (name == "Button_a") {
    hits.a = true;
  } else if (name == "Button_pause") {
    // The pause's own event first, so that a pause before the first run only starts it.
    if (began) {
      MyEventManager::TriggerEvent("OnPause");
      hits.pauseBegan = true;
    }
    hits.start = true;
  } else if (name == "Button_select") {
    hits.select = true;
  } else {
    return false;
  }
  hits.any = true;
  MyEventManager::TriggerEvent("OnButton");
  return true;
}

using L = LevelCtrl4_2;

L::LevelCtrl4_2() {
  look = kOnTheSofa;
  cameraPos2 = {0, 56.58f, 0};
}

void L::Describe(Schema<L>& s) {
  s.Base<Chapter4Level>();
  s.Field("LeftTalkBubble", &L::LeftTalkBubble);
  s.Field("RightTalkBubble", &L::RightTalkBubble);
  s.Field("MyTalkBubble", &L::MyTalkBubble);
  s.Field("playerinput", &L::playerinput);
  s.Field("Mother1", &L::Mother1);
  s.Field("Mother2", &L::Mother2);
  s.Field("Soup", &L::Soup);
  s.Field("Button_Direction", &L::Button_Direction);
  s.Field("Button_A", &L::Button_A);
  s.Field("Button_B", &L::Button_B);
  s.Field("Button_Start", &L::Button_Start);
  s.Field("Button_Select", &L::Button_Select);
  s.Operation("OnGameOver", &L::OnGameOver);
  s.Operation("OnGameClear", &L::OnGameClear);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    for (const Ref<Object>* bubble : {&l.LeftTalkBubble, &l.RightTalkBubble, &l.MyTalkBubble})
      if (!*bubble || !(*bubble)->Get<CanvasGroup>() || !(*bubble)->GetInChildren<UIText>(true))
        r.Fail(at, "each talk bubble (Left, Right, My) needs a CanvasGroup and a text");
    if (!l.playerinput) r.Fail(at, "playerinput, the cat's SimplePlayerInput, is missing");
    if (!l.Mother1 || !l.Mother2 || !l.Soup)
      r.Fail(at, "his mother (Mother1, Mother2) and the bowl (Soup) must be in the room");
    if (!l.Button_Direction || !l.Button_Direction->Get<Animator>())
      r.Fail(at, "Button_Direction rocks by its Animator (\"Idle\", \"Left\", \"Right\")");
    for (const Ref<Object>* button : {&l.Button_A, &l.Button_B, &l.Button_Start, &l.Button_Select})
      if (!*button)
        r.Fail(at, "the console needs its Button_A, Button_B, Button_Start, Button_Select");
    std::vector<std::string> missing = {"Button_left", "Button_right", "Button_a",
                                        "Button_b",    "Button_pause", "Button_select"};
    // The scene's objects, loaded but not yet started.
    l.object().scene().ForEachObject([&](Object& o) {
      if (o.Get<Collider3D>()) std::erase(missing, o.name());
    });
    for (const std::string& name : missing)
      r.Fail(at, "the console has no button collider named \"" + name + "\"");
  });
}

// ---- Start and the frame

void L::gyroInit() {
  log::Info("0");
  Chapter4Level::gyroInit();
  if (!GameController::instance().isGyro) log::Info("1");  // the turn buttons are set up
}

void L::SpecialStart() {
  MyEventManager::StartListening("GameOver", Listen(this, &L::OnGameOver));
  MyEventManager::StartListening("GameClear", Listen(this, &L::OnGameClear));
  ButtonAOriginPos = PositionOf(Button_A);
  ButtonBOriginPos = PositionOf(Button_B);
  ButtonStartOriginPos = PositionOf(Button_Start);
  ButtonSelectOriginPos = PositionOf(Button_Select);
  GameController::instance().SetChapter4MaxLevel(2);
}

Routine L::MainHandle() { co_await Opening(); }

void L::LevelUpdate() {
  TouchUpdate();
  ButtonUpdate();
}

void L::ReadTouches(ConsoleHits& hits) {
  Camera* camera = Camera::main();
  for (const Touch& touch : Application::Current().input().touches()) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
    if (UIRaycast(touch.position)) {
      log::Info("当前触摸在UI上");
      continue;
    }
    log::Info("当前没有触摸在UI上");
    if (!camera) continue;
    Ray ray = camera->ScreenPointToRay(touch.position);
    for (Collider3D* c : Collider3D::All()) {
      float distance = c->RayDistance(ray);
      if (distance >= 0 && distance <= kTouchReach)
        AddConsoleHit(hits, c->object().name(), touch.phase == TouchPhase::Began);
    }
  }
}

void L::ReadKeys(ConsoleHits& hits) {
  const Input& in = Application::Current().input();
  // Both arrows held: the right one is read last, as a second finger would be.
  if (AnyHeld(in, kLeftKeys)) AddConsoleHit(hits, "Button_left", false);
  if (AnyHeld(in, kRightKeys)) AddConsoleHit(hits, "Button_right", false);
  if (AnyHeld(in, kBKeys)) AddConsoleHit(hits, "Button_b", false);
  if (AnyHeld(in, kAKeys)) AddConsoleHit(hits, "Button_a", false);
  if (AnyHeld(in, kStartKeys)) AddConsoleHit(hits, "Button_pause", AnyDown(in, kStartKeys));
  if (AnyHeld(in, kSelectKeys)) AddConsoleHit(hits, "Button_select", false);
}

void L::TouchUpdate() {
  if (!IsCanTouch) return;
  ConsoleHits hits;
  ReadTouches(hits);
  ReadKeys(hits);
  if (playerinput) {
    playerinput->SetDirection(hits.direction);
    playerinput->SetJumpButtonOn(hits.a);
  }
  if (hits.any && !IsButtonPressed) StartRoutine(StartTalkHandle());
  IsButtonA = hits.a;
  IsButtonB = hits.b;
  IsButtonSelect = hits.select;
  IsButtonStart = hits.start;
  ButtonDirection = hits.direction;
}

void L::ButtonUpdate() {
  PlaceAt(Button_A.get(), ButtonAOriginPos, IsButtonA);
  PlaceAt(Button_B.get(), ButtonBOriginPos, IsButtonB);
  PlaceAt(Button_Select.get(), ButtonSelectOriginPos, IsButtonSelect);
  PlaceAt(Button_Start.get(), ButtonStartOriginPos, IsButtonStart);
  Animator* pad = Button_Direction ? Button_Direction->Get<Animator>() : nullptr;
  if (!pad) return;
  const char* state = ButtonDirection == glm::vec2(0) ? "Idle"
                      : ButtonDirection.x > 0         ? "Right"
                                                      : "Left";
  // Playing a state starts it again; a held pad stays in its pose instead of starting over.
  if (!pad->IsInState(state)) pad->Play(state);
}

// ---- His mother's visit

void L::AllowTurn(bool on) {
  // Unlike the other levels, no base is taken: the turn needs the yaw sum itself beyond 60.
  IsCanTurn = on;
  if (GameController::instance().isGyro) return;
  if (TurnRightButton) TurnRightButton->SetActive(on);
}

Routine L::StartTalkHandle() {
  if (IsButtonPressed) co_return;
  IsButtonPressed = true;
  co_await Wait(10.0);
  co_await LeftMotherTalk("儿子，先别玩了，来喝汤");
  co_await MyTalk("知道了，妈...");
  AllowTurn(true);
  co_await Wait(5.0);
  IsMotherHere = false;
  if (IsTurned) co_return;
  if (Mother1) Mother1->SetActive(false);
  if (Mother2) Mother2->SetActive(false);
  if (Soup) Soup->SetActive(true);
  AllowTurn(false);
  co_await LeftMotherTalk("我放这了啊，记得喝呀。");
  AllowTurn(true);
}

// ---- Turned to her

Routine L::Facing() {
  if (motherWasHere_) {
    co_await MyTalk("谢谢妈");
    co_await FadeOutSprite(Mother1.get(), 1);
    co_await RightMotherTalk("乖，趁热喝吧");
  } else {
    co_await Wait(1.0);
  }
  // He drinks it: the bowl goes, and comes back empty.
  FadeColour(Soup.get(), {1, 1, 1, 0}, 1);
  co_await Wait(1.0);
  ShowEmptyBowl();
  co_await Wait(1.0);
  FadeColour(Soup.get(), {1, 1, 1, 1}, 1);
  co_await Wait(1.0);
}

void L::ShowEmptyBowl() {
  if (!Soup) return;
  Object* full = Soup->Find("Full");
  Object* empty = Soup->Find("Empty");
  if (!full || !empty) return;
  full->SetActive(false);
  empty->SetActive(true);
}

void L::OnTurnedBack() {
  GameController::instance().IsLevel42Success = true;
  AllowTurn(false);  // the turn is not offered again
}

// ---- The end of the game, and of the level

void L::OnGameOver() { StartRoutine(NextLevel(false)); }
void L::OnGameClear() { StartRoutine(NextLevel(true)); }

Routine L::NextLevel(bool IsClear) {
  IsCanTouch = false;
  AllowTurn(false);
  while (!IsMoveByGyro) co_await NextFrame();
  co_await MyTalk(IsClear ? "总算打通了..." : "垃圾游戏...");
  GameController::instance().IsLevel42GameSuccess = IsClear;
  co_await LevelEnd("level4-3");
}

}  // namespace sg
