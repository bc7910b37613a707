/*
 * Walks the element tree from the front to the back and returns the first graphic that accepts the
 * point. Each level derives its rect and its map to the canvas from its parent's, the canvas
 * starting from its own rect and a default map. HandlerFor then climbs from the graphic found to
 * the component that should receive the press.
 */
#include "Raycaster.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementSpace.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/RectMask.hpp"

namespace hh {

namespace {
bool Live(const GameObject& o) { return o.IsAlive() && o.activeInHierarchy(); }
}  // namespace

Graphic* Raycaster::HitIn(GameObject& object, const Rect& parentRect, const Affine2& parentToCanvas, Vec2 point,
                          bool isRoot) {
  if (!Live(object)) return nullptr;
  const ElementSpace space = ElementSpace::Of(object, parentRect, parentToCanvas, isRoot);
  Affine2 toLocal;
  // An element scaled to nothing has no inverse map, so it and its whole subtree are skipped.
  if (space.Degenerate() || !space.toCanvas.Inverse(toLocal)) return nullptr;
  // The point is brought into the element's own space, so the test against an upright rect also
  // holds for rotated elements.
  const bool inside = space.rect.Contains(toLocal.Apply(point));
  const RectMask* mask = object.GetComponent<RectMask>();
  // Only an enabled mask cuts off the subtree; otherwise children that stick out of their parent's
  // rect can still be hit.
  if (!inside && mask && mask->enabled()) return nullptr;

  // Topmost first: the last child is drawn last, and children over their parent.
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Graphic* g = HitIn((*it)->gameObject(), space.rect, space.toCanvas, point, false)) return g;
  }
  if (!inside) return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (g && g->IsAlive() && g->raycastTarget && g->isActiveAndEnabled()) return g;
  }
  return nullptr;
}

Graphic* Raycaster::Raycast(const std::vector<Canvas*>& canvasesTopFirst, Vec2 canvasPoint) {
  for (Canvas* c : canvasesTopFirst) {
    if (!c->isActiveAndEnabled()) continue;
    const Rect screen = c->rect();
    if (Graphic* g = HitIn(c->gameObject(), screen, Affine2{}, canvasPoint, true)) return g;
  }
  return nullptr;
}

PointerHandler* Raycaster::HandlerFor(Graphic* hit) {
  if (!hit) return nullptr;
  for (Transform* t = &hit->transform(); t; t = t->parent()) {
    GameObject& o = t->gameObject();
    for (const auto& c : o.components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && h->IsAlive() && h->isActiveAndEnabled()) return h;
    }
    // The break comes after the component loop, so a handler on the canvas object itself is still
    // found.
    if (o.GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace hh
