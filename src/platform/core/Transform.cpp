/*
 * Works out world poses on demand by walking up the parent chain. Only local values are stored, so
 * moving a parent carries its descendants along without changing their revisions. World setters
 * convert to local values first, through the same chain. A child's parent pointer and its entry in
 * the parent's list form one link and change together.
 */
#include "Transform.hpp"

#include <algorithm>
#include <cmath>

#include "GameObject.hpp"

namespace hh {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
  float r = degrees * Mathf::kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scales, rotates, then translates: with scale 2, angle 90 and position (5, 0), local (1, 0)
// becomes (2, 0), (0, 2) and finally (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p = Rotate(Vec2::Scale(local, localScale_), localAngle_) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the outermost parent inwards, with the steps reversed. An axis scaled
// to 0 cannot be undone and yields 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localAngle_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f, localScale_.y != 0 ? p.y / localScale_.y : 0.0f};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return Rotate(local, angle()); }

Vec2 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Touch();
}

float Transform::angle() const { return parent_ ? parent_->angle() + localAngle_ : localAngle_; }

void Transform::SetAngle(float worldDegrees) {
  localAngle_ = parent_ ? worldDegrees - parent_->angle() : worldDegrees;
  Touch();
}

Vec2 Transform::lossyScale() const {
  return parent_ ? Vec2::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* t = newParent; t; t = t->parent_) {
    if (t == this) return;  // would make a cycle
  }
  // The world pose has to be read before relinking, because it is derived through the old parent.
  Vec2 worldPos = position();
  float worldAngle = angle();
  Vec2 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    // World scale 6 under a parent scale of 3 gives local 2.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
    SetPosition(worldPos);
    SetAngle(worldAngle);
  }
  Touch();
  owner_.OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

// The first living child with the name wins at each level, without backtracking. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->gameObject().IsAlive() && c->gameObject().name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace hh
