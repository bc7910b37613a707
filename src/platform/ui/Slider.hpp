#pragma once
#include "platform/core/Ref.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Signal.hpp"

namespace hh {

// A value between minValue and maxValue set by pressing and dragging along the
// element. The fill (its right edge) and the handle (its anchors) follow the
// value within their parents; both are optional.
class Slider : public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  // Sent with the new value, only when it really changes.
  Signal<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range and rounded when wholeNumbers.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Awake() override;
  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float Constrain(float v) const;
  // True when the value changed.
  bool Assign(float v);
  void SetFromPointer(Vec2 canvasPoint);
  void UpdateVisuals();
  bool Vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0.0f;
};

}  // namespace hh
