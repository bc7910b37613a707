/*
 * Supplies a graphic's defaults: it fetches its RectTransform on waking and draws nothing unless a
 * subclass overrides Draw.
 */
#include "Graphic.hpp"

#include "platform/ui/RectTransform.hpp"

namespace hh {

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::Draw(UiPainter& /*painter*/, const Rect& /*rect*/, const Affine2& /*toCanvas*/) {}

}  // namespace hh
