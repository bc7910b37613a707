#pragma once
#include <string_view>

#include "TouchList.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class Animator;

// One of the two load spots of a lift that rises a level for each occupied
// spot. Both spots drive the same four animators: "liftUp1" (raised one level)
// and "liftUp2" (two levels) on the moving parts, "liftUp" on the base and on
// the spot's own animator, which so records whether this spot raised the lift.
// Locked for two seconds after each movement, with the change remembered.
class Lift2xLoadTrigger : public Component {
 public:
  static constexpr float kLockSeconds = 2.0f;
  static constexpr const char* kLoadTag = "Load";
  static constexpr const char* kUpParameter = "liftUp";
  static constexpr const char* kLevelOne = "liftUp1";
  static constexpr const char* kLevelTwo = "liftUp2";

  bool used = false;
  bool up = false;
  Ref<Animator> liftUp;     // template, shared with the other spot
  Ref<Animator> liftRight;  // template
  Ref<Animator> liftLeft;   // template
  Ref<Animator> liftBase;   // template
  bool pom = false;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  void InvokedBool();

 private:
  void LoadEntered();
  void LoadLeft();
  void Move(std::string_view level, bool value);
  bool Shared(std::string_view level) const;
  bool OwnUp() const;

  Animator* own_ = nullptr;
  TouchList loads_{kLoadTag};  // as on the single lift: loads, not shapes
};

}  // namespace hh
