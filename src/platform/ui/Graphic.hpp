#pragma once
#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/Affine2.hpp"
#include "platform/ui/Rect.hpp"

namespace hh {

class RectTransform;
class UiPainter;

// Something an interface element shows, and the thing pointer presses hit. A
// bare Graphic draws nothing: it is an invisible touch area (the free-look
// camera's strip of screen).
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Presses on the element's rect hit it (and go to the handler above it).
  bool raycastTarget = true;

  // A second colour multiplied in, owned by the control that drives this
  // graphic (a button's pressed and disabled looks), so that the game's own
  // colour stays as it set it.
  Color tint() const { return tint_; }
  void SetTint(Color t) { tint_ = t; }
  Color drawColor() const { return color * tint_; }

  RectTransform& rectTransform();

  void Awake() override;
  // Draws in the element's own space: its rect there and the map to the canvas.
  virtual void Draw(UiPainter& painter, const Rect& rect, const Affine2& toCanvas);

 private:
  Color tint_ = Color::White();
};

}  // namespace hh
