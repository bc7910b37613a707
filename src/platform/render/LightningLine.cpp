#include "platform/render/LightningLine.hpp"

#include <algorithm>

#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/ShapeBatch.hpp"

namespace hh {

namespace {
// The thinnest line that still reads as a line on screen, in pixels.
constexpr float kMinPixelWidth = 1.0f;
}

void LightningLine::Reroll() {
  kinks_.fill(0.0f);
  const int n = std::clamp(segments, 1, kMaxSegments);
  // Both ends stay put: the bolt always joins its two points.
  for (int i = 1; i < n; ++i) kinks_[static_cast<size_t>(i)] = Random::Range(-1.0f, 1.0f);
  framesSinceReroll_ = 0;
}

void LightningLine::Update() {
  if (++framesSinceReroll_ >= std::max(framesPerJitter, 1)) Reroll();
}

int LightningLine::Points(std::array<Vec2, kMaxSegments + 1>& out) const {
  const int n = std::clamp(segments, 1, kMaxSegments);
  const Vec2 from = transform().position();
  const Vec2 to = endObject ? endObject->transform().position() : endPoint;
  const Vec2 along = to - from;
  const Vec2 side = Vec2{-along.y, along.x}.Normalized();
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    out[static_cast<size_t>(i)] = from + along * t + side * (kinks_[static_cast<size_t>(i)] * jitter);
  }
  return n + 1;
}

bool LightningLine::Draw(DrawContext& context) {
  std::array<Vec2, kMaxSegments + 1> points;
  const int count = Points(points);
  const Vec2 from = points[0], to = points[static_cast<size_t>(count - 1)];
  const float reach = (to - from).Length() * 0.5f + jitter + glowWidth;
  if (!context.view.Overlaps((from + to) * 0.5f, reach)) return false;
  for (int i = 0; i < count; ++i) points[static_cast<size_t>(i)] = context.view.WorldToScreen(points[static_cast<size_t>(i)]);

  const float ppu = context.view.pixelsPerUnit;
  ShapeBatch batch(*context.vertices, *context.indices);
  // The glow goes first so the core lies on top of it in the same call.
  if (glowWidth > 0.0f && glowColor.a > 0.0f)
    batch.ThickLine(points.data(), count, std::max(glowWidth * ppu, kMinPixelWidth), DrawContext::ToSdl(glowColor));
  batch.ThickLine(points.data(), count, std::max(width * ppu, kMinPixelWidth), DrawContext::ToSdl(color));
  context.Flush();
  batch.Draw(context.renderer, nullptr);
  return true;
}

}  // namespace hh
