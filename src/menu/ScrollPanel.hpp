#pragma once
#include <array>

#include "platform/core/Ref.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace hh {

class Button;
class RectTransform;

// The level strip under a finger: a press grabs it, dragging moves it
// sideways, and on release it glides on for a moment with the speed of the
// last frames of the drag. Its position stays within -maxX..0.
class ScrollPanel : public PointerHandler {
 public:
  static constexpr int kSlots = 10;
  static constexpr const char* kDragging = "PanelDragging";
  static constexpr const char* kSmoothStop = "SmoothPanelStop";
  static constexpr float kSlideTime = 1.0f;
  static constexpr float kSlideEnd = 0.1f;
  static constexpr float kSlideDivisor = 5.0f;

  Ref<RectTransform> content;  // scene
  float startTouchX = 0.0f;
  float startPanelX = 0.0f;
  float maxX = 0.0f;
  int currentXIndex = 0;
  // Allocated once with the panel and cleared on each press.
  std::array<float, kSlots> lastX{};
  Ref<Button> scrolledButton;

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;
  const MethodTable* Methods() const override;

  Routine PanelDragging();
  Routine SmoothPanelStop();

  // The strip's position kept within -maxX..0.
  float Clamp(float x) const;

 private:
  float PointerX(bool& released) const;
  void MoveTo(float x);

  int pointerId_ = 0;
};

}  // namespace hh
