#pragma once
#include <memory>
#include <string>

namespace hh {

// Shared with every Ref to an object, so that a reference can tell that its
// target is gone even after the memory has been released.
struct LifeToken {
  bool alive = true;
};

// Base of game objects and components: a name and a life that ends the moment
// the object is destroyed, not when its memory is released at the end of the frame.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

  std::string name;

 protected:
  void EndLife() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

}  // namespace hh
