/*
 * A press starts a coroutine that moves the strip with the pointer each frame and stores its
 * offset from the press in a ring of samples. When the pointer lifts, that coroutine starts a
 * second one, which works out a speed from the ring and lets the strip glide to rest. A new press
 * stops both, so an old glide never pulls against the finger.
 */
#include "ScrollPanel.hpp"

#include <algorithm>
#include <numeric>

#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenMetrics.hpp"

namespace hh {

const MethodTable* ScrollPanel::Methods() const {
  // The names must match kDragging and kSmoothStop, by which the coroutines are started and
  // stopped.
  static const MethodTable table = MethodTable("ScrollPanel")
                                       .Coroutine("PanelDragging", &ScrollPanel::PanelDragging)
                                       .Coroutine("SmoothPanelStop", &ScrollPanel::SmoothPanelStop);
  return &table;
}

void ScrollPanel::Start() {
  // A strip narrower than the screen has nowhere to go.
  maxX = std::max(0.0f, content->sizeDelta.x - ScreenMetrics::Current().canvasSize().x);
  MoveTo(Clamp(content->anchoredPosition.x));
}

float ScrollPanel::Clamp(float x) const { return std::clamp(x, -maxX, 0.0f); }

void ScrollPanel::MoveTo(float x) { content->anchoredPosition = {x, 0.0f}; }

void ScrollPanel::OnPointerDown(const PointerEvent& e) {
  StopCoroutine(kSmoothStop);
  StopCoroutine(kDragging);
  pointerId_ = e.pointerId;
  startTouchX = e.position.x;
  startPanelX = content->anchoredPosition.x;
  currentXIndex = 0;
  lastX.fill(0.0f);
  StartCoroutine(kDragging);
}

// The pressing pointer's position in canvas units: its share of the screen's
// width times the canvas width.
float ScrollPanel::PointerX(bool& released) const {
  const ScreenMetrics screen = ScreenMetrics::Current();
  // A pointer that is no longer listed, or no input at all, counts as released, so a drag cannot
  // outlive its finger.
  released = true;
  float x = startTouchX;
  if (Input* input = Input::Find()) {
    for (const Pointer& p : input->pointers()) {
      if (p.id != pointerId_) continue;
      released = !p.down || p.releasedThisFrame;
      x = p.position.x / screen.width * screen.canvasSize().x;
    }
  }
  return x;
}

Routine ScrollPanel::PanelDragging() {
  for (;;) {
    bool released = false;
    const float pointerX = PointerX(released);
    if (released) {
      StartCoroutine(kSmoothStop);
      co_return;
    }
    const float x = Clamp(startPanelX + pointerX - startTouchX);
    MoveTo(x);
    lastX[currentXIndex] = x - startPanelX;
    currentXIndex = (currentXIndex + 1) % kSlots;
    co_await NextFrame{};
  }
}

Routine ScrollPanel::SmoothPanelStop() {
  if (scrolledButton) {
    scrolledButton->SetEnabled(true);
    scrolledButton = nullptr;
  }
  // currentXIndex is the next slot to write, so the newest sample lies one back, and 0 wraps to 9.
  currentXIndex = currentXIndex - 1 < 0 ? kSlots - 1 : currentXIndex - 1;
  // The slots not written during a short drag still hold zeros and count in the average.
  const float average = std::accumulate(lastX.begin(), lastX.end(), 0.0f) / kSlots;
  // Negative after a move to the right: offsets 0, 10 .. 90 average 45, so d = 45 - 90 = -45.
  const float d = average - lastX[currentXIndex];
  float s = kSlideTime;
  do {
    float x = content->anchoredPosition.x;
    // This comes to a step of -s * s * d / 5: with d = -45 the strip moves 9 units at s = 1 but
    // 2.25 at s = 0.5, so the glide fades out.
    x = x + ((x - s * d) - x) * (s / kSlideDivisor);
    MoveTo(Clamp(x));
    s -= Time::deltaTime();
    co_await NextFrame{};
  } while (s > kSlideEnd);
}

}  // namespace hh
