#include "WinTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "platform/physics/Collider2D.hpp"
#include "session/UIManager.hpp"

namespace hh {

// Every entry of the vehicle reports; the session ignores all but the first.
void WinTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Vehicle")) return;
  if (UIManager* session = HelicopterActivator::UIManagerScript) session->InstantiateWinPanel();
}

}  // namespace hh
