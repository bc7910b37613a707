#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

// The shots of the helicopters' special abilities: helicopter 11's rocket,
// helicopter 8's bomb and helicopter 9's bullet. Each flies by its own
// component and carries the tag that explosive obstacles and walls read.
struct ShotPrefabs {
  static Prefab Rocket();
  static Prefab Bomb();
  static Prefab Bullet();
};

}  // namespace hh
