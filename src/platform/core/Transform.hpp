#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Quaternion.hpp"
#include "Vec2.hpp"

namespace hh {

class GameObject;

// Position, rotation (degrees about the screen axis) and scale of an object
// relative to its parent, and the hierarchy itself. Every object has exactly one.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local pose.
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; Touch(); }
  float localAngle() const { return localAngle_; }
  void SetLocalAngle(float degrees) { localAngle_ = degrees; Touch(); }
  Quaternion localRotation() const { return Quaternion::Euler(localAngle_); }
  void SetLocalRotation(const Quaternion& q) { SetLocalAngle(q.AngleZ()); }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; Touch(); }

  // World pose, composed through the parents.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  float angle() const;
  void SetAngle(float worldDegrees);
  Quaternion rotation() const { return Quaternion::Euler(angle()); }
  void SetRotation(const Quaternion& q) { SetAngle(q.AngleZ()); }
  Vec2 lossyScale() const;
  void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;  // rotation only

  // Hierarchy. Children keep their order; order matters for hierarchy lookups.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  // Direct child by name, or a "a/b/c" path of names below this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Bumped on every change made by code, so that physics can tell a teleport
  // from the pose it wrote itself.
  uint32_t revision() const { return revision_; }

 private:
  friend class GameObject;
  friend class Runtime;
  void Touch() { ++revision_; }
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPosition_{};
  float localAngle_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  uint32_t revision_ = 0;
};

}  // namespace hh
