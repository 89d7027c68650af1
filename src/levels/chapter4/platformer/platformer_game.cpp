/*
 * Runs the platformer from the first button press to victory or the last lost life. Start
 * remembers the opening layout and subscribes to the events; InitAndStartGame restores that layout
 * for the first run and for each retry. While a run is on, Update scrolls the background and
 * raises the shared speed, which is handed to the platforms and the star. The cat's trigger
 * reports deadly and winning touches as events, whose handlers end the run at once and leave the
 * slower ending to a routine. IsPlaying guards these handlers, so a run ends only once.
 */
#include "levels/chapter4/platformer/platformer_game.h"

#include <algorithm>

#include "core/event_hub.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "levels/chapter4/platformer/platform_controller.h"
#include "levels/chapter4/platformer/simple_player.h"

namespace sg {
namespace {

// Returns the target itself when it is within one step, never overshooting, so callers can test
// for arrival with ==. From 0 towards 10 with step 3 it gives 3, 6, 9 and then exactly 10.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
  glm::vec3 d = to - from;
  float len = glm::length(d);
  return len <= step || len == 0 ? to : from + d / len * step;
}

float FrameTime() { return float(Application::Current().clock().deltaTime); }

template <class C>
void Enable(Object& o, bool on) {
  // A component the object does not have is simply passed over.
  if (C* c = o.Get<C>()) c->SetEnabled(on);
}

}  // namespace

// ---- The star

void Level42_StarController::Describe(Schema<Level42_StarController>& s) {
  s.Field("speed", &Level42_StarController::speed);
}

void Level42_StarController::Update() { transform().Translate({0, -speed * FrameTime(), 0}); }

// ---- The fallen cat

void DeadPlayer::Describe(Schema<DeadPlayer>& s) {
  s.Field("accelerate", &DeadPlayer::accelerate);
  s.Field("RotateSpeed", &DeadPlayer::RotateSpeed);
  s.Operation("StartFall", &DeadPlayer::StartFall);
  s.Operation("StopFall", &DeadPlayer::StopFall);
}

void DeadPlayer::StartFall() {
  velocity = 0;
  IsFalling = true;
}

void DeadPlayer::StopFall() { IsFalling = false; }

void DeadPlayer::Update() {
  if (!IsFalling) return;
  float dt = FrameTime();
  // The speed grows until it passes `accelerate`, which is negative: from 0 with -5 it takes about
  // a second to reach -5 and then stays there.
  if (velocity > accelerate) velocity += accelerate * dt;
  transform().Rotate({0, 0, RotateSpeed * dt});
  transform().Translate({0, velocity * dt, 0}, true);
}

// ---- The cat's trigger

void SimplePlayerTrigger::Describe(Schema<SimplePlayerTrigger>&) {}

// Gathers everything on the two layers that the enabled trigger boxes overlap and raises an event
// only for objects absent in the previous step. An object found through two boxes is listed twice
// and may raise its event twice; the game ignores the second because the run is over by then.
void SimplePlayerTrigger::FixedUpdate() {
  std::vector<const Object*> now;
  for (BoxCollider2D* box : object().GetAllInChildren<BoxCollider2D>()) {
    if (!box->isTrigger || !box->enabled()) continue;
    int mask = (1 << kDeadlyLayer) | (1 << kWinLayer);
    for (Collider2D* other : Collider2D::OverlapBoxAll(box->WorldBounds(), mask))
      now.push_back(&other->object());
  }
  std::vector<const Object*> entered;
  for (const Object* o : now)
    if (std::find(touching_.begin(), touching_.end(), o) == touching_.end()) entered.push_back(o);
  // Stored before the events go out: a handler may switch this component off, and OnDisable then
  // empties the list. Storing it afterwards would bring the old contacts back into the next run.
  touching_ = now;
  for (const Object* o : entered) {
    if (o->layer == kDeadlyLayer)
      MyEventManager::TriggerEvent("Dead");
    else if (o->layer == kWinLayer)
      MyEventManager::TriggerEvent("Win");
  }
}

// ---- The game

void Level42_PlatformerController::Describe(Schema<Level42_PlatformerController>& s) {
  using C = Level42_PlatformerController;
  s.Field("Player", &C::Player);
  s.Field("PlatformContainer", &C::PlatformContainer);
  s.Field("BG", &C::BG);
  s.Field("DeadCat", &C::DeadCat);
  s.Field("BlackLeft", &C::BlackLeft);
  s.Field("BlackRight", &C::BlackRight);
  s.Field("LifeIcon", &C::LifeIcon);
  s.Field("GameOverCanvas", &C::GameOverCanvas);
  s.Field("GameWinCanvas", &C::GameWinCanvas);
  s.Field("GamePauseCanvas", &C::GamePauseCanvas);
  s.Field("GameStartCanvas", &C::GameStartCanvas);
  s.Field("Star", &C::Star);
  s.Field("WinEffect", &C::WinEffect);
  s.Field("GameOverEffect", &C::GameOverEffect);
  s.Field("ScrollSpeed", &C::ScrollSpeed);
  s.Field("TargetSpeed", &C::TargetSpeed);
  s.Field("SpeedAccelerate", &C::SpeedAccelerate);
  s.Field("Life", &C::Life);
  s.Operation("InitAndStartGame", &C::InitAndStartGame);
  s.Operation("UpdateSpeed", &C::UpdateSpeed);
  // The game uses these objects without testing them for null, so a missing one is reported here.
  // The two sound effects are optional and are tested where they are played.
  s.Check([](const C& c, const Value& at, Resolver& r) {
    auto need = [&](const Ref<Object>& o, const char* what) {
      if (!o) r.Fail(at, std::string("the platformer needs its ") + what);
    };
    need(c.Player, "Player");
    need(c.PlatformContainer, "PlatformContainer");
    need(c.BG, "BG");
    need(c.DeadCat, "DeadCat");
    need(c.BlackLeft, "BlackLeft");
    need(c.BlackRight, "BlackRight");
    need(c.Star, "Star");
    need(c.GameOverCanvas, "GameOverCanvas");
    need(c.GameWinCanvas, "GameWinCanvas");
    need(c.GamePauseCanvas, "GamePauseCanvas");
    need(c.GameStartCanvas, "GameStartCanvas");
    if (int(c.LifeIcon.size()) < c.Life)
      r.Fail(at, "the platformer needs one LifeIcon for each of its lives");
    if (c.Player && !c.Player->Get<SimplePlayer>()) r.Fail(at, "the Player needs a SimplePlayer");
    if (c.DeadCat && !c.DeadCat->Get<DeadPlayer>()) r.Fail(at, "the DeadCat needs a DeadPlayer");
    if (c.Star && !c.Star->Get<Level42_StarController>())
      r.Fail(at, "the Star needs a Level42_StarController");
  });
}

// Has to run before anything moves, since the positions and the speed read here are what every run
// returns to. The platforms and their positions are parallel lists: index i in one belongs to
// index i in the other.
void Level42_PlatformerController::Start() {
  BGOriginPos = BG->transform().position();
  // The background travels 2.77 units down before BgMoveHandle puts it back at its start.
  BGTarGetPos = BGOriginPos - glm::vec3(0, 2.77f, 0);
  PlayerOriginPos = Player->transform().position();
  platforms.clear();
  platformOriginPoss.clear();
  for (PlatformController* p : PlatformContainer->GetAllInChildren<PlatformController>(true)) {
    platforms.emplace_back(p);
    platformOriginPoss.push_back(p->transform().position());
  }
  BlackLeftOriginPos = BlackLeft->transform().position();
  BlackRightOriginPos = BlackRight->transform().position();
  StarOriginPos = Star->transform().position();
  ScrollSpeedOrigin = ScrollSpeed;
  MyEventManager::StartListening("Dead",
                                 Listen(this, &Level42_PlatformerController::OnDeadTrigger));
  MyEventManager::StartListening("Win", Listen(this, &Level42_PlatformerController::OnWinTrigger));
  MyEventManager::StartListening("OnButton", Listen(this, &Level42_PlatformerController::OnButton));
  MyEventManager::StartListening("OnPause",
                                 Listen(this, &Level42_PlatformerController::OnPauseButton));
}

void Level42_PlatformerController::Update() {
  if (!IsPlaying || IsPaused) return;
  log::Info("1");
  BgMoveHandle();
  SpeedUp();
}

void Level42_PlatformerController::OnButton() {
  // IsStarted stays set after the first run begins, so later presses do not restart the game;
  // retries come from GameOverHandle.
  if (IsStarted) return;
  GameStartCanvas->SetActive(false);
  InitAndStartGame();
}

void Level42_PlatformerController::EnablePlayer(bool on) {
  Object& p = *Player;
  Enable<SimplePlayer>(p, on);
  Enable<SimplePlayerInput>(p, on);
  Enable<SimplePlayerTrigger>(p, on);
  Enable<Animator>(p, on);
}

// Serves the first start and every retry, so it resets the speed and the layout but not Life. The
// cat is put in place and initialised before her object is switched on, and IsPlaying is set last,
// once everything is ready.
void Level42_PlatformerController::InitAndStartGame() {
  ScrollSpeed = ScrollSpeedOrigin;
  SetAllPlatformOriginPos();
  SetAllPlatFormSpeed(ScrollSpeed);
  EnablePlayer(true);
  Player->transform().SetPosition(PlayerOriginPos);
  Player->Get<SimplePlayer>()->Init();
  DeadCat->Get<DeadPlayer>()->StopFall();
  Player->SetActive(true);
  IsStarted = IsPlaying = true;
}

void Level42_PlatformerController::SetAllPlatformOriginPos() {
  // A platform that no longer exists is skipped but keeps its slot, so the indices of the others
  // still match.
  for (size_t i = 0; i < platforms.size(); ++i)
    if (platforms[i]) platforms[i]->transform().SetPosition(platformOriginPoss[i]);
  Star->transform().SetPosition(StarOriginPos);
}

void Level42_PlatformerController::SetAllPlatFormSpeed(float speed) {
  for (auto& p : platforms)
    if (p) p->speed = speed;
  Star->Get<Level42_StarController>()->speed = speed;
}

void Level42_PlatformerController::UpdateSpeed(float speed) {
  ScrollSpeed = speed;
  for (auto& p : platforms)
    if (p) p->speed = speed;
}

void Level42_PlatformerController::BgMoveHandle() {
  // At speed 0.5 one pass over the 2.77 units takes about 5.5 seconds. Arrival is replaced by the
  // starting position within the same frame, so the scrolling repeats without end.
  glm::vec3 at = MoveTowards(BG->transform().position(), BGTarGetPos, ScrollSpeed * FrameTime());
  BG->transform().SetPosition(at == BGTarGetPos ? BGOriginPos : at);
}

void Level42_PlatformerController::SpeedUp() {
  if (ScrollSpeed == TargetSpeed) return;
  float step = SpeedAccelerate * FrameTime();
  // Works in both directions and lands exactly on the target, which the equality test above relies
  // on. With 0.1 per second and frames of 0.02 seconds a step is 0.002, so 0.599 goes straight to
  // 0.6.
  ScrollSpeed = std::abs(TargetSpeed - ScrollSpeed) <= step
                    ? TargetSpeed
                    : ScrollSpeed + (TargetSpeed > ScrollSpeed ? step : -step);
  SetAllPlatFormSpeed(ScrollSpeed);
}

// ScrollSpeed is left as it is. Callers clear IsPlaying first, otherwise SpeedUp could set
// everything moving again in the next frame.
void Level42_PlatformerController::StopScrolling() {
  for (auto& p : platforms)
    if (p) p->speed = 0;
  Star->Get<Level42_StarController>()->speed = 0;
}

// ScrollSpeed does not change during a pause, because Update returns early, so resuming hands back
// the same speed. Disabling the cat's trigger also clears its contacts, and anything she still
// overlaps on resuming counts as a new touch.
void Level42_PlatformerController::OnPauseButton() {
  if (!IsPlaying) return;
  IsPaused = !IsPaused;
  GamePauseCanvas->SetActive(IsPaused);
  EnablePlayer(!IsPaused);
  // The star stops and goes on with the platforms: left moving, it would drift off the last
  // platform during a pause.
  SetAllPlatFormSpeed(IsPaused ? 0 : ScrollSpeed);
}

void Level42_PlatformerController::LifeMinus() {
  --Life;
  // Icons go out from the end of the list: the first death takes Life from 3 to 2 and hides index
  // 2. The range test covers a Life below zero or beyond the list.
  if (Life >= 0 && Life < int(LifeIcon.size()) && LifeIcon[size_t(Life)])
    LifeIcon[size_t(Life)]->SetActive(false);
}

void Level42_PlatformerController::OnDeadTrigger() {
  if (!IsPlaying) return;
  // Cleared before anything else, so a further "Dead" or "Win" from the same touch cannot cost a
  // second life or start a second ending.
  IsPlaying = false;
  StopScrolling();
  Transform& dead = DeadCat->transform();
  dead.SetLocalEulerAngles({0, 0, 0});
  // Copying the sign and size of the x scale keeps the fallen cat facing the way the player faced.
  dead.SetLocalScale({Player->transform().localScale().x, 1, 1});
  dead.SetPosition(Player->transform().position());
  Player->SetActive(false);
  LifeMinus();
  StartRoutine(GameOverHandle());
}

// The cat hangs still for one second and falls for two before the curtains close. With lives left,
// the layout is reset behind the closed curtains, and the new run is already going while they
// open. After the last life they stay closed and "GameOver" is raised.
Routine Level42_PlatformerController::GameOverHandle() {
  co_await Wait(1.0);
  DeadCat->Get<DeadPlayer>()->StartFall();
  co_await Wait(2.0);
  co_await BlackMove(false);
  if (Life > 0) {
    InitAndStartGame();
    co_await BlackMove(true);
    co_return;
  }
  if (GameOverEffect) GameOverEffect->PlayOneShot(GameOverEffect->clip);
  GameOverCanvas->SetActive(true);
  MyEventManager::TriggerEvent("GameOver");
}

void Level42_PlatformerController::OnWinTrigger() {
  if (!IsPlaying) return;
  IsPlaying = false;
  StopScrolling();
  EnablePlayer(false);
  StartRoutine(WinHandle());
}

Routine Level42_PlatformerController::WinHandle() {
  TweenOptions spin;
  spin.time = 2s;
  spin.ease = Ease::Linear;
  RotateBy(*Star, {0, 0, 1080}, spin);
  TweenOptions shrink;
  shrink.time = 2s;
  ScaleTo(*Star, {0, 0, 1}, shrink);
  // Lasts as long as the spin and the shrink, which run side by side, so the curtains start
  // closing when both are due to end.
  co_await Wait(2.0);
  co_await BlackMove(false);
  GameWinCanvas->SetActive(true);
  if (WinEffect) WinEffect->PlayOneShot(WinEffect->clip);
  MyEventManager::TriggerEvent("GameClear");
}

// Moves both curtains to fixed places derived from their starting positions, so asking for a state
// they are already in ends at once. Closing brings each 2.5 units inward, which at 5 units per
// second takes about half a second. The routine finishes only when both have arrived.
Routine Level42_PlatformerController::BlackMove(bool IsOpen) {
  const float speed = 5;
  glm::vec3 left = BlackLeftOriginPos, right = BlackRightOriginPos;
  if (!IsOpen) {
    left += glm::vec3(2.5f, 0, 0);
    right -= glm::vec3(2.5f, 0, 0);
  }
  while (true) {
    Transform& l = BlackLeft->transform();
    Transform& r = BlackRight->transform();
    if (l.position() == left && r.position() == right) co_return;
    l.SetPosition(MoveTowards(l.position(), left, speed * FrameTime()));
    r.SetPosition(MoveTowards(r.position(), right, speed * FrameTime()));
    co_await EndOfFrame();
  }
}

}  // namespace sg
