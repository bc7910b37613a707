/*
 * Turns a pointer position into a value and the value into anchors for the fill and the handle.
 * Pointer input goes through SetFromPointer, SetNormalizedValue and SetValue to Assign, which
 * constrains the value, stores it and updates the visuals; SetValue alone then notifies.
 */
#include "Slider.hpp"

#include <cmath>

#include "platform/core/Mathf.hpp"

namespace hh {

void Slider::Awake() { RectTransform::Of(gameObject()); }

void Slider::Start() {
  // The fields may have been set since construction, so the value is fitted to them here, without
  // notifying.
  value_ = Constrain(value_);
  UpdateVisuals();
}

float Slider::Constrain(float v) const {
  // Ordering the limits lets minValue be larger than maxValue.
  float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

bool Slider::Assign(float v) {
  v = Constrain(v);
  // Compared after constraining, so dragging on past the end sends nothing more.
  if (v == value_) return false;
  value_ = v;
  UpdateVisuals();
  return true;
}

void Slider::SetValue(float v) {
  if (Assign(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { Assign(v); }

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  // A range of no length gives 0 instead of dividing by zero.
  return span == 0.0f ? 0.0f : Mathf::Clamp01((value_ - minValue) / span);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t))); }

void Slider::SetFromPointer(Vec2 canvasPoint) {
  if (!interactable) return;
  const RectTransform& self = RectTransform::Of(gameObject());
  Vec2 local;
  if (!self.CanvasToLocal(canvasPoint, local)) return;
  const Rect r = self.rect();
  float t = Vertical() ? (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f)
                       : (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f);
  t = Mathf::Clamp01(t);
  // With RightToLeft, a press a quarter of the way from the left gives 0.75.
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = Vertical() ? 1 : 0;
  // Writes only the coordinate along the slider; the anchors across it keep their layout.
  auto set = [axis](Vec2& v, float x) { (axis ? v.y : v.x) = x; };
  if (fillRect) {
    set(fillRect->anchorMin, Reversed() ? 1.0f - t : 0.0f);
    set(fillRect->anchorMax, Reversed() ? 1.0f : t);
  }
  if (handleRect) {
    const float at = Reversed() ? 1.0f - t : t;
    set(handleRect->anchorMin, at);
    set(handleRect->anchorMax, at);
  }
}

}  // namespace hh
