#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class WorldArt;

// The jeep escort's construction: an ambush with its attacking jeep.
struct JeepPrefabs {
  static Prefab JeepAmbush(const WorldArt& art);  // constructions[14]
};

}  // namespace hh
