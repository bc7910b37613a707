#pragma once
#include <string>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// How a mesh is filled. Without a textureScale the texture is stretched over
// the mesh's own uv. With one, the texture repeats across the mesh: a local
// point p takes texture coordinate p / textureScale + textureOffset, so
// textureScale is the world size of one repeat and textureOffset slides the
// pattern in repeats (scrolling it moves the pattern, not the mesh).
struct Material {
  std::string texturePath;  // relative to data/art; empty for colour only
  Color color = Color::White();
  Vec2 textureOffset{};
  Vec2 textureScale{};  // zero: stretched, not repeated

  bool tiled() const { return textureScale.x > 0.0f && textureScale.y > 0.0f; }
};

}  // namespace hh
