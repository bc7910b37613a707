#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Object.hpp"
#include "Transform.hpp"

namespace hh {

class Component;
class Runtime;

// An object in the scene: a transform in the hierarchy, a tag, a layer, an
// active flag and the components that give it behaviour. Made and destroyed
// only through the runtime (Runtime::CreateObject, Instantiate, Destroy).
class GameObject : public Object {
 public:
  GameObject(Runtime& runtime, std::string objectName);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Runtime& runtime() const { return runtime_; }

  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(*c)) return t;
    return nullptr;
  }
  // Depth first, this object first, children in order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  // Depth first, this object first, children in order; inactive ones included
  // by default so that the numbering of a template never shifts.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(*c)) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Survives scene loads (applies to the root of the object's hierarchy).
  bool keepAcrossScenes() const;

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;

  static bool ComponentAlive(const Component& c);
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  void RefreshActiveInHierarchy();
  void GetSubtree(std::vector<GameObject*>& out);

  Runtime& runtime_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAcrossScenes_ = false;
  bool destroyQueued_ = false;
};

}  // namespace hh
