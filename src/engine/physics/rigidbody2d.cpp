#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "engine/scene/application.h"

namespace sg {
namespace {

// The simulation of one application. Bodies share it, so it outlives the last of them.
struct World {
  b2World world{b2Vec2(0, -9.81f)};
};

std::shared_ptr<World>& CurrentWorld() {
  struct Holder {
    std::shared_ptr<World> world = std::make_shared<World>();
  };
  return Application::Current().Service<Holder>().world;
}

const b2MassData kUnitMass{1, b2Vec2(0, 0), 0};

b2BodyType TypeOf(const Rigidbody2D& rb) {
  return rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

struct Rigidbody2D::Body {
  std::shared_ptr<World> world;
  b2Body* body = nullptr;
  glm::vec2 written{0};  // where the last step left the object; anything else moved it by hand
  ~Body() {
    if (body) world->world.DestroyBody(body);
  }
};

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Describe(Schema<Rigidbody2D>& s) {
  s.Field("isKinematic", &Rigidbody2D::isKinematic);
  s.Field("gravityScale", &Rigidbody2D::gravityScale);
  s.Field("drag", &Rigidbody2D::drag);
}

void Rigidbody2D::MakeBody() {
  if (body_) return;
  body_ = std::make_unique<Body>();
  body_->world = CurrentWorld();
  glm::vec3 p = transform().position();
  b2BodyDef def;
  def.type = TypeOf(*this);
  def.position.Set(p.x, p.y);
  def.fixedRotation = true;
  def.gravityScale = gravityScale;
  def.linearDamping = drag;
  def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  def.enabled = isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_->body = body_->world->world.CreateBody(&def);
  // Box2D leaves a body without shapes weightless, and gravity would not pull it: it weighs 1.
  body_->body->SetMassData(&kUnitMass);
  body_->written = {p.x, p.y};
}

void Rigidbody2D::Awake() { MakeBody(); }
void Rigidbody2D::OnEnable() {
  MakeBody();
  body_->body->SetEnabled(true);
}
void Rigidbody2D::OnDisable() {
  if (body_) body_->body->SetEnabled(false);
}

glm::vec2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody2D::SetGravity(glm::vec2 g) { CurrentWorld()->world.SetGravity(b2Vec2(g.x, g.y)); }

void Rigidbody2D::StepAll(double dt) {
  b2World& world = CurrentWorld()->world;
  auto each = [&](auto&& fn) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
      if (b->IsEnabled()) fn(*b, *reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer));
  };
  // Scene data and tweens may have changed a body since the last step: take their word.
  each([](b2Body& b, Rigidbody2D& rb) {
    if (b.GetType() != TypeOf(rb)) {
      b.SetType(TypeOf(rb));
      if (!rb.isKinematic) b.SetMassData(&kUnitMass);
    }
    b.SetGravityScale(rb.gravityScale);
    b.SetLinearDamping(rb.drag);
    glm::vec3 p = rb.transform().position();
    if (glm::vec2(p) != rb.body_->written) b.SetTransform(b2Vec2(p.x, p.y), 0);
  });
  world.Step(static_cast<float>(dt), 8, 3);
  each([](b2Body& b, Rigidbody2D& rb) {
    glm::vec3 p = rb.transform().position();
    b2Vec2 q = b.GetPosition();
    rb.transform().SetPosition({q.x, q.y, p.z});
    rb.body_->written = glm::vec2(rb.transform().position());
  });
}

void InstallPhysics(Application& app) {
  app.AddHook(Phase::FixedStep, [&app] { Rigidbody2D::StepAll(app.clock().fixedDeltaTime); });
}

}  // namespace sg
