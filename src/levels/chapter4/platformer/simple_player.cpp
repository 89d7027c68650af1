/*
 * Turns the stored direction and jump input into a velocity on each physics step and moves the cat
 * through Controller2D; each frame then derives a state and an animation from the result. The two
 * halves feed each other: playerstate, set in Update, decides crouching and gliding in later
 * physics steps, while Jumping, wallSliding and velocity come back from those steps. Jump calls
 * write velocity at once, but a spring's speed waits for the step. The relay latches button edges
 * and hands them over in its own Update. Start has to come first, since it fetches the controller
 * and computes the jump speeds.
 */
#include "levels/chapter4/platformer/simple_player.h"

#include <cmath>

#include "core/event_hub.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/application.h"
#include "levels/chapter4/platformer/controller2d.h"

namespace sg {

void SimplePlayer::Describe(Schema<SimplePlayer>& s) {
  s.Field("wallJumpClimb", &SimplePlayer::wallJumpClimb);
  s.Field("CrouchColliderOffset", &SimplePlayer::CrouchColliderOffset);
  s.Field("CrouchColliderSize", &SimplePlayer::CrouchColliderSize);
  s.Field("jumpSoundEffect", &SimplePlayer::jumpSoundEffect);
  s.Field("velocityKeepAfterJumpTime", &SimplePlayer::velocityKeepAfterJumpTime);
  s.Operation("Init", &SimplePlayer::Init);
  s.Operation("OnJumpInputDown", &SimplePlayer::OnJumpInputDown);
  s.Operation("OnJumpInputUp", &SimplePlayer::OnJumpInputUp);
  s.Operation("SetDirectionalInput", &SimplePlayer::SetDirectionalInput);
  s.Operation("JumpButtonInput", &SimplePlayer::JumpButtonInput);
  s.Operation("CrouchHandle", &SimplePlayer::CrouchHandle);
  s.Operation("RopeJump", &SimplePlayer::RopeJump);
  s.Operation("SpringSpeedControl", &SimplePlayer::SpringSpeedControl);
  s.Operation("ManualPosControl", &SimplePlayer::ManualPosControl);
  // The physics step uses controller without testing it, so a missing one has to be reported here.
  // The Animator and the jump sound are tested where they are used and may be absent.
  s.Check([](const SimplePlayer& p, const Value& at, Resolver& r) {
    if (!p.object().Get<Controller2D>()) r.Fail(at, "the player needs a Controller2D");
    if (!p.object().Get<BoxCollider2D>()) r.Fail(at, "the player needs a BoxCollider2D");
  });
}

void SimplePlayer::Start() {
  controller = Ref<Controller2D>(object().Get<Controller2D>());
  anime = Ref<Animator>(object().Get<Animator>());
  colli = Ref<BoxCollider2D>(object().Get<BoxCollider2D>());
  if (colli) {
    mColliderSize = colli->size;
    mColliderOffset = colli->offset;
  }
  input = Ref<SimplePlayerInput>(object().Get<SimplePlayerInput>());
  InitParameter();
}

void SimplePlayer::InitParameter() {
  // Rising 1 unit in 0.4 s gives a gravity of -2 / 0.16 = -12.5, so a full jump leaves at 12.5 *
  // 0.4 = 5. A hop of 0.5 needs sqrt(2 * 12.5 * 0.5), about 3.54, and 3.75 is the speed left 0.3 s
  // before the top.
  gravity = m_gravity = -(2 * maxJumpHeight) / (timeToJumpApex * timeToJumpApex);
  maxJumpVelocity = std::abs(gravity) * timeToJumpApex;
  minJumpVelocity = std::sqrt(2 * std::abs(gravity) * minJumpHeight);
  JumpTurnVelocity = std::abs(gravity) * timeToJumpTurn;
  timeToWallUnstick = wallStickTime;
}

void SimplePlayer::Init() {
  velocity = {0, 0, 0};
  directionalInput = {0, 0};
  transform().SetLocalScale({1, 1, 1});
}

void SimplePlayer::FixedUpdate() {
  if (!IsManualPosControl) normalupdate(float(app().clock().fixedDeltaTime));
}

void SimplePlayer::Update() {
  if (IsManualPosControl) return;
  PlayerStateHandle();
  AnimationHandle();
}

bool SimplePlayer::Grounded() const { return controller && controller->collisions.below; }

void SimplePlayer::normalupdate(float dt) {
  // The order matters: the box is resized before the move, wall sliding trims the velocity just
  // computed, and JumpHandle needs the fresh wallSliding. Until Move runs, collisions still holds
  // what the previous step met.
  CrouchHandle();
  ColliderHandle();
  CalculateVelocity(dt);
  HandleWallSliding(dt);
  JumpHandle();
  controller->Move(glm::vec2(velocity) * dt, directionalInput, false);
  const auto& c = controller->collisions;
  if (c.above || c.below) {
    // A glide is capped at -3, which is not below -3, so landing from one raises no Land; a plain
    // fall can reach -4 and does.
    if (velocity.y < -3 && c.below) MyEventManager::TriggerEvent("Land");
    velocity.y = 0;
  }
  // Jumping is true anywhere off the ground and off a slide, so a wall met in mid-air leaves the
  // sideways speed alone.
  if (!IsVelocityKeepAfterJump && !Jumping && (c.left || c.right)) velocity.x = 0;
}

void SimplePlayer::CrouchHandle() {
  // playerstate dates from the last frame's Update. Crouch is in the list so that a crouch holds
  // once it has begun.
  bool onFoot = playerstate == PlayerState::Idle || playerstate == PlayerState::Walk ||
                playerstate == PlayerState::Run || playerstate == PlayerState::Crouch;
  IsCrouching = directionalInput.y < 0 && onFoot;
}

void SimplePlayer::ColliderHandle() {
  if (!colli) return;
  colli->size = IsCrouching ? CrouchColliderSize : mColliderSize;
  colli->offset = IsCrouching ? CrouchColliderOffset : mColliderOffset;
}

void SimplePlayer::CalculateVelocity(float dt) {
  bool onIce = controller->collisions.OnIce;
  float target = directionalInput.x * runSpeed;
  float acceleration;
  if (IsCrouching) {
    if (!Jumping) target = 0;
    acceleration = onIce ? friction_ice : friction;
  } else if (onIce) {
    acceleration = accelerationOnIce;
  } else if (!Grounded()) {
    acceleration = accelerationAirborne;
  } else {
    bool against =
        (directionalInput.x < 0 && velocity.x > 0) || (directionalInput.x > 0 && velocity.x < 0);
    if (against)
      acceleration = accelerationGrounded_Break;
    else
      acceleration =
          std::abs(velocity.x) >= 2.5f ? accelerationGrounded_Run : accelerationGrounded_Walk;
  }
  float step = acceleration * dt;
  // Stepping straight to the target when it is nearer than one step avoids overshoot: at 40 and a
  // dt of 0.02 the step is 0.8, so 3.3 goes to 3.5 and stays there.
  if (std::abs(target - velocity.x) > std::abs(step))
    velocity.x += std::copysign(step, target - velocity.x);
  else
    velocity.x = target;

  if (IsManualSpeedControl) {
    if (SpringSpeed > maxJumpVelocity) IsJumpTurn = true;
    velocity.y = SpringSpeed;
    IsManualSpeedControl = false;
  }
  gravity = m_gravity;
  float cap = -maxFallSpeed;
  if (playerstate == PlayerState::Glide) {
    gravity = m_gravity * GliderGravityRate;
    cap = -GliderMaxSpeed;
  }
  // Gravity also acts on the step that applies a spring: a speed of 5 is 4.75 after a dt of 0.02.
  velocity.y += gravity * dt;
  if (velocity.y < cap) velocity.y = cap;
}

void SimplePlayer::HandleWallSliding(float dt) {
  const auto& c = controller->collisions;
  canWallJump = false;
  wallDirX = c.wallleft ? -1 : 1;
  bool onWall = (c.wallleft || c.wallright) && !c.below;
  if (onWall) canWallJump = true;
  // An exact match, so only a full -1 or 1 towards the wall counts as pushing; 0.9 does not.
  bool pushing = directionalInput.x == float(wallDirX);
  if (!wallSliding) {
    if (onWall && velocity.y < 0 && pushing) {
      wallSliding = true;
      timeToWallUnstick = wallStickTime;
    }
  } else if (!onWall || velocity.y >= 0) {
    wallSliding = false;
  } else if (pushing) {
    timeToWallUnstick = wallStickTime;
  } else if (timeToWallUnstick <= 0) {
    wallSliding = false;
  } else {
    // Letting go of the wall does not end the slide at once: 0.2 s without pushing must run out
    // first, and pushing again refills it.
    timeToWallUnstick -= dt;
  }
  if (!wallSliding) {
    IsCanWallSlideDirt = true;
    return;
  }
  if (velocity.y < -wallSlideSpeedMax) velocity.y = -wallSlideSpeedMax;
  velocity.x = 0;
  if (IsCanWallSlideDirt) {
    IsCanWallSlideDirt = false;
    StartRoutine(ReopenDustGate());
  }
}

Routine SimplePlayer::ReopenDustGate() {
  co_await Wait(0.25);
  IsCanWallSlideDirt = true;
}

void SimplePlayer::JumpHandle() {
  if (StartJumpFlag) {
    IsVelocityKeepAfterJump = true;
    StartRoutine(KeepVelocityAfterJump());
    if (jumpSoundEffect) jumpSoundEffect->PlayOneShot(jumpSoundEffect->clip);
  }
  // On the take-off step Grounded still reports the old contact, so the flag is what marks the
  // jump; off the ground and off a slide Jumping is true however the cat got there.
  Jumping = (wallSliding || Grounded()) ? StartJumpFlag : true;
  StartJumpFlag = false;
}

Routine SimplePlayer::KeepVelocityAfterJump() {
  co_await Wait(double(velocityKeepAfterJumpTime));
  IsVelocityKeepAfterJump = false;
}

void SimplePlayer::OnJumpInputDown() {
  if (canWallJump) {
    // A wall on the left has wallDirX -1, so the default kick goes 8 to the right and 8 up. The
    // upward speed ends any slide on the next step, before the slide could zero velocity.x.
    velocity = {wallJumpClimb.x * float(-wallDirX), wallJumpClimb.y, 0};
    MyEventManager::TriggerEvent("Kick");
  }
  if (Grounded()) {
    velocity.y = maxJumpVelocity;
    MyEventManager::TriggerEvent("Kick");
    StartJumpFlag = true;
    IsJumpTurn = true;
  }
}

void SimplePlayer::OnJumpInputUp() {
  // Cutting 5 down to about 3.54 leaves another 0.5 to rise. That speed is already under
  // JumpTurnVelocity, so IsJumpTurn is cleared to keep the turn pose out of a cut jump.
  if (velocity.y > minJumpVelocity) {
    velocity.y = minJumpVelocity;
    IsJumpTurn = false;
  }
}

void SimplePlayer::SetDirectionalInput(glm::vec2 in) { directionalInput = in; }
void SimplePlayer::JumpButtonInput(bool on) { JumpButtonOn = on; }
void SimplePlayer::ManualPosControl(bool manual) { IsManualPosControl = manual; }

void SimplePlayer::RopeJump(float speedX) {
  // Forgetting the last name makes the next MyAnimePlay start its animation even if it is the same
  // one.
  m_anime.clear();
  velocity.x = speedX;
  velocity.y = 0.7f * maxJumpVelocity;
}

void SimplePlayer::SpringSpeedControl(float speed, bool IsJumpOnEnemy) {
  // Only stored here; CalculateVelocity applies it once on the next step. A call made while Move
  // is running thus survives the zeroing of velocity.y that may follow.
  SpringSpeed = speed;
  IsManualSpeedControl = true;
  MyEventManager::TriggerEvent(IsJumpOnEnemy ? "Kick" : "Spring");
}

void SimplePlayer::PlayerStateHandle() {
  playerstate = PlayerState::Idle;
  if (Jumping) {
    if (velocity.y > 0)
      playerstate = PlayerState::JumpUp;
    else
      playerstate = JumpButtonOn ? PlayerState::Glide : PlayerState::JumpDown;
  } else if (wallSliding) {
    playerstate = PlayerState::WallSlide;
  } else if (IsCrouching) {
    playerstate = PlayerState::Crouch;
  } else if (velocity.x != 0) {
    playerstate = PlayerState::Run;
  }
}

void SimplePlayer::AnimationHandle() {
  std::string name;
  switch (playerstate) {
    case PlayerState::Crouch:
      name = std::abs(velocity.x) > 0.5f ? "Crouchmove" : "Crouch";
      break;
    case PlayerState::JumpUp:
      name = velocity.y < JumpTurnVelocity && IsJumpTurn ? "JumpTurn" : "JumpUp";
      break;
    case PlayerState::Run: {
      bool against =
          (directionalInput.x < 0 && velocity.x > 0) || (directionalInput.x > 0 && velocity.x < 0);
      name = against ? "Break" : "Run";
      break;
    }
    case PlayerState::JumpDown:
      name = "JumpDown";
      break;
    case PlayerState::Glide:
      name = "Glide";
      break;
    case PlayerState::WallSlide:
      name = "WallSlide";
      break;
    case PlayerState::Walk:
      name = "Walk";
      break;
    case PlayerState::Hurt:
      name = "Hurt";
      break;
    case PlayerState::Idle:
      name = "Idle";
      break;
  }
  // At zero speed the scale is left as it was, so a cat that stops keeps facing the way it went.
  if (velocity.x != 0) transform().SetLocalScale({velocity.x > 0 ? 1.0f : -1.0f, 1, 1});
  MyAnimePlay(name);
}

void SimplePlayer::MyAnimePlay(const std::string& name) {
  if (name == m_anime) return;
  if (anime && anime->HasState(name)) anime->Play(name);
  // Remembered even when the Animator has no such state, so the lookup is not repeated each frame.
  m_anime = name;
}

// ---- The relay

void SimplePlayerInput::Describe(Schema<SimplePlayerInput>& s) {
  s.Field("IsCanJump", &SimplePlayerInput::IsCanJump);
  s.Field("IsCanMove", &SimplePlayerInput::IsCanMove);
  s.Operation("SetDirection", &SimplePlayerInput::SetDirection);
  s.Operation("SetJumpButtonOn", &SimplePlayerInput::SetJumpButtonOn);
}

void SimplePlayerInput::Awake() { player = Ref<SimplePlayer>(object().Get<SimplePlayer>()); }

void SimplePlayerInput::SetDirection(glm::vec2 d) {
  if (enabled()) direction = d;
}

void SimplePlayerInput::SetJumpButtonOn(bool on) {
  // Repeated reports of the same state are dropped, so holding the button latches a single press.
  if (!enabled() || on == IsJumpButtonOn) return;
  (on ? IsJumpButtonDown : IsJumpButtonUp) = true;
  IsJumpButtonOn = on;
}

void SimplePlayerInput::Update() {
  if (!player) return;
  player->directionalInput = IsCanMove ? direction : glm::vec2(0);
  if (IsCanJump) {
    // The release goes first, so that letting go and pressing again between two frames cuts the
    // old jump and not the new one.
    if (IsJumpButtonUp) player->OnJumpInputUp();
    if (IsJumpButtonDown) player->OnJumpInputDown();
  }
  // Cleared even when IsCanJump is false: a press made then is dropped, not saved up.
  IsJumpButtonDown = IsJumpButtonUp = false;
  player->JumpButtonOn = app().input().GetButton("Jump");
}

}  // namespace sg
