#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/ui/Affine2.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/UiVertex.hpp"

namespace hh {

// The triangles of an image: built as axis-aligned quads in the element's own
// space (one for a simple picture, nine for a sliced frame), trimmed for a
// linear fill, then emitted in canvas units. A radial fill is emitted directly
// as a fan. The buffers are kept between uses, so that drawing does not allocate.
class ImageMesh {
 public:
  // Kept as edges rather than corner and size: neighbouring pieces then hold
  // the very same number for the edge they share (x + width need not give it
  // back exactly), so they meet on the same pixel line and share vertices.
  struct Quad {
    Vec2 min, max;      // the element's units
    Vec2 uvMin, uvMax;  // 0..1 of the picture, v up

    Rect position() const { return Rect::MinMax(min, max); }
    Rect uv() const { return Rect::MinMax(uvMin, uvMax); }
  };

  ImageMesh();

  void Clear();
  void AddQuad(const Rect& position, const Rect& uv);
  // Corners keep `border` canvas units (less when the rect is too small for two),
  // edges stretch along their length and the middle both ways. The picture's
  // border is the same canvas length measured on its natural size.
  void AddSliced(const Rect& rect, float border, Vec2 spriteSize);
  // Keeps what lies within `amount` (0..1) of `bounds` along one axis, counted
  // from its start (left, bottom) or its end.
  void ClipLinear(const Rect& bounds, bool vertical, bool fromEnd, float amount);
  void EmitQuads(const Affine2& toCanvas, Color color);
  // A pie of the rect covering `amount` of a turn, starting at originDegrees
  // (0 up, 90 right) and going clockwise or counter-clockwise.
  void EmitRadial(const Rect& rect, const Rect& uv, float amount, float originDegrees, bool clockwise,
                  const Affine2& toCanvas, Color color);

  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }

 private:
  void Emit(const Affine2& toCanvas, Vec2 position, Vec2 uv, Color color);

  std::vector<Quad> quads_;
  std::vector<UiVertex> vertices_;
};

}  // namespace hh
