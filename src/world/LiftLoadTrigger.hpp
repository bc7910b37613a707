#pragma once
#include "TouchList.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class Animator;
class BoxCollider2D;

// The platform of a lift with one position up. A load set down on it raises
// the lift, which switches the lose area below it off; taking the load away
// lowers it again. After every movement the lift is locked for two seconds: a
// change of load during the lock is remembered and carried out when it ends.
// The movement itself is the animators' business: this only sets "liftUp".
class LiftLoadTrigger : public Component {
 public:
  // With spikes: a second lose area that the first movement arms for good.
  static constexpr int kWithSpikes = 1;
  static constexpr float kLockSeconds = 2.0f;
  static constexpr const char* kLoadTag = "Load";
  static constexpr const char* kUpParameter = "liftUp";

  int type = 0;  // template
  bool used = false;
  bool up = false;
  Ref<Animator> liftUp;             // template
  Ref<Animator> liftRight;          // template
  Ref<Animator> liftLeft;           // template
  Ref<Animator> liftBase;           // template
  Ref<BoxCollider2D> loseTrigger;   // template; on while the lift is down
  Ref<BoxCollider2D> loseTrigger2;  // template, kWithSpikes only
  Ref<Animator> spikes;             // template, kWithSpikes only
  bool pom = false;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  void InvokedBool();

 private:
  void LoadEntered();
  void LoadLeft();
  void Move(bool raise);

  Animator* own_ = nullptr;
  // The lift answers to loads, not to their shapes: it stays up while any load
  // is on it (a second load on the platform does not let the first one's
  // departure bring the lift down under it).
  TouchList loads_{kLoadTag};
};

}  // namespace hh
