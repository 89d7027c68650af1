// The platformer on the console's screen in level 4-2: the little cat climbs platforms that all
// fall at one speed, which slowly rises, towards a star falling with them. A deadly touch costs
// one of three lives behind two closing curtains; the star wins. The console's buttons arrive
// through the event hub ("OnButton", "OnPause"); the game answers with "GameOver" or
// "GameClear", which end the level around it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class AudioSource;
class PlatformController;

// Layers by name: the touches that kill and the one that wins.
inline constexpr int kDeadlyLayer = 10;  // "Deadly"
inline constexpr int kWinLayer = 11;     // "Win"

class Level42_StarController : public Component {
 public:
  float speed = 0;  // downward, units per second
  static void Describe(Schema<Level42_StarController>& s);
  void Update() override;
};

// The fallen cat: it spins and drops out of the screen until the next run starts.
class DeadPlayer : public Component {
 public:
  float accelerate = -5;  // the pull and the fastest fall both (units per second, per second)
  float velocity = 0;
  float RotateSpeed = 180;  // degrees per second
  bool IsFalling = false;
  static void Describe(Schema<DeadPlayer>& s);
  void Update() override;
  void StartFall();
  void StopFall();
};

// Turns what the cat's trigger box (on her or a child: her own box is the one she walks with)
// runs into into "Dead" and "Win".
class SimplePlayerTrigger : public Component {
 public:
  static void Describe(Schema<SimplePlayerTrigger>& s);
  void FixedUpdate() override;
  void OnDisable() override { touching_.clear(); }

 private:
  std::vector<const Object*> touching_;  // in the last step, so only an entry counts
};

class Level42_PlatformerController : public Component {
 public:
  Ref<Object> Player, PlatformContainer, BG, DeadCat, BlackLeft, BlackRight;
  std::vector<Ref<Object>> LifeIcon;
  Ref<Object> GameOverCanvas, GameWinCanvas, GamePauseCanvas, GameStartCanvas;
  Ref<Object> Star;
  Ref<AudioSource> WinEffect, GameOverEffect;
  glm::vec3 PlayerOriginPos{0}, BGOriginPos{0}, BGTarGetPos{0}, StarOriginPos{0};
  float ScrollSpeed = 0;
  float TargetSpeed = 0.6f;
  float SpeedAccelerate = 0.1f;
  float ScrollSpeedOrigin = 0;
  bool IsStarted = false, IsPlaying = false, IsPaused = false;
  std::vector<Ref<PlatformController>> platforms;
  std::vector<glm::vec3> platformOriginPoss;
  glm::vec3 BlackLeftOriginPos{0}, BlackRightOriginPos{0};
  int Life = 3;

  static void Describe(Schema<Level42_PlatformerController>& s);
  void Start() override;
  void Update() override;

  void OnButton();
  void OnPauseButton();
  void OnDeadTrigger();
  void OnWinTrigger();

  void InitAndStartGame();
  void SetAllPlatformOriginPos();
  void SetAllPlatFormSpeed(float speed);
  void UpdateSpeed(float speed);
  void BgMoveHandle();
  void SpeedUp();
  void LifeMinus();
  Routine GameOverHandle();
  Routine WinHandle();
  Routine BlackMove(bool IsOpen);

 private:
  // The four parts of the cat that the game switches on and off together.
  void EnablePlayer(bool on);
  void StopScrolling();
};

}  // namespace sg
