#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class Collider2D;
class LoseTrigger;

// A part that shows whether a collider is on: a barrier that slides up out of
// the way while its lose area is held open, and stays up for good on an area
// that the layout made harmless; a trapdoor that slides aside once its floor
// has gone. Only the picture moves; the collider is the game's business.
class GateBar : public Component {
 public:
  Ref<Collider2D> gate;          // template: the lose area's collider
  Ref<LoseTrigger> loseTrigger;  // template, may be empty: the same area's trigger
  Vec2 raise{0.0f, 3.0f};        // template: from the lowered place, local
  float speed = 4.0f;            // template: units a second

  void Start() override;
  void Update() override;

 private:
  Vec2 lowered_{};
  bool disarmed_ = false;
};

}  // namespace hh
