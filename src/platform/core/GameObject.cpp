#include "GameObject.hpp"

#include "Component.hpp"
#include "Runtime.hpp"

namespace hh {

GameObject::GameObject(Runtime& runtime, std::string objectName) : runtime_(runtime), transform_(*this) {
  name = std::move(objectName);
}

// Components go first, while the object and its transform are still whole.
GameObject::~GameObject() { components_.clear(); }

bool GameObject::ComponentAlive(const Component& c) { return c.IsAlive(); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  if (!IsAlive()) {
    // Added to an object already on its way out (from an OnDestroy): it goes
    // with the object and never runs.
    c.EndLife();
    components_.push_back(std::move(component));
    return;
  }
  components_.push_back(std::move(component));
  runtime_.RegisterComponent(c);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (IsAlive() && runtime_.buildDepth_ == 0) {
    // Index loops: a callback may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.IsAlive()) continue;
      if (now) {
        if (!c.awoken_) runtime_.AwakeComponent(c);
        else if (c.enabled_) runtime_.EnableComponent(c);
      } else {
        runtime_.DisableComponent(c);
        runtime_.scheduler_.StopRoutines(c);
      }
    }
  } else if (!now) {
    for (auto& c : components_) runtime_.scheduler_.StopRoutines(*c);
  }
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::GetSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (Transform* child : transform_.children()) child->gameObject().GetSubtree(out);
}

bool GameObject::keepAcrossScenes() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().keepAcrossScenes_;
}

}  // namespace hh
