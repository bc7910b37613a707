#include "HandlerTrigger.hpp"

namespace hh {

// Placeholder until the hook lands.
void HandlerTrigger::Start() {}
void HandlerTrigger::OnTriggerEnter2D(Collider2D&) {}
void HandlerTrigger::OnTriggerStay2D(Collider2D&) {}

}  // namespace hh
