#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// Keeps the element's children inside its rect: they are drawn clipped to it
// and presses outside it do not reach them (a scrolling strip's viewport). The
// clip is the rect's bounding box on screen.
class RectMask : public Component {
 public:
  void Awake() override;
};

}  // namespace hh
