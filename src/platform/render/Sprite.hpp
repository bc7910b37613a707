#pragma once
#include <string>

#include "platform/core/Vec2.hpp"

namespace hh {

// A picture from data/art (SVG, or PNG where the picture is raster by nature)
// with the size it is meant to be drawn at, in world units for sprite renderers
// and canvas units for interface images. SVG art is rasterised at the size it is
// drawn and cached (TextureCache).
struct Sprite {
  std::string path;           // relative to data/art, e.g. "ui/button.svg"
  Vec2 size{1.0f, 1.0f};      // natural size in units
  Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom left
  bool operator==(const Sprite&) const = default;
  bool empty() const { return path.empty(); }
};

}  // namespace hh
