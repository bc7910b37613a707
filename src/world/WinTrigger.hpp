#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// The goal: the level's vehicle entering it wins the level.
class WinTrigger : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hh
