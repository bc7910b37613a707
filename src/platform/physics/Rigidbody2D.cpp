#include "Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "Collider2D.hpp"
#include "PhysicsWorld.hpp"
#include "TransformSignature.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

namespace {

constexpr float kMinMass = 1e-4f;
// A kinematic body that code moves further than this in one step is
// teleported: sweeping it there would fling everything on the way.
constexpr float kMaxKinematicSweep = 2.0f;
// Inertia per unit of mass when the shapes give none (no solid collider), so
// that torques and joints still turn the body.
constexpr float kFallbackInertiaPerMass = 0.125f;
// Keeps Box2D's "inertia about the centre must stay positive" assert clear of
// rounding when the centre of mass lies far from the body origin.
constexpr float kMinInertiaPerMass = 1e-4f;
constexpr float kMinRelativeInertia = 1e-4f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// The angle nearest to `currentRad` that shows `degrees`, so a body that has
// spun many turns does not unwind when code sets its rotation.
float ContinuousAngle(float currentRad, float degrees) {
  return currentRad + Mathf::DeltaAngle(currentRad * Mathf::kRad2Deg, degrees) * Mathf::kDeg2Rad;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (!body_ || !world_) return;
  for (Collider2D* c : colliders_) c->ForgetBody();
  colliders_.clear();
  world_->RemoveBody(*this);
  world_->DestroyBodyQuietly(body_);
  body_ = nullptr;
}

void Rigidbody2D::Awake() { EnsureBody(); }

void Rigidbody2D::OnEnable() {
  if (!EnsureBody()) return;
  ApplyActivity();
  ClaimColliders();
}

void Rigidbody2D::OnDisable() {
  if (body_) ApplyActivity();
}

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  // Colliders that live on (only this component is going) move to the next
  // body up or get a static body of their own.
  std::vector<Collider2D*> orphans;
  orphans.swap(colliders_);
  for (Collider2D* c : orphans) {
    c->Detach();
    if (c->IsAlive() && c->isActiveAndEnabled()) c->Attach();
  }
  world_->RemoveBody(*this);
  world_->DestroyBody(body_);
  body_ = nullptr;
  world_->FlushExits();
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  if (!world_) world_ = gameObject().runtime().GetModule<PhysicsWorld>();
  if (!world_) return nullptr;
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = ToB2(transform().position());
  def.angle = transform().angle() * Mathf::kDeg2Rad;
  def.linearVelocity = ToB2(initialVelocity_);
  def.angularVelocity = initialAngularVelocity_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.enabled = IsAlive() && isActiveAndEnabled() && simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->box2d().CreateBody(&def);
  world_->AddBody(*this);
  builtScale_ = transform().lossyScale();
  RememberTransform();
  RefreshMass();
  return body_;
}

void Rigidbody2D::ApplyActivity() {
  bool wanted = IsAlive() && isActiveAndEnabled() && simulated_;
  if (body_->IsEnabled() == wanted) return;
  if (wanted) TeleportToTransform();  // it may have been moved while out of the simulation
  body_->SetEnabled(wanted);
  if (!wanted) world_->FlushExits();
}

void Rigidbody2D::AddCollider(Collider2D& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Rigidbody2D::RemoveCollider(Collider2D& c) { std::erase(colliders_, &c); }

void Rigidbody2D::ClaimColliders() { ClaimColliders(gameObject()); }

void Rigidbody2D::ClaimColliders(GameObject& object) {
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* c = dynamic_cast<Collider2D*>(components[i].get());
    if (c && c->IsAlive() && c->IsAttached() && c->attachedRigidbody() != this) c->Reattach();
  }
  for (Transform* child : object.transform().children()) {
    GameObject& g = child->gameObject();
    if (!g.GetComponent<Rigidbody2D>()) ClaimColliders(g);
  }
}

void Rigidbody2D::RefreshMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Solid shapes carry a unit density, so their mass data gives the centre
  // and the spread; the total is then scaled to the mass that was set.
  float shapeMass = 0.0f;
  float shapeInertia = 0.0f;
  b2Vec2 center(0.0f, 0.0f);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() <= 0.0f) continue;
    b2MassData md;
    f->GetMassData(&md);
    shapeMass += md.mass;
    center += md.mass * md.center;
    shapeInertia += md.I;
  }
  b2MassData data;
  data.mass = mass_;
  float centralInertia = mass_ * kFallbackInertiaPerMass;
  if (shapeMass > 0.0f) {
    center *= 1.0f / shapeMass;
    centralInertia = (shapeInertia - shapeMass * b2Dot(center, center)) * (mass_ / shapeMass);
  } else {
    center.SetZero();
  }
  float offsetInertia = mass_ * b2Dot(center, center);
  centralInertia = std::max({centralInertia, mass_ * kMinInertiaPerMass, offsetInertia * kMinRelativeInertia});
  data.center = center;
  data.I = centralInertia + offsetInertia;
  body_->SetMassData(&data);
}

void Rigidbody2D::RefreshNesting() {
  Transform* parent = transform().parent();
  nested_ = parent && parent->gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
}

void Rigidbody2D::RememberTransform() {
  transformSignature_ = TransformSignature::Of(transform());
  lastParent_ = transform().parent();
  writtenPosition_ = FromB2(body_->GetPosition());
  writtenAngle_ = body_->GetAngle();
}

void Rigidbody2D::TeleportToTransform() {
  body_->SetTransform(ToB2(transform().position()), ContinuousAngle(body_->GetAngle(), transform().angle()));
  RememberTransform();
}

void Rigidbody2D::BeginStep(float dt) {
  if (!body_->IsEnabled()) return;
  uint64_t signature = TransformSignature::Of(transform());
  if (signature != transformSignature_) {
    transformSignature_ = signature;
    if (transform().parent() != lastParent_) {
      lastParent_ = transform().parent();
      world_->MarkBodyOrderDirty();
    }
    Vec2 scale = transform().lossyScale();
    if (scale != builtScale_) {
      builtScale_ = scale;
      for (Collider2D* c : colliders_) c->RebuildShapes();
    }
    Vec2 target = transform().position();
    bool sweep = type_ == BodyType::Kinematic &&
                 Vec2::Distance(target, FromB2(body_->GetPosition())) <= kMaxKinematicSweep;
    if (sweep && !moveLinear_ && !moveAngular_) {
      moveLinear_ = moveAngular_ = true;
      moveTarget_ = target;
      moveTargetAngle_ = transform().angle();
    } else if (!sweep) {
      TeleportToTransform();
      if (type_ == BodyType::Static) world_->WakeBodiesTouching(body_);
      else body_->SetAwake(true);
    }
  }
  if (!moveLinear_ && !moveAngular_) return;
  b2Vec2 v = body_->GetLinearVelocity();
  float w = body_->GetAngularVelocity();
  velocityBeforeMove_ = FromB2(v);
  angularBeforeMove_ = w;
  velocityOfMove_ = moveLinear_ ? (moveTarget_ - FromB2(body_->GetPosition())) / dt : FromB2(v);
  float angle = body_->GetAngle();
  angularOfMove_ = moveAngular_ ? (ContinuousAngle(angle, moveTargetAngle_) - angle) / dt : w;
  body_->SetLinearVelocity(ToB2(velocityOfMove_));
  body_->SetAngularVelocity(angularOfMove_);
  body_->SetAwake(true);
  moving_ = true;
}

void Rigidbody2D::EndStep() {
  if (moving_) {
    // Keep what the step added (gravity, contacts) on top of the velocity the
    // body had before the move.
    body_->SetLinearVelocity(ToB2(velocityBeforeMove_ + (FromB2(body_->GetLinearVelocity()) - velocityOfMove_)));
    body_->SetAngularVelocity(angularBeforeMove_ + (body_->GetAngularVelocity() - angularOfMove_));
    if (type_ == BodyType::Kinematic) {
      // Land exactly where asked, free of integration rounding.
      b2Vec2 p = moveLinear_ ? ToB2(moveTarget_) : body_->GetPosition();
      float a = moveAngular_ ? ContinuousAngle(body_->GetAngle(), moveTargetAngle_) : body_->GetAngle();
      body_->SetTransform(p, a);
    }
    moving_ = false;
  }
  moveLinear_ = moveAngular_ = false;
  if (type_ == BodyType::Static || !body_->IsEnabled()) return;
  Vec2 p = FromB2(body_->GetPosition());
  float a = body_->GetAngle();
  // A body below another body moved with its parent's write and must be put back.
  if (!nested_ && p == writtenPosition_ && a == writtenAngle_) return;
  transform().SetPosition(p);
  transform().SetAngle(Mathf::DeltaAngle(0.0f, a * Mathf::kRad2Deg));
  writtenPosition_ = p;
  writtenAngle_ = a;
  transformSignature_ = TransformSignature::Of(transform());
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  RefreshMass();
  world_->FlushExits();  // Box2D rebuilds the contacts of a body that changes type
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = std::max(mass, kMinMass);
  RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (!body_) return;
  body_->SetGravityScale(scale);
  body_->SetAwake(true);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  RefreshMass();  // Box2D recomputes the mass from densities here
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated_ = value;
  if (body_) ApplyActivity();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : initialVelocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity(ToB2(v));
  else initialVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : initialAngularVelocity_) * Mathf::kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  float w = degreesPerSecond * Mathf::kDeg2Rad;
  if (body_) body_->SetAngularVelocity(w);
  else initialAngularVelocity_ = w;
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Mathf::kRad2Deg : transform().angle(); }

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? FromB2(body_->GetWorldCenter()) : transform().position();
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

void Rigidbody2D::MovePosition(Vec2 target) {
  if (!body_) {
    transform().SetPosition(target);
    return;
  }
  moveLinear_ = true;
  moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!body_) {
    transform().SetAngle(degrees);
    return;
  }
  moveAngular_ = true;
  moveTargetAngle_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!body_ || !body_->IsEnabled()) return;
  // Box2D keeps applied forces until the end of its next step.
  if (mode == ForceMode::Force) body_->ApplyForceToCenter(ToB2(force), true);
  else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (!body_ || !body_->IsEnabled()) return;
  if (mode == ForceMode::Force) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  else body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (!body_ || !body_->IsEnabled()) return;
  if (mode == ForceMode::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace hh
