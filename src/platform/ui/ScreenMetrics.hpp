#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

// The window's size in pixels and what it makes of canvas units: the canvas is
// always 720 units high, so one unit is height / 720 pixels.
struct ScreenMetrics {
  static constexpr float kReferenceHeight = 720.0f;
  // Logic tests and runs without a window see a 16:9 screen at the reference size.
  static constexpr float kDefaultWidth = 1280.0f;
  static constexpr float kDefaultHeight = 720.0f;

  float width = kDefaultWidth;
  float height = kDefaultHeight;

  // The interface module's screen, or the default one when there is no module.
  static ScreenMetrics Current();

  float scaleFactor() const { return height / kReferenceHeight; }
  Vec2 canvasSize() const { return {kReferenceHeight * width / height, kReferenceHeight}; }
  Vec2 PixelsToCanvas(Vec2 px) const { return {px.x / scaleFactor(), (height - px.y) / scaleFactor()}; }
  Vec2 CanvasToPixels(Vec2 c) const { return {c.x * scaleFactor(), height - c.y * scaleFactor()}; }
};

}  // namespace hh
