/*
 * Connects a behaviour to its object and, through the object's runtime, to the scheduler that
 * holds its timed calls and routines. Everything here goes through owner_, which is null until
 * GameObject::Attach sets it, so none of it may be called from a component's constructor.
 */
#include "Component.hpp"

#include <stdexcept>

#include "GameObject.hpp"
#include "Runtime.hpp"

namespace hh {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::tag() const { return owner_->tag; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or on an inactive object only the flag changes; RefreshActiveInHierarchy reads it
  // when the object becomes active again.
  if (!awoken_ || !owner_->activeInHierarchy() || !IsAlive()) return;
  Runtime& rt = owner_->runtime();
  if (value) rt.EnableComponent(*this);
  else rt.DisableComponent(*this);
}

// Methods() returns null unless a class overrides it, so calls by name throw here with the
// object's name in the message.
static const MethodTable& TableOf(const Component& c) {
  const MethodTable* table = c.Methods();
  if (!table) throw std::logic_error(c.gameObject().name + ": component has no method table for calls by name");
  return *table;
}

void Component::Invoke(std::string_view method, float delay) {
  // Differs from InvokeRepeating only in passing a rate of 0.
  owner_->runtime().scheduler().Invoke(*this, method, TableOf(*this).FindCall(method), delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  owner_->runtime().scheduler().Invoke(*this, method, TableOf(*this).FindCall(method), delay, rate);
}

void Component::CancelInvoke(std::string_view method) { owner_->runtime().scheduler().CancelInvoke(*this, method); }

void Component::CancelInvoke() { owner_->runtime().scheduler().CancelInvokes(*this); }

bool Component::IsInvoking(std::string_view method) const {
  return owner_->runtime().scheduler().IsInvoking(*this, method);
}

void Component::StartCoroutine(std::string_view name) {
  Routine r = TableOf(*this).FindRoutine(name)(*this);
  owner_->runtime().scheduler().StartRoutine(*this, name, std::move(r));
}

// Needs no method table, since the caller has already made the routine.
void Component::StartCoroutine(std::string_view name, Routine routine) {
  owner_->runtime().scheduler().StartRoutine(*this, name, std::move(routine));
}

void Component::StopCoroutine(std::string_view name) { owner_->runtime().scheduler().StopRoutine(*this, name); }

void Component::StopAllCoroutines() { owner_->runtime().scheduler().StopRoutines(*this); }

}  // namespace hh
