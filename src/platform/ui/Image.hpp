#pragma once
#include "platform/render/Sprite.hpp"
#include "platform/ui/Graphic.hpp"

struct SDL_Texture;

namespace hh {

// A picture stretched over the element's rect, or a solid rectangle of its
// colour when it has no sprite. Sliced keeps the corners of a frame at their
// size while the element stretches. A fill below 1 shows part of it: a bar
// filling from one side, or a dial sweeping round from fillOrigin.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  // fillOrigin for Horizontal, Vertical and Radial360 fills.
  static constexpr int kOriginLeft = 0;
  static constexpr int kOriginRight = 1;
  static constexpr int kOriginBottom = 0;
  static constexpr int kOriginTop = 1;
  static constexpr int kRadialTop = 0;
  static constexpr int kRadialRight = 1;
  static constexpr int kRadialBottom = 2;
  static constexpr int kRadialLeft = 3;

  Sprite sprite;
  Type type = Type::Simple;
  float border = 0.0f;  // canvas units of each corner of a sliced frame
  // Simple images keep the sprite's proportions, centred in the rect.
  bool preserveAspect = false;
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // Radial360

  // Sizes the element to the sprite's natural size.
  void SetNativeSize();
  // The rect the picture covers inside `rect`: all of it, or the centred part
  // with the sprite's proportions.
  Rect ShownRect(const Rect& rect) const;

  void Draw(UiPainter& painter, const Rect& rect, const Affine2& toCanvas) override;

 private:
  void DrawMesh(UiPainter& painter, const Rect& shown, const Affine2& toCanvas, SDL_Texture* texture);
};

}  // namespace hh
