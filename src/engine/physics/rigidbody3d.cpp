#include "engine/physics/rigidbody3d.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider3d.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

// The simulation of the running scene. Bodies share it, so it lives while any of them does.
struct World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  World() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

// The world in use, held weakly: the bodies keep it alive, and the last to go takes it along.
std::weak_ptr<World>& HeldWorld() {
  struct Holder {
    std::weak_ptr<World> world;
  };
  return Application::Current().Service<Holder>().world;
}

std::shared_ptr<World> SharedWorld() {
  std::shared_ptr<World> w = HeldWorld().lock();
  if (!w) HeldWorld() = w = std::make_shared<World>();
  return w;
}

}  // namespace

struct Rigidbody3D::Body {
  std::shared_ptr<World> world;
  btCompoundShape shape;
  std::vector<std::unique_ptr<btConvexShape>> parts;
  std::unique_ptr<btRigidBody> body;
  bool shaped = false;
  bool inWorld = false;
  bool kinematic = true;
  glm::vec3 writtenAt{0};
  glm::quat writtenTurn{1, 0, 0, 0};

  ~Body() { Leave(); }
  void Enter() {
    if (inWorld) return;
    world->world.addRigidBody(body.get());
    inWorld = true;
  }
  void Leave() {
    if (!inWorld) return;
    world->world.removeRigidBody(body.get());
    inWorld = false;
  }
};

Rigidbody3D::Rigidbody3D() = default;
Rigidbody3D::~Rigidbody3D() = default;

void Rigidbody3D::Describe(Schema<Rigidbody3D>& s) {
  s.Field("isKinematic", &Rigidbody3D::isKinematic);
  s.Field("useGravity", &Rigidbody3D::useGravity);
  s.Field("mass", &Rigidbody3D::mass);
  s.Field("drag", &Rigidbody3D::drag);
  s.Field("angularDrag", &Rigidbody3D::angularDrag);
}

void Rigidbody3D::MakeBody() {
  if (body_) return;
  body_ = std::make_unique<Body>();
  body_->world = SharedWorld();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &body_->shape);
  body_->body = std::make_unique<btRigidBody>(info);
  body_->body->setUserPointer(this);
  body_->body->setCollisionFlags(body_->body->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
  body_->body->setActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody3D::OnEnable() {
  MakeBody();
  body_->Enter();
}

void Rigidbody3D::OnDisable() {
  if (body_) body_->Leave();
}

glm::vec3 Rigidbody3D::velocity() const {
  if (!body_ || body_->kinematic) return pendingVelocity_;
  return ToGlm(body_->body->getLinearVelocity());
}

void Rigidbody3D::SetVelocity(glm::vec3 v) {
  pendingVelocity_ = v;
  velocitySet_ = true;
}

void Rigidbody3D::AddForce(glm::vec3 force) { pendingForce_ += force; }

void Rigidbody3D::AddExplosionForce(float force, glm::vec3 centre, float radius) {
  glm::vec3 away = transform().position() - centre;
  float distance = glm::length(away);
  if (radius <= 0 || distance > radius) return;
  // A body right at the centre is thrown upwards rather than nowhere.
  glm::vec3 direction = distance > 1e-5f ? away / distance : glm::vec3(0, 1, 0);
  pendingForce_ += direction * force * (1 - distance / radius);
}

void Rigidbody3D::SetGravity(glm::vec3 g) { SharedWorld()->world.setGravity(ToBt(g)); }

namespace {

// The object's solid colliders, as they stand at its first step, become its shape.
void Shape(Rigidbody3D& rb, Rigidbody3D::Body& b) {
  b.shaped = true;
  btTransform own(ToBt(rb.transform().rotation()), ToBt(rb.transform().position()));
  for (Collider3D* c : rb.object().GetAll<Collider3D>()) {
    std::unique_ptr<btConvexShape> part = MakeBulletShape(*c);
    if (!part) continue;
    b.shape.addChildShape(own.inverse() * BulletPlace(*c), part.get());
    b.parts.push_back(std::move(part));
  }
}

// Kinematic or dynamic, with or without gravity, as the component now says.
void Retype(Rigidbody3D& rb, Rigidbody3D::Body& b, const btVector3& gravity) {
  btRigidBody& body = *b.body;
  bool wasIn = b.inWorld;
  b.Leave();
  b.kinematic = rb.isKinematic;
  if (rb.isKinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.shape.getNumChildShapes() > 0) b.shape.calculateLocalInertia(rb.mass, inertia);
    body.setMassProps(rb.mass, inertia);
  }
  // A body of no mass counts as a wall to the library; a kinematic one is moved by hand instead.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  if (wasIn) b.Enter();
  body.setGravity(rb.useGravity && !rb.isKinematic ? gravity : btVector3(0, 0, 0));
  body.activate(true);
}

}  // namespace

void Rigidbody3D::StepAll(double dt) {
  std::shared_ptr<World> w = HeldWorld().lock();
  if (!w) return;  // no scene with bodies
  btDiscreteDynamicsWorld& world = w->world;
  btCollisionObjectArray& all = world.getCollisionObjectArray();
  auto each = [&](auto&& fn) {
    for (int i = 0; i < all.size(); ++i)
      if (auto* body = btRigidBody::upcast(all[i]))
        fn(*static_cast<Rigidbody3D*>(body->getUserPointer()));
  };
  std::vector<Rigidbody3D*> bodies;
  each([&](Rigidbody3D& rb) { bodies.push_back(&rb); });
  // Scene data, code and tweens may have changed a body since the last step: take their word.
  for (Rigidbody3D* rb : bodies) {
    Body& b = *rb->body_;
    if (!b.shaped) {
      b.Leave();
      Shape(*rb, b);
      b.kinematic = !rb->isKinematic;  // forces the first retype
      b.Enter();
    }
    if (b.kinematic != rb->isKinematic || !b.shaped) Retype(*rb, b, world.getGravity());
    btRigidBody& body = *b.body;
    body.setGravity(rb->useGravity && !rb->isKinematic ? world.getGravity() : btVector3(0, 0, 0));
    body.setDamping(rb->drag, rb->angularDrag);
    // With its colliders switched off a body still falls, but through everything else.
    bool solid = false;
    for (Collider3D* c : rb->object().GetAll<Collider3D>()) solid = solid || c->enabled();
    int flags = body.getCollisionFlags();
    body.setCollisionFlags(solid ? flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE
                                 : flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    glm::vec3 at = rb->transform().position();
    glm::quat turn = rb->transform().rotation();
    if (rb->isKinematic || at != b.writtenAt || turn != b.writtenTurn) {
      body.setWorldTransform(btTransform(ToBt(turn), ToBt(at)));
      body.setInterpolationWorldTransform(body.getWorldTransform());
    }
    if (rb->velocitySet_ && !rb->isKinematic) {
      body.setLinearVelocity(ToBt(rb->pendingVelocity_));
      rb->velocitySet_ = false;
    }
    if (rb->pendingForce_ != glm::vec3(0)) {
      if (!rb->isKinematic) body.applyCentralForce(ToBt(rb->pendingForce_));
      rb->pendingForce_ = glm::vec3(0);
    }
    if (!rb->isKinematic) body.activate(true);
  }
  world.stepSimulation(btScalar(dt), 0);  // one step of exactly dt: the engine keeps the time
  for (Rigidbody3D* rb : bodies) {
    Body& b = *rb->body_;
    if (!b.kinematic) {
      const btTransform& t = b.body->getWorldTransform();
      rb->transform().SetPosition(ToGlm(t.getOrigin()));
      rb->transform().SetRotation(ToGlm(t.getRotation()));
    }
    b.writtenAt = rb->transform().position();
    b.writtenTurn = rb->transform().rotation();
  }
}

}  // namespace sg
