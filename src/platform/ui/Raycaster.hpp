#pragma once
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

class Canvas;
class Graphic;
class GameObject;
class PointerHandler;
struct Affine2;
struct Rect;

// Finds what a point of the screen touches: the topmost raycast target, the
// highest canvas first and, within a canvas, the one drawn last (later
// siblings and children are on top).
class Raycaster {
 public:
  // canvasesTopFirst: highest sortingOrder first.
  static Graphic* Raycast(const std::vector<Canvas*>& canvasesTopFirst, Vec2 canvasPoint);
  // The nearest active and enabled pointer handler at or above the graphic,
  // up to its canvas; null when there is none (the press is still taken).
  static PointerHandler* HandlerFor(Graphic* hit);

 private:
  static Graphic* HitIn(GameObject& object, const Rect& parentRect, const Affine2& parentToCanvas, Vec2 point,
                        bool isRoot);
};

}  // namespace hh
