// The little cat of the console game: the pad's direction and the jump button become a velocity
// each physics step, moved through the cat's Controller2D. Gravity follows from how high and how
// fast a full jump rises; letting go of the button early makes a shorter hop; a cat falling
// against a wall slides down it slowly and can kick off it.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class Animator;
class AudioSource;
class BoxCollider2D;
class Controller2D;
class SimplePlayerInput;

class SimplePlayer : public Component {
 public:
  enum class PlayerState { Idle, Walk, Run, JumpUp, JumpDown, Glide, Crouch, WallSlide, Hurt };

  // Tuning, in units, seconds, units per second and per second squared.
  static constexpr float runSpeed = 3.5f;
  static constexpr float timeToJumpApex = 0.4f;
  static constexpr float timeToJumpTurn = 0.3f;
  static constexpr float friction = 6;
  static constexpr float friction_ice = 1;
  static constexpr float maxJumpHeight = 1;
  static constexpr float minJumpHeight = 0.5f;
  static constexpr float maxFallSpeed = 4;
  static constexpr float accelerationAirborne = 40;
  static constexpr float accelerationGrounded_Run = 40;
  static constexpr float accelerationGrounded_Break = 40;
  static constexpr float accelerationGrounded_Walk = 20;
  static constexpr float accelerationOnIce = 12;
  static constexpr float wallSlideSpeedMax = 1;
  static constexpr float wallStickTime = 0.2f;
  static constexpr float GliderGravityRate = 0.2f;
  static constexpr float GliderMaxSpeed = 3;

  glm::vec2 wallJumpClimb{8, 8};
  glm::vec2 mColliderSize{0}, mColliderOffset{0};
  glm::vec2 CrouchColliderOffset{0, 0.21f};
  glm::vec2 CrouchColliderSize{0.43f, 0.4f};
  Ref<Controller2D> controller;
  glm::vec2 directionalInput{0};
  Ref<AudioSource> jumpSoundEffect;
  Ref<Animator> anime;
  std::string m_anime;
  PlayerState playerstate = PlayerState::Idle;
  float timeToWallUnstick = 0;
  float gravity = 0, m_gravity = 0;
  float maxJumpVelocity = 0, minJumpVelocity = 0, JumpTurnVelocity = 0;
  glm::vec3 velocity{0};
  bool Jumping = false;
  bool wallSliding = false;
  bool canWallJump = false;
  int wallDirX = 1;
  bool StartJumpFlag = false;
  float velocityKeepAfterJumpTime = 0.1f;
  bool IsVelocityKeepAfterJump = false;
  bool JumpButtonOn = false;
  bool IsManualSpeedControl = false;
  float SpringSpeed = 0;
  bool IsManualPosControl = false;
  bool IsCrouching = false;
  Ref<BoxCollider2D> colli;
  bool IsCanWallSlideDirt = true;
  Ref<SimplePlayerInput> input;
  bool IsJumpTurn = false;

  static void Describe(Schema<SimplePlayer>& s);
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void InitParameter();
  // At rest, facing right: every (re)start of the game.
  void Init();
  void OnJumpInputDown();
  void OnJumpInputUp();
  void SetDirectionalInput(glm::vec2 input);
  void JumpButtonInput(bool on);
  void CrouchHandle();
  void RopeJump(float speedX);
  void SpringSpeedControl(float speed, bool IsJumpOnEnemy);
  void ManualPosControl(bool manual);

  // The physics step: velocity, wall slide, jump bookkeeping, the move and what it met.
  void normalupdate(float dt);
  void PlayerStateHandle();
  void AnimationHandle();

 private:
  void ColliderHandle();
  void CalculateVelocity(float dt);
  void HandleWallSliding(float dt);
  void JumpHandle();
  void MyAnimePlay(const std::string& name);
  bool Grounded() const;
  Routine KeepVelocityAfterJump();
  Routine ReopenDustGate();
};

// What the console's buttons say, handed to the cat once a frame; a press or a release waits
// for the next frame, and for as long as the relay is switched off.
class SimplePlayerInput : public Component {
 public:
  Ref<SimplePlayer> player;
  bool IsCanJump = true;
  bool IsCanMove = true;
  glm::vec2 direction{0};
  bool IsJumpButtonOn = false;
  bool IsJumpButtonDown = false, IsJumpButtonUp = false;

  static void Describe(Schema<SimplePlayerInput>& s);
  void Awake() override;
  void Update() override;
  void SetDirection(glm::vec2 d);
  void SetJumpButtonOn(bool on);
};

}  // namespace sg
