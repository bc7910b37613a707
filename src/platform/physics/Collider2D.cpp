#include "Collider2D.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "PhysicsCallbacks.hpp"
#include "PhysicsWorld.hpp"
#include "Rigidbody2D.hpp"
#include "ShapeList.hpp"
#include "TransformSignature.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

namespace {

// Every solid shape weighs the same per area; the body scales the total to the
// mass it was given, so only the proportions matter.
constexpr float kSolidDensity = 1.0f;

Vec2 Rotate(Vec2 v, float degrees) {
  float r = degrees * Mathf::kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Box2D copies the shape into the fixture, so it can live on the stack here.
template <class Shape>
b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def, const ShapeList& shapes, const ShapeList::Shape& s) {
  Shape shape;
  shapes.Fill(s, shape);
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace

Collider2D::~Collider2D() {
  if (!world_) return;
  // Only reached with shapes when the runtime is torn down without the usual
  // OnDisable; nobody is left to be told.
  if (IsAttached()) {
    world_->callbacks_->muted = true;
    DestroyFixtures();
    if (rb_) rb_->RemoveCollider(*this);
    if (ownBody_) world_->DestroyBody(ownBody_);
    world_->callbacks_->muted = false;
    rb_ = nullptr;
    ownBody_ = nullptr;
  }
  world_->RemoveCollider(*this);
  world_->triggers().Forget(*this);
}

b2Body* Collider2D::body() const {
  if (rb_) return rb_->body();
  return ownBody_;
}

void Collider2D::OnEnable() {
  if (!world_) world_ = gameObject().runtime().GetModule<PhysicsWorld>();
  if (!world_) return;
  world_->AddCollider(*this);
  Attach();
}

void Collider2D::OnDisable() {
  if (!world_) return;
  Detach();
  world_->RemoveCollider(*this);
  world_->FlushExits();
}

void Collider2D::Attach() {
  // A body being destroyed already reads as dead, so the search passes it by.
  Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>();
  if (rb && rb->EnsureBody()) {
    rb_ = rb;
    rb->AddCollider(*this);
  } else {
    ownBody_ = world_->CreateStaticBody(transform().position(), transform().angle());
  }
  CreateFixtures();
  RememberTransform();
  if (rb_) {
    rb_->RefreshMass();
    rb_->body()->SetAwake(true);
  } else {
    world_->WakeBodiesTouching(ownBody_);
  }
}

void Collider2D::Detach() {
  DestroyFixtures();
  if (rb_) {
    rb_->RemoveCollider(*this);
    rb_->RefreshMass();
    rb_ = nullptr;
  }
  if (ownBody_) {
    world_->DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
}

void Collider2D::Reattach() {
  Detach();
  if (IsAlive() && isActiveAndEnabled()) Attach();
  world_->FlushExits();
}

void Collider2D::PrepareShapes(ShapeList& shapes) const {
  const Transform& own = transform();
  const Transform& frame = rb_ ? rb_->transform() : own;
  Vec2 bodyPosition = frame.position();
  float bodyAngle = frame.angle();
  Vec2 o = own.TransformPoint(offset_);
  Vec2 x = own.TransformPoint(offset_ + Vec2{1.0f, 0.0f});
  Vec2 y = own.TransformPoint(offset_ + Vec2{0.0f, 1.0f});
  shapes.Begin(Rotate(o - bodyPosition, -bodyAngle), Rotate(x - o, -bodyAngle), Rotate(y - o, -bodyAngle));
  BuildShapes(shapes);
}

void Collider2D::CreateFixtures() {
  b2Body* b = body();
  ShapeList& shapes = world_->shapeScratch();
  PrepareShapes(shapes);
  b2FixtureDef def;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  // Triggers neither weigh nor shift the centre of mass: a hook sensor hanging
  // below a helicopter must not change how it flies.
  def.density = isTrigger_ ? 0.0f : kSolidDensity;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  for (const ShapeList::Shape& s : shapes.shapes()) {
    switch (s.kind) {
      case ShapeList::Kind::Circle: fixtures_.push_back(MakeFixture<b2CircleShape>(*b, def, shapes, s)); break;
      case ShapeList::Kind::Polygon: fixtures_.push_back(MakeFixture<b2PolygonShape>(*b, def, shapes, s)); break;
      case ShapeList::Kind::Chain: fixtures_.push_back(MakeFixture<b2ChainShape>(*b, def, shapes, s)); break;
    }
  }
  builtScale_ = transform().lossyScale();
}

void Collider2D::DestroyFixtures() {
  b2Body* b = body();
  if (b)
    for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::RebuildShapes() {
  b2Body* b = body();
  if (!b) return;
  ShapeList& shapes = world_->shapeScratch();
  PrepareShapes(shapes);
  // Rewriting the shapes keeps their contacts, so a trigger that grows or a
  // hook that is lowered on its rope does not leave and re-enter what it overlaps.
  bool inPlace = shapes.shapes().size() == fixtures_.size();
  for (size_t i = 0; inPlace && i < fixtures_.size(); ++i)
    inPlace = shapes.Update(shapes.shapes()[i], *fixtures_[i]->GetShape());
  if (inPlace) {
    b->SetTransform(b->GetPosition(), b->GetAngle());  // refreshes the broad-phase boxes
    builtScale_ = transform().lossyScale();
  } else {
    DestroyFixtures();
    CreateFixtures();
  }
  if (rb_) {
    rb_->RefreshMass();
    b->SetAwake(true);
  } else {
    world_->WakeBodiesTouching(b);
  }
  world_->FlushExits();
}

void Collider2D::RememberTransform() {
  transformSignature_ = TransformSignature::Of(transform(), rb_ ? &rb_->transform() : nullptr);
  lastParent_ = transform().parent();
  lastLayer_ = gameObject().layer;
}

void Collider2D::SyncFromTransform(std::vector<Collider2D*>& toReattach) {
  if (!IsAttached()) return;
  if (gameObject().layer != lastLayer_) {
    lastLayer_ = gameObject().layer;
    for (b2Fixture* f : fixtures_) f->Refilter();
  }
  if (rb_) {
    if (&rb_->transform() == &transform()) return;  // rides with the body's own pose
    uint64_t signature = TransformSignature::Of(transform(), &rb_->transform());
    if (signature == transformSignature_) return;
    transformSignature_ = signature;
    if (gameObject().GetComponentInParent<Rigidbody2D>() != rb_) toReattach.push_back(this);
    else RebuildShapes();
    return;
  }
  uint64_t signature = TransformSignature::Of(transform());
  if (signature == transformSignature_) return;
  transformSignature_ = signature;
  if (transform().parent() != lastParent_ || gameObject().GetComponentInParent<Rigidbody2D>()) {
    toReattach.push_back(this);
    return;
  }
  ownBody_->SetTransform({transform().position().x, transform().position().y},
                         transform().angle() * Mathf::kDeg2Rad);
  if (transform().lossyScale() != builtScale_) RebuildShapes();
  else world_->WakeBodiesTouching(ownBody_);
}

void Collider2D::ForgetBody() {
  rb_ = nullptr;
  fixtures_.clear();
}

void Collider2D::FixtureLost(b2Fixture* fixture) { std::erase(fixtures_, fixture); }

void Collider2D::ShapeChanged() { RebuildShapes(); }

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (!IsAttached()) return;
  // Made anew rather than flipped: a contact keeps the sensor state it was
  // born with in the trigger bookkeeping.
  DestroyFixtures();
  CreateFixtures();
  if (rb_) rb_->RefreshMass();
  world_->FlushExits();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  RebuildShapes();
}

void Collider2D::SetFriction(float friction) {
  friction_ = std::max(friction, 0.0f);
  for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
  ResetContactMaterials();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = std::max(bounciness, 0.0f);
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
  ResetContactMaterials();
}

// Contacts mix the two materials when they begin; existing ones must be told.
void Collider2D::ResetContactMaterials() {
  b2Body* b = body();
  if (!b) return;
  for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
    b2Contact* contact = e->contact;
    if (PhysicsCallbacks::ColliderOf(contact->GetFixtureA()) != this &&
        PhysicsCallbacks::ColliderOf(contact->GetFixtureB()) != this)
      continue;
    contact->ResetFriction();
    contact->ResetRestitution();
  }
}

Bounds2D Collider2D::bounds() const {
  b2Body* b = body();
  Vec2 here = transform().position();
  if (!b || fixtures_.empty()) return {here, here};
  b2AABB box;
  box.lowerBound = box.upperBound = b2Vec2(here.x, here.y);
  bool first = true;
  for (b2Fixture* f : fixtures_) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB part;
      const b2Shape* shape = f->GetShape();
      shape->ComputeAABB(&part, b->GetTransform(), i);
      // Box2D pads polygons and chains with a thin skin that is not part of the shape.
      if (shape->GetType() != b2Shape::e_circle && shape->m_radius == b2_polygonRadius) {
        part.lowerBound += b2Vec2(b2_polygonRadius, b2_polygonRadius);
        part.upperBound -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
      }
      if (first) box = part;
      else box.Combine(part);
      first = false;
    }
  }
  return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return world_ && world_->triggers_.Overlapping(*this, other);
}

}  // namespace hh
