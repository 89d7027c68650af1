/*
 * Simulates and draws short-lived copies of one sprite. Play and Update both add particles through
 * Emit, which stops at maxParticles; Update then moves, ages and removes them, and Draw turns each
 * one's age into scale and colour. Stopping ends only the births, so Update keeps moving what is
 * alive. Positions are stored in world or object space depending on worldSpace, and Emit and Draw
 * must agree on which.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/application.h"

namespace sg {

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
  s.Field("sprite", &ParticleSystem::sprite, NamesASprite);
  s.Field("playOnAwake", &ParticleSystem::playOnAwake);
  s.Field("looping", &ParticleSystem::looping);
  s.Field("duration", &ParticleSystem::duration);
  s.Field("rate", &ParticleSystem::rate);
  s.Field("burst", &ParticleSystem::burst);
  s.Field("maxParticles", &ParticleSystem::maxParticles);
  s.Field("lifetime", &ParticleSystem::lifetime);
  s.Field("speed", &ParticleSystem::speed);
  s.Field("angle", &ParticleSystem::angle);
  s.Field("spread", &ParticleSystem::spread);
  s.Field("area", &ParticleSystem::area);
  s.Field("gravity", &ParticleSystem::gravity);
  s.Field("drag", &ParticleSystem::drag);
  s.Field("size", &ParticleSystem::size);
  s.Field("spin", &ParticleSystem::spin);
  s.Field("color", &ParticleSystem::color);
  s.Field("endColor", &ParticleSystem::endColor);
  s.Field("worldSpace", &ParticleSystem::worldSpace);
  s.Field("sortingOrder", &ParticleSystem::sortingOrder);
  s.Operation("Play", &ParticleSystem::Play);
  s.Operation("Stop", &ParticleSystem::Stop);
  s.Operation("Clear", &ParticleSystem::Clear);
}

const SpriteFrame* ParticleSystem::frame() const {
  // The lookup runs only when the name changes, and a null result is remembered too. Both caches
  // start out empty, so an unset sprite is never looked up.
  if (sprite != resolved_) {
    resolved_ = sprite;
    frame_ = sprite.empty() ? nullptr : SpriteLibrary::Get().Find(sprite);
  }
  return frame_;
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  // Playing again restarts the time and drops any fraction of a birth still owed, but keeps the
  // living particles and adds another burst.
  playedFor_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { alive_.clear(); }

void ParticleSystem::Emit(int count) {
  Random& rnd = Application::Current().random();
  // In object space particles start around zero, because Draw applies the object's matrix later.
  glm::vec3 origin = worldSpace ? transform().position() : glm::vec3(0);
  for (int i = 0; i < count && int(alive_.size()) < maxParticles; ++i) {
    Particle p{};
    p.position = glm::vec2(origin) +
                 glm::vec2(rnd.Range(-0.5f, 0.5f) * area.x, rnd.Range(-0.5f, 0.5f) * area.y);
    float heading = glm::radians(angle + rnd.Range(-spread, spread));
    p.velocity = glm::vec2(std::cos(heading), std::sin(heading)) * rnd.Range(speed.x, speed.y);
    // The floor keeps life above zero, since Draw divides by it.
    p.life = std::max(0.01f, rnd.Range(lifetime.x, lifetime.y));
    p.rotation = 0;
    p.spinRate = rnd.Range(spin.x, spin.y);
    alive_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = float(Application::Current().clock().deltaTime);
  for (Particle& p : alive_) {
    p.age += dt;
    p.velocity += gravity * dt;
    // Clamped at zero so that a long frame or strong drag stops a particle instead of reversing
    // it.
    p.velocity *= std::max(0.f, 1 - drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spinRate * dt;
  }
  std::erase_if(alive_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  playedFor_ += dt;
  owed_ += rate * dt;
  // Only whole births are made and the rest carries over: 2.5 owed gives two now and leaves 0.5.
  // Births refused at the cap are not owed again.
  int births = int(owed_);
  owed_ -= births;
  Emit(births);
  if (!looping && playedFor_ >= duration) playing_ = false;
}

void ParticleSystem::Draw(Painter& painter) {
  const SpriteFrame* f = frame();
  if (!f) return;
  glm::mat4 parent = worldSpace ? glm::mat4(1) : transform().WorldMatrix();
  // Particles hold only x and y, so world-space ones take the object's current depth; otherwise
  // the parent matrix supplies it.
  float z = worldSpace ? transform().position().z : 0;
  glm::vec4 rect = f->localRect();
  // The frame's own rectangle is around its pivot; a particle is drawn around its middle.
  rect.x = -rect.z / 2;
  rect.y = -rect.w / 2;
  for (const Particle& p : alive_) {
    // Runs from 0 at birth to 1 at death: age 1 of life 4 gives 0.25, so a size of 1 to 3 draws at
    // 1.5.
    float k = std::clamp(p.age / p.life, 0.f, 1.f);
    float scale = glm::mix(size.x, size.y, k);
    glm::mat4 m = glm::translate(parent, glm::vec3(p.position, z));
    m = glm::rotate(m, glm::radians(p.rotation), glm::vec3(0, 0, 1));
    m = glm::scale(m, glm::vec3(scale, scale, 1));
    painter.DrawSprite(*f, m, rect, glm::mix(glm::vec4(color), glm::vec4(endColor), k));
  }
}

}  // namespace sg
