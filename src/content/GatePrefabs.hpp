#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class WorldArt;

// The constructions a load holds open by its weight, and the places loads are
// kept on until they are needed. Each function builds one template index of
// the level builder's constructions.
struct GatePrefabs {
  static Prefab CounterweightGate(const WorldArt& art);  // constructions[6]
  static Prefab Ledge(const WorldArt& art);              // constructions[10]
  static Prefab SuspendedPlatform(const WorldArt& art);  // constructions[11]
  static Prefab HangingShelf(const WorldArt& art);       // constructions[18]
};

}  // namespace hh
