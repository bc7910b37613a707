/*
 * Walks a canvas's objects depth first. Each object works out its rect and map from its parent's,
 * draws its own graphics in that space, then hands the space down to its children.
 */
#include "CanvasRenderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementSpace.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/UiPainter.hpp"

namespace hh {

void CanvasRenderer::DrawObject(GameObject& object, const Rect& parentRect, const Affine2& parentToCanvas,
                                UiPainter& painter, bool isRoot) {
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  const ElementSpace space = ElementSpace::Of(object, parentRect, parentToCanvas, isRoot);
  // Leaves before any clip is pushed, so that each PushClip below still meets its PopClip.
  if (space.Degenerate()) return;
  const RectMask* mask = object.GetComponent<RectMask>();
  const bool clips = mask && mask->enabled();
  // Pushed ahead of the object's own graphics, so the mask clips those as well as the children;
  // siblings drawn later are outside it.
  if (clips) painter.PushClip(space.CanvasBounds());
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* g = dynamic_cast<Graphic*>(components[i].get());
    if (g && g->IsAlive() && g->isActiveAndEnabled()) g->Draw(painter, space.rect, space.toCanvas);
  }
  const auto& children = object.transform().children();
  for (size_t i = 0; i < children.size(); ++i) DrawObject(children[i]->gameObject(), space.rect, space.toCanvas, painter, false);
  if (clips) painter.PopClip();
}

void CanvasRenderer::Draw(Canvas& canvas, UiPainter& painter) {
  const Rect screen = canvas.rect();
  DrawObject(canvas.gameObject(), screen, Affine2{}, painter, true);
}

}  // namespace hh
