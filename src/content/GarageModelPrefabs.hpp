#pragma once
#include <vector>

#include "platform/core/Prefab.hpp"

namespace hh {

// The garage's display models: the pictures of the helicopters the levels
// fly, standing still on the menu's pad. They carry only sprite renderers (no
// body, colliders, flight or rotor sound), in the level template's renderer
// order, so that the colour numbers paint the same renderers in both scenes:
// [0] the crash picture (hidden), [1].. the parts, then from model 9 on the
// two rotor layers that wear part 5's colour, then the fixed layers.
class GarageModelPrefabs {
 public:
  // By helicopter index 0..11; each stands with its skids on `skidsY` of its parent.
  static std::vector<Prefab> Models(float skidsY);
};

}  // namespace hh
