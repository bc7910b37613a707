/*
 * Computes where elements lie by applying the anchor rules from the canvas downwards. Resolve
 * climbs through the parents, then calls Place at each level on the way back and multiplies the
 * maps together. The other queries build on that result, and nothing is cached here, so a changed
 * anchor or scale shows in the next call.
 */
#include "RectTransform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementSpace.hpp"
#include "platform/ui/ScreenMetrics.hpp"

namespace hh {

namespace {
Rect ScreenCanvasRect() {
  Vec2 size = ScreenMetrics::Current().canvasSize();
  return {0.0f, 0.0f, size.x, size.y};
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

void RectTransform::Stretch(float margin) {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  anchoredPosition = {};
  // The margin is taken from both ends: 10 gives a sizeDelta of -20, and the centred pivot leaves
  // 10 on each side.
  sizeDelta = {-2.0f * margin, -2.0f * margin};
  pivot = {0.5f, 0.5f};
}

// Inverts the size rule in Place. With a parent 400 wide, anchors at 0.25 and 0.75 and a wanted
// size of 300, sizeDelta becomes 300 - 200 = 100. The result holds for the parent's present size;
// a stretched element changes again when the parent does.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parentSize = ParentRect().size();
  if (axis == Axis::Horizontal) {
    sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  } else {
    sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
  }
}

void RectTransform::Place(const Rect& parentRect, Rect& rectOut, Affine2& toParentOut) const {
  Vec2 lo = parentRect.PointAt(anchorMin);
  Vec2 hi = parentRect.PointAt(anchorMax);
  Vec2 span = hi - lo;
  Vec2 size = span + sizeDelta;
  // The pivot also picks the reference point within the anchored span. For a parent from -100 to
  // 100, anchors 0 and 1, pivot 0.5 and sizeDelta -20, the pivot lands at 0 and the rect runs from
  // -90 to 90.
  Vec2 pivotInParent = lo + Vec2::Scale(span, pivot) + anchoredPosition;
  rectOut = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  const Transform& t = transform();
  toParentOut = Affine2::TRS(pivotInParent, t.localAngle(), t.localScale() * feedbackScale_);
}

// Looks at the direct parent only, so a parent object without a RectTransform ends the chain and
// the screen's rect is used instead.
const RectTransform* RectTransform::ParentElement() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Resolve(Rect& rectOut, Affine2& toCanvasOut) const {
  // The canvas ends the recursion: its own anchors and Transform are ignored.
  if (const Canvas* c = GetComponent<Canvas>()) {
    rectOut = c->rect();
    toCanvasOut = Affine2{};
    return;
  }
  Rect parentRect;
  Affine2 parentToCanvas;
  if (const RectTransform* parent = ParentElement()) {
    parent->Resolve(parentRect, parentToCanvas);
  } else {
    parentRect = ScreenCanvasRect();
  }
  Affine2 toParent;
  Place(parentRect, rectOut, toParent);
  // The element's own map applies first and the parent's after it, so the order of the factors
  // matters.
  toCanvasOut = parentToCanvas * toParent;
}

Rect RectTransform::ParentRect() const {
  if (const RectTransform* parent = ParentElement()) return parent->rect();
  return ScreenCanvasRect();
}

Rect RectTransform::rect() const {
  Rect r;
  Affine2 m;
  Resolve(r, m);
  return r;
}

Affine2 RectTransform::LocalToCanvas() const {
  Rect r;
  Affine2 m;
  Resolve(r, m);
  return m;
}

Rect RectTransform::WorldRect() const {
  ElementSpace space;
  Resolve(space.rect, space.toCanvas);
  return space.CanvasBounds();
}

// On false, localOut is left untouched.
bool RectTransform::CanvasToLocal(Vec2 canvasPoint, Vec2& localOut) const {
  Affine2 inverse;
  if (!LocalToCanvas().Inverse(inverse)) return false;
  localOut = inverse.Apply(canvasPoint);
  return true;
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
  Rect r;
  Affine2 m, inverse;
  Resolve(r, m);
  return m.Inverse(inverse) && r.Contains(inverse.Apply(canvasPoint));
}

bool RectTransform::ScreenPointToLocalPointInRectangle(Vec2 windowPixels, Vec2& localOut) const {
  return CanvasToLocal(ScreenMetrics::Current().PixelsToCanvas(windowPixels), localOut);
}

// The search starts at the object itself, so the nearest canvas wins when they are nested.
Canvas* RectTransform::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace hh
