#pragma once
#include <array>

#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

#include "platform/core/Prefab.hpp"

namespace hh {

class GameObject;

// The loads and constructions that level layouts place, by template index.
// A construction that no level uses yet is an empty template.
struct WorldPrefabs {
  static std::array<Prefab, 6> Loads();
  static std::array<Prefab, 21> Constructions();

  // An inactive fireball with flying flecks, under `parent` at a local point,
  // `scale` times the size of an obstacle's; switching it on plays it once.
  static GameObject& Explosion(GameObject& parent, const Sprite& fireball, Vec2 localPosition, float scale = 1.0f);
};

}  // namespace hh
