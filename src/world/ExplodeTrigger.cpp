#include "ExplodeTrigger.hpp"

namespace hh {

// Placeholder bodies until the world objects land.
void ExplodeTrigger::Start() {}
void ExplodeTrigger::OnTriggerEnter2D(Collider2D&) {}
const MethodTable* ExplodeTrigger::Methods() const {
  static const MethodTable table = MethodTable("ExplodeTrigger").Method("ObjectExplode", &ExplodeTrigger::ObjectExplode);
  return &table;
}
void ExplodeTrigger::CheckDestroy() {}
void ExplodeTrigger::ObjectExplode() {}
void ExplodeTrigger::ObjectDestroy() {}

}  // namespace hh
