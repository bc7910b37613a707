#pragma once
#include <array>

#include "platform/core/Prefab.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class ExplodeTrigger;
class GameObject;

// The loads and constructions that level layouts place, by template index.
// A construction that no level uses yet is an empty template.
struct WorldPrefabs {
  static std::array<Prefab, 6> Loads();
  static std::array<Prefab, 21> Constructions();

  // The pieces of the explosive obstacles, for the templates built elsewhere:
  // an explosive part (picture, sound, solid shape, a trigger area round it and
  // its waiting fireball, tagged for shots), and a lose area where the vehicle
  // blows up, marked by a danger sign on the road.
  static ExplodeTrigger& Explosive(GameObject& o, const Sprite& picture, const Sprite& fireball, Vec2 shape,
                                   Vec2 centre);
  static GameObject& DangerArea(GameObject& parent, Vec2 localPosition, Vec2 size, const Sprite& sign, Vec2 signAt);

  // An inactive fireball with flying flecks, under `parent` at a local point,
  // `scale` times the size of an obstacle's; switching it on plays it once.
  static GameObject& Explosion(GameObject& parent, const Sprite& fireball, Vec2 localPosition, float scale = 1.0f);
};

}  // namespace hh
