/*
 * Switches the stopper off, once, when a collider with the carried tag leaves the area.
 */
#include "HeavyLoadGround.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

namespace hh {

void HeavyLoadGround::OnTriggerExit2D(Collider2D& other) {
  if (used || !other.CompareTag(kCarriedTag)) return;
  used = true;
  if (stopper) stopper->SetActive(false);
}

}  // namespace hh
