/*
 * Reads scale and size from the current screen metrics on each call, and keeps the canvas
 * registered with the Ui while it is enabled.
 */
#include "Canvas.hpp"

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Ui.hpp"

namespace hh {

float Canvas::scaleFactor() const { return ScreenMetrics::Current().scaleFactor(); }

Vec2 Canvas::size() const { return ScreenMetrics::Current().canvasSize(); }

bool Canvas::isRootCanvas() const {
  // Starts at the parent, or the canvas would find itself.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
  if (Ui* ui = Ui::Find()) ui->Register(*this);
}

void Canvas::OnDisable() {
  if (Ui* ui = Ui::Find()) ui->Unregister(*this);
}

}  // namespace hh
