#include "WinTrigger.hpp"

namespace hh {

// Placeholder until the world objects land.
void WinTrigger::OnTriggerEnter2D(Collider2D&) {}

}  // namespace hh
