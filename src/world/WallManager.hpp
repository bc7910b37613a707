#pragma once
#include <array>

#include "TouchList.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class Animator;
class AudioSource;
class BoxCollider2D;
class GameObject;
class ParticleBurst;
class SpriteRenderer;

// A wall across the road that reaches above the flight ceiling. A ram swung
// into it, or a bullet, cracks it a little further each time (five pictures);
// the sixth such hit, or one rocket, bomb or explosive load, breaks it, and
// the lose area in front of it goes. A ram has to swing clear of the wall's
// surroundings (WallTriggerArea) before its next knock counts.
class WallManager : public Component {
 public:
  static constexpr int kPictures = 5;
  static constexpr int kLastCrack = kPictures - 1;  // hits beyond this break the wall
  static constexpr const char* kShake = "shake";
  static constexpr const char* kDestroy = "destroy";

  int currentHit = 0;
  bool couldHit = true;
  Ref<GameObject> loseTrigger;                  // template
  std::array<Sprite, kPictures> wallSprites{};  // template: after hits 1..5; the last also when broken
  Ref<ParticleBurst> hitParticle;               // template

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  bool broken() const { return broken_; }

 private:
  void RamHit();
  void BulletHit();
  void Crack();
  void Break();
  void RestartDust();
  BoxCollider2D* SolidBox() const;

  SpriteRenderer* sprite_ = nullptr;
  Animator* animator_ = nullptr;
  AudioSource* sound_ = nullptr;
  bool broken_ = false;
  // A shot meets the bricks and the trigger around them: one hit, not two.
  TouchList touching_;
};

}  // namespace hh
