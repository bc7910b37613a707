#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class WorldArt;

// The lifts: contraptions that a load set down on their platform raises. Each
// function builds one template index of the level builder's constructions.
struct LiftPrefabs {
  static Prefab LiftGate(const WorldArt& art);  // constructions[3]
};

}  // namespace hh
