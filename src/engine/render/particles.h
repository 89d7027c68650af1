// A particle system: small copies of one sprite that are born at its object, fly, fall, turn,
// grow or shrink and fade, then die (snow, sparks, petals, steam). Everything about them is
// scene data; they take their randomness from the application's seeded source and their time
// from game time, so a replay shows the same flakes.
#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/tint.h"

namespace sg {

struct SpriteFrame;

class ParticleSystem : public Drawable, public Tintable {
 public:
  static void Describe(Schema<ParticleSystem>& s);

  std::string sprite;
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;        // seconds of emission when not looping
  float rate = 10;           // births per second while emitting
  int burst = 0;             // born at once when it starts playing
  int maxParticles = 500;    // no more alive at once
  glm::vec2 lifetime{2, 3};  // seconds, from and to
  glm::vec2 speed{1, 2};     // world units per second, from and to
  float angle = 90;          // direction of flight in degrees, 0 to the right, 90 up
  float spread = 30;         // the direction varies by up to this much either way
  glm::vec2 area{0, 0};      // born anywhere in this box around the object
  glm::vec2 gravity{0, 0};   // world units per second, per second
  float drag = 0;            // the share of speed lost per second
  glm::vec2 size{1, 1};      // the sprite's scale at birth and at death
  glm::vec2 spin{0, 0};      // degrees per second, from and to
  Color color;               // at birth (and the tint a colour tween changes)
  Color endColor{1, 1, 1, 0};
  bool worldSpace = true;  // the living stay where they were born when the object moves
  int sortingOrder = 0;

  void Play();
  void Stop();   // no more births; the living live on
  void Clear();  // all of them gone at once
  bool isPlaying() const { return playing_; }
  int aliveCount() const { return int(alive_.size()); }

  glm::vec4 tint() const override { return color; }
  void SetTint(const glm::vec4& c) override { color = c; }

  void Awake() override;
  void Update() override;
  int drawOrder() const override { return sortingOrder; }
  bool visible() const override { return !alive_.empty(); }
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    glm::vec2 position, velocity;
    float age, life, rotation, spinRate;
  };
  void Emit(int count);
  const SpriteFrame* frame() const;

  std::vector<Particle> alive_;
  bool playing_ = false;
  double playedFor_ = 0;
  double owed_ = 0;  // births due but not yet made (rates that do not divide a frame)
  mutable const SpriteFrame* frame_ = nullptr;
  mutable std::string resolved_;
};

}  // namespace sg
