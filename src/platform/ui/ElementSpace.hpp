#pragma once
#include "platform/ui/Affine2.hpp"
#include "platform/ui/Rect.hpp"

namespace hh {

class GameObject;

// An element's rect and its map to canvas units, worked out from its parent's
// while walking down a canvas. Objects without a RectTransform take their
// parent's space unchanged; the canvas root is the canvas rect itself.
struct ElementSpace {
  Rect rect;
  Affine2 toCanvas;

  static ElementSpace Of(const GameObject& object, const Rect& parentRect, const Affine2& parentToCanvas, bool isRoot);
  // The rect's bounding box in canvas units.
  Rect CanvasBounds() const;
  // Null-sized or collapsed elements show nothing and take no presses.
  bool Degenerate() const;
};

}  // namespace hh
