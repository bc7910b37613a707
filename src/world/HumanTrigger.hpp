#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// Marks a figure in the world; nothing reads it and it does nothing.
class HumanTrigger : public Component {
 public:
  ~HumanTrigger() override;
};

}  // namespace hh
