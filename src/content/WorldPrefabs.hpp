#pragma once
#include <array>

#include "platform/core/Prefab.hpp"

namespace hh {

// The loads and constructions that level layouts place, by template index.
// A construction that no level uses yet is an empty template.
struct WorldPrefabs {
  static std::array<Prefab, 6> Loads();
  static std::array<Prefab, 21> Constructions();
};

}  // namespace hh
