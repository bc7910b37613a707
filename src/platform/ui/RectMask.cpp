/*
 * Makes sure the masked object has a RectTransform when it awakes.
 */
#include "RectMask.hpp"

#include "platform/ui/RectTransform.hpp"

namespace hh {

void RectMask::Awake() { RectTransform::Of(gameObject()); }

}  // namespace hh
