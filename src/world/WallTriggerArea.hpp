#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class WallManager;

// The air around a wall: a ram that swings out of it may knock again.
class WallTriggerArea : public Component {
 public:
  Ref<WallManager> wallManager;  // template

  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace hh
