#include "LoseTrigger.hpp"

namespace hh {

// Placeholder until the world objects land.
void LoseTrigger::OnTriggerEnter2D(Collider2D&) {}

}  // namespace hh
