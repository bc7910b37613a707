#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class Animator;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class WorldArt;

// The pieces the level's loads and constructions are made of: pictures from
// the world art, child objects, boxes, sounds, and the animated parts of the
// contraptions (a part that travels between resting places, a wheel that
// turns, a lamp that changes colour while a bool is set).
class WorldPrefabKit {
 public:
  // Every picture of the world sorts here unless it must sit behind the
  // ground (posts and masts whose feet the terrain hides) or in front of it.
  static constexpr const char* kWorldLayer = "Default";
  static constexpr const char* kBehindGroundLayer = "Scenery";
  static constexpr const char* kEffectsLayer = "Effects";
  // In front of the background packages on the Scenery layer.
  static constexpr int kBehindGroundOrder = 10;

  // Throws std::runtime_error naming data/world/objects.json when it lacks the picture.
  static Sprite SpriteOf(const WorldArt& art, const std::string& name);
  static GameObject& Child(GameObject& parent, const std::string& name, Vec2 localPosition);
  static SpriteRenderer& AddPicture(GameObject& o, const Sprite& sprite, const char* layer = kWorldLayer,
                                    int order = 0);
  static BoxCollider2D* AddBox(GameObject& o, Vec2 size, Vec2 offset, bool trigger);
  // A sound the object's code plays when it is time; never on its own.
  static void AddSound(GameObject& o, const char* clip);
  // A body that only code moves: it carries what stands on it and pushes what
  // is in its way, but nothing pushes it.
  static Rigidbody2D& AddMovingBody(GameObject& o);

  // An animator that carries its object between local places by bool
  // parameters: at `rest` while none is set, at rest + step x n while the n-th
  // of `levels` is (the highest set wins), at `speed` units a second. A part
  // with a body is moved through the body, so what stands on it rides along.
  // `follow`, when given, hears every new local place (cables that stretch).
  using Follower = std::function<void(Vec2 localPosition)>;
  static Animator& AddTravel(GameObject& o, Vec2 rest, Vec2 step, float speed,
                             std::initializer_list<const char*> levels, Follower follow = {});
  // An animator that turns its object as the travel it drives goes between
  // levels (a pulley or a cog): `degreesPerLevel`, at `levelsPerSecond`.
  static Animator& AddTurn(GameObject& o, float degreesPerLevel, float levelsPerSecond,
                           std::initializer_list<const char*> levels);
  // An animator that shows a lamp: `off` while `parameter` is clear, `on` while it is set.
  static Animator& AddLamp(GameObject& o, SpriteRenderer& lamp, const char* parameter, Color off, Color on);
};

}  // namespace hh
