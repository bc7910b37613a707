#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/ui/Affine2.hpp"
#include "platform/ui/Rect.hpp"

namespace hh {

class Canvas;

// Where an interface element sits in its parent's rect. The anchors are points
// of the parent rect (0..1 from its bottom left); when anchorMin and anchorMax
// differ on an axis the element stretches with the parent along it and
// sizeDelta is what it adds to the anchored span. anchoredPosition moves the
// pivot from its anchored reference point. The object's Transform adds a scale
// and a rotation about the pivot (its localPosition is not used: layout owns the
// position); children follow both.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  // The RectTransform of the object, added when it has none.
  static RectTransform& Of(GameObject& object);

  // Shorthands for building layouts in code.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  // Fills the parent, with a margin on every side (negative to overflow it).
  void Stretch(float margin = 0.0f);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rect in the element's own space: the pivot is the origin.
  Rect rect() const;
  // Bounding box in canvas units, scale and rotation of the hierarchy included.
  Rect WorldRect() const;
  // From the element's own space to canvas units.
  Affine2 LocalToCanvas() const;
  bool CanvasToLocal(Vec2 canvasPoint, Vec2& localOut) const;
  bool Contains(Vec2 canvasPoint) const;
  // A point in window pixels (y down) to the element's own space. False when the
  // element is scaled to nothing.
  bool ScreenPointToLocalPointInRectangle(Vec2 windowPixels, Vec2& localOut) const;

  // The canvas at the root of this element, or null when it is on none.
  Canvas* canvas() const;
  // The rect of the element above, in its own space: the canvas, or the
  // screen-sized canvas rect when there is no parent element.
  Rect ParentRect() const;

  // Given the parent's rect in the parent's own space, the element's rect in its
  // own space and the map from its space to the parent's. The one place the
  // anchor rules live: layout queries, drawing and hit tests all go through it.
  void Place(const Rect& parentRect, Rect& rectOut, Affine2& toParentOut) const;

  // A scale on top of the Transform's that controls use for press feedback, so
  // that it does not fight animations of localScale.
  void SetFeedbackScale(float s) { feedbackScale_ = s; }
  float feedbackScale() const { return feedbackScale_; }

 private:
  // The element's own rect and map to canvas, walking up to the canvas.
  void Resolve(Rect& rectOut, Affine2& toCanvasOut) const;
  const RectTransform* ParentElement() const;

  float feedbackScale_ = 1.0f;
};

}  // namespace hh
