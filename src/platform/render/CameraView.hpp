#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

// How one camera maps the world onto the output: world units have y up, screen
// pixels have y down with the origin at the top left.
struct CameraView {
  Vec2 center{};
  float pixelsPerUnit = 1.0f;
  float width = 0.0f;   // output pixels
  float height = 0.0f;

  static CameraView Make(Vec2 center, float orthographicSize, float width, float height) {
    CameraView v;
    v.center = center;
    v.width = width;
    v.height = height;
    v.pixelsPerUnit = orthographicSize > 0.0f ? height / (2.0f * orthographicSize) : 1.0f;
    return v;
  }

  Vec2 WorldToScreen(Vec2 world) const {
    return {width * 0.5f + (world.x - center.x) * pixelsPerUnit, height * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    return {center.x + (screen.x - width * 0.5f) / pixelsPerUnit, center.y - (screen.y - height * 0.5f) / pixelsPerUnit};
  }
  Vec2 halfExtents() const { return {width * 0.5f / pixelsPerUnit, height * 0.5f / pixelsPerUnit}; }
  // Whether a world circle reaches into the visible rectangle.
  bool Overlaps(Vec2 c, float radius) const {
    Vec2 h = halfExtents();
    return c.x + radius >= center.x - h.x && c.x - radius <= center.x + h.x && c.y + radius >= center.y - h.y &&
           c.y - radius <= center.y + h.y;
  }
};

}  // namespace hh
