#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody3d.h"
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

b2BodyType TypeOf(const Rigidbody2D& rb) {
  if (rb.isStatic) return b2_staticBody;
  return rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
}

float ZAngle(const Transform& t) { return glm::radians(t.eulerAngles().z); }

// Every body weighs 1 (a body without shapes would weigh nothing, and gravity would not pull
// it); a body with shapes keeps their spread of weight, so it turns as its outline says.
void WeighOne(b2Body& b) {
  if (b.GetType() != b2_dynamicBody) return;
  b.ResetMassData();
  b2MassData m;
  b.GetMassData(&m);
  float k = m.mass > 0 ? 1 / m.mass : 1;
  m.mass = 1;
  m.I = m.I > 0 ? m.I * k : 1;
  b.SetMassData(&m);
}

// A collider's outline as Box2D shapes, in the body's frame (the object's own scale applied).
void AddShape(b2Body& body, const Collider2D& c, glm::vec2 scale) {
  b2FixtureDef def;
  def.density = 1;
  def.friction = 0.4f;
  def.restitution = 0.2f;
  glm::vec2 at = c.offset * scale;
  if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    b2PolygonShape shape;
    shape.SetAsBox(std::abs(box->size.x * scale.x) / 2, std::abs(box->size.y * scale.y) / 2,
                   b2Vec2(at.x, at.y), 0);
    def.shape = &shape;
    body.CreateFixture(&def);
  } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    b2CircleShape shape;
    shape.m_radius = circle->radius * std::max(std::abs(scale.x), std::abs(scale.y));
    shape.m_p.Set(at.x, at.y);
    def.shape = &shape;
    body.CreateFixture(&def);
  } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c)) {
    // A closed chain: the outline as drawn, convex or not.
    std::vector<b2Vec2> points;
    for (glm::vec2 p : polygon->points)
      points.emplace_back(p.x * scale.x + at.x, p.y * scale.y + at.y);
    if (points.size() < 3) return;
    b2ChainShape shape;
    shape.CreateLoop(points.data(), int32(points.size()));
    def.shape = &shape;
    body.CreateFixture(&def);
  }
}

}  // namespace

struct Rigidbody2D::Body {
  std::shared_ptr<World> world;
  b2Body* body = nullptr;
  bool shaped = false;
  glm::vec2 written{0};  // where the last step left the object; anything else moved it by hand
  float writtenAngle = 0;
  ~Body() {
    if (body) world->world.DestroyBody(body);
  }
};

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Describe(Schema<Rigidbody2D>& s) {
  s.Field("isKinematic", &Rigidbody2D::isKinematic);
  s.Field("isStatic", &Rigidbody2D::isStatic);
  s.Field("gravityScale", &Rigidbody2D::gravityScale);
  s.Field("drag", &Rigidbody2D::drag);
  s.Field("angularDrag", &Rigidbody2D::angularDrag);
  s.Field("collides", &Rigidbody2D::collides);
  s.Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void PointEffector2D::Describe(Schema<PointEffector2D>& s) {
  s.Field("forceMagnitude", &PointEffector2D::forceMagnitude);
}

void Rigidbody2D::MakeBody() {
  if (body_) return;
  body_ = std::make_unique<Body>();
  body_->world = CurrentWorld();
  glm::vec3 p = transform().position();
  b2BodyDef def;
  def.type = TypeOf(*this);
  def.position.Set(p.x, p.y);
  def.angle = ZAngle(transform());
  def.fixedRotation = freezeRotation;
  def.gravityScale = gravityScale;
  def.linearDamping = drag;
  def.angularDamping = angularDrag;
  def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  def.enabled = isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_->body = body_->world->world.CreateBody(&def);
  WeighOne(*body_->body);
  body_->written = {p.x, p.y};
  body_->writtenAngle = def.angle;
}

// The shapes come from the object's colliders as they stand at the first step, so that a
// collider added after the body (as code builds objects) still counts.
void Rigidbody2D::MakeShapes() {
  body_->shaped = true;
  if (!collides) return;
  glm::vec2 scale(transform().lossyScale());
  for (auto* c : object().GetAll<Collider2D>())
    if (!c->isTrigger) AddShape(*body_->body, *c, scale);
  WeighOne(*body_->body);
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

float Rigidbody2D::angularVelocity() const {
  return body_ ? glm::degrees(body_->body->GetAngularVelocity()) : 0;
}

void Rigidbody2D::AddForce(glm::vec2 f) {
  if (body_) body_->body->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddTorque(float torque) {
  if (body_) body_->body->ApplyTorque(torque, true);
}

void Rigidbody2D::SetGravity(glm::vec2 g) { CurrentWorld()->world.SetGravity(b2Vec2(g.x, g.y)); }

namespace {
// Each point effector pushes the moving bodies whose middles lie in its area.
void ApplyEffectors(b2World& world) {
  std::vector<PointEffector2D*> effectors;
  auto find = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    if (auto* e = o.Get<PointEffector2D>(); e && e->enabled() && e->forceMagnitude != 0)
      effectors.push_back(e);
  };
  Application::Current().scene().ForEachObject(find);
  for (PointEffector2D* e : effectors) {
    const Collider2D* area = e->object().Get<Collider2D>();
    if (!area || !area->enabled()) continue;
    glm::vec2 centre(e->transform().position());
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      if (!b->IsEnabled() || b->GetType() != b2_dynamicBody) continue;
      glm::vec2 p(b->GetPosition().x, b->GetPosition().y);
      if (!area->OverlapPoint(p)) continue;
      glm::vec2 away = p - centre;
      float length = glm::length(away);
      if (length < 1e-5f) continue;
      glm::vec2 f = away / length * e->forceMagnitude;
      b->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    }
  }
}
}  // namespace

void Rigidbody2D::StepAll(double dt) {
  b2World& world = CurrentWorld()->world;
  if (world.GetBodyCount() == 0) return;  // most scenes have no bodies: nothing to step or push
  auto each = [&](auto&& fn) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
      if (b->IsEnabled()) fn(*b, *reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer));
  };
  // Scene data and tweens may have changed a body since the last step: take their word.
  each([](b2Body& b, Rigidbody2D& rb) {
    if (!rb.body_->shaped) rb.MakeShapes();
    if (b.GetType() != TypeOf(rb)) {
      b.SetType(TypeOf(rb));
      WeighOne(b);
    }
    b.SetFixedRotation(rb.freezeRotation);
    b.SetGravityScale(rb.gravityScale);
    b.SetLinearDamping(rb.drag);
    b.SetAngularDamping(rb.angularDrag);
    glm::vec3 p = rb.transform().position();
    float angle = ZAngle(rb.transform());
    if (glm::vec2(p) != rb.body_->written || angle != rb.body_->writtenAngle)
      b.SetTransform(b2Vec2(p.x, p.y), angle);
  });
  ApplyEffectors(world);
  world.Step(static_cast<float>(dt), 8, 3);
  each([](b2Body& b, Rigidbody2D& rb) {
    if (b.GetType() == b2_staticBody) return;
    glm::vec3 p = rb.transform().position();
    b2Vec2 q = b.GetPosition();
    rb.transform().SetPosition({q.x, q.y, p.z});
    if (!rb.freezeRotation) {
      glm::vec3 e = rb.transform().eulerAngles();
      rb.transform().SetEulerAngles({e.x, e.y, glm::degrees(b.GetAngle())});
    }
    rb.body_->written = glm::vec2(rb.transform().position());
    rb.body_->writtenAngle = ZAngle(rb.transform());
  });
}

void InstallPhysics(Application& app) {
  app.AddHook(Phase::FixedStep, [&app] {
    Rigidbody2D::StepAll(app.clock().fixedDeltaTime);
    Rigidbody3D::StepAll(app.clock().fixedDeltaTime);
  });
}

}  // namespace sg
