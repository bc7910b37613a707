#pragma once
// Engine layer only (included by the renderers' sources): carries SDL types.
#include <vector>

#include <SDL.h>

#include "platform/core/Vec2.hpp"

namespace hh {

// Appends flat shapes in screen pixels to an indexed triangle list, so that a
// renderer draws all of its shapes with one SDL_RenderGeometry call.
class ShapeBatch {
 public:
  static constexpr int kDiscSegments = 12;

  ShapeBatch(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) : vertices_(vertices), indices_(indices) {
    vertices_.clear();
    indices_.clear();
  }

  void Disc(Vec2 centre, float radius, SDL_Color color);
  // A textured rectangle turned by angle radians about its centre.
  void Quad(Vec2 centre, Vec2 halfSize, float angle, SDL_Color color);
  // A polyline of the given width with mitred joints (clamped at sharp turns).
  void ThickLine(const Vec2* points, int count, float width, SDL_Color color);
  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
  bool empty() const { return indices_.empty(); }

 private:
  int Add(Vec2 p, SDL_Color color, Vec2 uv = {});

  std::vector<SDL_Vertex>& vertices_;
  std::vector<int>& indices_;
};

}  // namespace hh
