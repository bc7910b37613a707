/*
 * Sets couldHit again when a ram leaves, undoing the lock from WallManager::RamHit.
 */
#include "WallTriggerArea.hpp"

#include "WallManager.hpp"
#include "platform/physics/Collider2D.hpp"

namespace hh {

void WallTriggerArea::OnTriggerExit2D(Collider2D& other) {
  if (other.CompareTag("Ram") && wallManager) wallManager->couldHit = true;
}

}  // namespace hh
