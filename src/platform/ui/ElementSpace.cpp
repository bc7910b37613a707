/*
 * Works out one element's rect and its map to canvas units from its parent's space, and answers
 * questions about the result. The map gathers every step up to the root, so a collapsed ancestor
 * shows in its descendants too.
 */
#include "ElementSpace.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hh {

ElementSpace ElementSpace::Of(const GameObject& object, const Rect& parentRect, const Affine2& parentToCanvas,
                              bool isRoot) {
  if (isRoot) {
    if (const Canvas* c = object.GetComponent<Canvas>()) return {c->rect(), Affine2{}};
  }
  const RectTransform* rt = object.GetComponent<RectTransform>();
  if (!rt) return {parentRect, parentToCanvas};
  ElementSpace out;
  Affine2 toParent;
  rt->Place(parentRect, out.rect, toParent);
  // The element's own placement applies first, then the parent's map.
  out.toCanvas = parentToCanvas * toParent;
  return out;
}

bool ElementSpace::Degenerate() const {
  constexpr float kCollapsed = 1e-8f;
  // The determinant is the factor by which areas scale, negative when mirrored, hence fabs. A
  // uniform scale of 0.0001 sits at the limit.
  return std::fabs(toCanvas.Determinant()) < kCollapsed;
}

}  // namespace hh

namespace hh {

Rect ElementSpace::CanvasBounds() const {
  // All four corners are needed, as a rotation can make any of them the outermost.
  const Vec2 corners[] = {toCanvas.Apply(rect.min()), toCanvas.Apply({rect.xMax(), rect.yMin()}),
                          toCanvas.Apply(rect.max()), toCanvas.Apply({rect.xMin(), rect.yMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace hh
