#pragma once
#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// A corner of an interface triangle: canvas units (y up) and texture
// coordinates with v = 0 at the bottom of the picture; the painter turns both
// into the renderer's conventions.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

}  // namespace hh
