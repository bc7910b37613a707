#include "HelicopterController.hpp"

namespace hh {

// Placeholder until the crash rule lands.
void HelicopterController::OnTriggerEnter2D(Collider2D&) {}

}  // namespace hh
