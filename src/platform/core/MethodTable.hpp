#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Routine.hpp"

namespace hh {

class Component;

// The names by which a component class's methods can be invoked after a delay
// or started as routines. Names are a contract between caller and callee, so an
// unknown name is a programming error and fails loudly.
class MethodTable {
 public:
  using Call = std::function<void(Component&)>;
  using RoutineFactory = std::function<Routine(Component&)>;

  explicit MethodTable(std::string className) : className_(std::move(className)) {}

  template <class T>
  MethodTable& Method(const std::string& name, void (T::*method)()) {
    calls_[name] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    return *this;
  }
  template <class T>
  MethodTable& Coroutine(const std::string& name, Routine (T::*method)()) {
    routines_[name] = [method](Component& c) { return (static_cast<T&>(c).*method)(); };
    return *this;
  }
  // A name bound to any code, for one method reached under many names.
  MethodTable& Method(const std::string& name, Call call) {
    calls_[name] = std::move(call);
    return *this;
  }
  // Lets a derived class keep the names of its base class.
  MethodTable& Inherit(const MethodTable& base) {
    calls_.insert(base.calls_.begin(), base.calls_.end());
    routines_.insert(base.routines_.begin(), base.routines_.end());
    return *this;
  }

  const Call& FindCall(std::string_view name) const {
    auto it = calls_.find(std::string(name));
    if (it == calls_.end()) throw std::logic_error(className_ + " has no method named \"" + std::string(name) + "\"");
    return it->second;
  }
  const RoutineFactory& FindRoutine(std::string_view name) const {
    auto it = routines_.find(std::string(name));
    if (it == routines_.end())
      throw std::logic_error(className_ + " has no routine named \"" + std::string(name) + "\"");
    return it->second;
  }
  const std::string& className() const { return className_; }

 private:
  std::string className_;
  std::unordered_map<std::string, Call> calls_;
  std::unordered_map<std::string, RoutineFactory> routines_;
};

}  // namespace hh
