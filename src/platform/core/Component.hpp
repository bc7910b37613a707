#pragma once
#include <string>
#include <string_view>

#include "MethodTable.hpp"
#include "Object.hpp"
#include "Routine.hpp"

namespace hh {

class Collider2D;
class GameObject;
class Transform;

// Behaviour attached to a game object. The runtime calls, in this order:
// Awake when the object is made (or first activated), OnEnable, Start before
// the first FixedUpdate or Update, then FixedUpdate every physics step and
// Update/LateUpdate every frame while the object is active and the component enabled.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle, overridden by behaviours.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  // Timed calls by name, in game time. A delay of 0 runs on the next frame.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Routines by name. A started routine runs at once up to its first wait.
  void StartCoroutine(std::string_view name);
  // Starts a routine made by the caller (one with arguments) under a name,
  // so that StopCoroutine(name) reaches it too.
  void StartCoroutine(std::string_view name, Routine routine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // The class's names for Invoke and StartCoroutine(name).
  virtual const MethodTable* Methods() const { return nullptr; }

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyQueued_ = false;
};

}  // namespace hh

#include "GameObject.hpp"

namespace hh {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace hh
