#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class WorldArt;

// The lifts: contraptions that a load set down on their platform raises. Each
// function builds one template index of the level builder's constructions.
struct LiftPrefabs {
  static Prefab LiftGate(const WorldArt& art);       // constructions[3]
  static Prefab PitLift(const WorldArt& art);        // constructions[0]
  static Prefab SpikedPitLift(const WorldArt& art);  // constructions[15]
  static Prefab TwoSpotGate(const WorldArt& art);    // constructions[4]
  static Prefab ChestGate(const WorldArt& art);      // constructions[12]
};

}  // namespace hh
