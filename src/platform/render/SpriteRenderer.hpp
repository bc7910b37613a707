#pragma once
#include "platform/core/Color.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

// A picture at its object's world pose: the sprite's pivot sits on the
// object's position, turned with it and stretched by its world scale (a
// negative scale mirrors it). The tint multiplies the picture, alpha included.
class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  bool Draw(DrawContext& context) override;
};

}  // namespace hh
