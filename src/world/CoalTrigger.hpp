#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class TrainController;

// On every lump of coal: dropped onto the level's train (or lying on the rails
// in its way) it goes into the firebox, 50 fuel up to a full 100, and is gone.
// A lump that still hangs on the hook is tagged "TempTag" and does nothing.
class CoalTrigger : public Component {
 public:
  static constexpr int kFuelPerLump = 50;
  static constexpr int kFullLoad = 100;
  static constexpr float kBurnDelay = 0.2f;  // seconds the lump is still seen going in

  Ref<TrainController> trainController;
  bool toUse = true;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override { Feed(other); }
  void OnTriggerStay2D(Collider2D& other) override { Feed(other); }

 private:
  void Feed(Collider2D& other);
};

}  // namespace hh
