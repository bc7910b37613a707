/*
 * Draw settles the rect the picture covers and its texture, then DrawMesh builds the geometry in
 * the painter's shared mesh and submits it. Partial dials go out as finished vertices, everything
 * else as quads that may be cut first.
 */
#include "Image.hpp"

#include <algorithm>

#include "platform/core/Mathf.hpp"
#include "platform/ui/ImageMesh.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiPainter.hpp"

namespace hh {

namespace {
// Turns fillOrigin into degrees clockwise from the top: kRadialRight, 1, becomes 90.
constexpr float kDegreesPerQuarter = 90.0f;
constexpr Rect kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};
}  // namespace

void Image::SetNativeSize() { rectTransform().sizeDelta = sprite.size; }

Rect Image::ShownRect(const Rect& rect) const {
  if (!preserveAspect || type != Type::Simple || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) return rect;
  // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 rect gets min(0.5, 1) = 0.5, so
  // it covers 100 by 50.
  float scale = std::min(rect.width / sprite.size.x, rect.height / sprite.size.y);
  Vec2 size = sprite.size * scale;
  Vec2 c = rect.center();
  return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

void Image::DrawMesh(UiPainter& painter, const Rect& shown, const Affine2& toCanvas, SDL_Texture* texture) {
  ImageMesh& mesh = painter.mesh();
  // The mesh still holds the previous image's geometry.
  mesh.Clear();
  const Color c = drawColor();
  const float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0.0f) return;
  if (fillMethod == FillMethod::Radial360 && amount < 1.0f) {
    // A dial sweeps over the whole picture; slicing has no meaning for it.
    mesh.EmitRadial(shown, kWholePicture, amount, fillOrigin * kDegreesPerQuarter, fillClockwise, toCanvas, c);
    painter.Draw(mesh.vertices(), texture);
    return;
  }
  if (type == Type::Sliced && !sprite.empty()) {
    mesh.AddSliced(shown, border, sprite.size);
  } else {
    mesh.AddQuad(shown, kWholePicture);
  }
  // Cutting after the quads are built trims a sliced frame without squeezing its corners. A 200
  // wide bar at 0.25 from the right keeps its last 50 units.
  if (amount < 1.0f) {
    bool vertical = fillMethod == FillMethod::Vertical;
    bool fromEnd = fillOrigin == (vertical ? kOriginTop : kOriginRight);
    mesh.ClipLinear(shown, vertical, fromEnd, amount);
  }
  painter.DrawQuads(mesh, toCanvas, c, texture);
}

void Image::Draw(UiPainter& painter, const Rect& rect, const Affine2& toCanvas) {
  if (drawColor().a <= 0.0f) return;
  const Rect shown = ShownRect(rect);
  SDL_Texture* texture = nullptr;
  if (!sprite.empty()) {
    // A frame is rasterised at its natural size so that its corners stay sharp;
    // a picture at the size it covers.
    texture = painter.SpriteTexture(sprite, type == Type::Sliced ? sprite.size : shown.size());
    // A null texture means a solid rectangle further on, so a sprite without one must stop here.
    if (!texture) return;
  }
  DrawMesh(painter, shown, toCanvas, texture);
}

}  // namespace hh
