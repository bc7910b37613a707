#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "Object.hpp"

namespace hh {

// A reference to a game object or component that reads as empty from the moment
// its target is destroyed: `if (pausePanel)` is false right after Destroy(pausePanel).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  explicit operator bool() const { return ptr_ != nullptr && life_ && life_->alive; }
  T* get() const { return *this ? ptr_ : nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  template <class U>
  friend class Ref;

  T& Deref() const {
    if (!*this) throw std::logic_error("use of a destroyed or unset object reference");
    return *ptr_;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace hh
