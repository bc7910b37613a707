#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class AudioSource;
class BoxCollider2D;
class GameObject;
class PolygonCollider2D;
class SpriteRenderer;
class UIManager;

// An obstacle with hit points that shots, explosive loads and the vehicle wear
// down. Below zero it explodes: at once the explosion shows and sounds, 0.2 s
// later the obstacle's picture and its solid shape go (and, by type, the lose
// area it guards), and 1.5 s after that the object itself.
class ExplodeTrigger : public Component {
 public:
  static constexpr int kWheeled = 2;
  static constexpr int kOneOfPair = 3;
  static constexpr int kGuardsLoseArea = 1;

  static constexpr int kRocketDamage = 25;
  static constexpr int kBulletDamage = 1;
  static constexpr int kBombDamage = 30;
  static constexpr int kVehicleDamage = 100;
  static constexpr float kExplodeDelay = 0.2f;
  static constexpr float kDestroyDelay = 1.5f;
  // Shade = strength / fullStrength x kShadeRange + kShadeAtZero.
  static constexpr float kShadeRange = 0.5f;
  static constexpr float kShadeAtZero = 0.7f;

  Ref<GameObject> explosion;  // template
  int strength = 0;           // template
  bool canDestroy = true;
  float fullStrength = 0.0f;
  Ref<UIManager> uiManager;
  int type = 0;
  Ref<GameObject> loseTrigger;
  Ref<SpriteRenderer> wheel1;
  Ref<SpriteRenderer> wheel2;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  // Explodes if the strength has fallen below zero (explosive loads lower it
  // themselves and then call this).
  void CheckDestroy();
  void ObjectExplode();
  void ObjectDestroy();

  // The grey of the obstacle's tint at a strength, never below black.
  static float Shade(int strength, float fullStrength);

 private:
  // Reports come per pair of colliders, but a hit is one thing touching the
  // obstacle: a shot that is itself a trigger meets both the trigger area and
  // the solid shape, and a vehicle's body and wheels are several colliders
  // under one tagged object. Each toucher counts once until all its pairs end.
  struct Overlap {
    const GameObject* toucher;
    int pairs;
  };
  static constexpr size_t kOverlapReserve = 8;

  static const GameObject& Toucher(const Collider2D& other);
  bool FirstPair(const Collider2D& other);
  void RefreshShade();
  void StartExplosion();
  BoxCollider2D* SolidBox() const;

  SpriteRenderer* sprite_ = nullptr;
  AudioSource* sound_ = nullptr;
  std::vector<Overlap> overlaps_;
};

}  // namespace hh
