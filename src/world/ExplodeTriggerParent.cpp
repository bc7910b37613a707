/*
 * The first call only sets a flag; a later one switches the lose area off.
 */
#include "ExplodeTriggerParent.hpp"

#include "platform/core/GameObject.hpp"

namespace hh {

void ExplodeTriggerParent::CheckAndDestroyLoseTrigger() {
  if (!exploded) {
    exploded = true;
    return;
  }
  if (loseTrigger) loseTrigger->SetActive(false);
}

}  // namespace hh
