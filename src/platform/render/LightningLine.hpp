#pragma once
#include <array>

#include "platform/core/Color.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Renderer.hpp"

namespace hh {

// A crackling bolt from the object's position to endPoint (world): a jagged
// bright core over a wider, faint glow. The kinks are drawn again every few
// frames from the game's random source, so a seeded run repeats them.
class LightningLine : public Renderer {
 public:
  static constexpr int kMaxSegments = 32;

  Vec2 endPoint{};
  // When set, endPoint follows this object every frame.
  Ref<GameObject> endObject;
  float width = 0.06f;      // core, world units
  float glowWidth = 0.3f;   // glow, world units
  Color color = Color::Hex(0xf2f8ff);
  Color glowColor = Color::Hex(0x7fb2ff, 0.35f);
  int segments = 10;
  float jitter = 0.2f;      // largest sideways kink, world units
  int framesPerJitter = 3;

  // Picks new kinks now.
  void Reroll();
  // The bolt's corners in world space this frame; count is segments + 1.
  int Points(std::array<Vec2, kMaxSegments + 1>& out) const;

  void Awake() override { Reroll(); }
  void Update() override;
  bool Draw(DrawContext& context) override;

 private:
  std::array<float, kMaxSegments + 1> kinks_{};
  int framesSinceReroll_ = 0;
};

}  // namespace hh
