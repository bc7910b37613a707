#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Prefab.hpp"

namespace hh {

// The twelve helicopter model templates, their palette and the special-ability button.
struct HelicopterPrefabs {
  static std::vector<Prefab> Models();  // by helicopter index 0..11
  static std::vector<Color> Palette();
  static Prefab SpecialAbilityButton();
};

}  // namespace hh
