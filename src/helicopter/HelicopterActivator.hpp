#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class AudioClip;
class AudioSource;
class ConstantForce2D;
class FixedJoint2D;
class GameObject;
class HandlerTrigger;
class HelicopterController;
class HelicopterJoystick;
class Image;
class RectTransform;
class Rigidbody2D;
class Transform;
class UIManager;

// The helicopter driver: places the chosen model, colours it, turns the
// joystick into force and tilt every physics step within the level's borders
// and under the ceiling, and owns the load button and the special-ability
// button.
class HelicopterActivator : public Component {
 public:
  // The lift that carries the 5.3 kg of every model under gravity 9.80665.
  static constexpr float kBaseLift = 51.97525f;
  static constexpr float kGravity = 9.80665f;
  // Above this height the helicopter may be pushed down but not up.
  static constexpr float kCeiling = 8.0f;
  // The steering force is given per 50 steps a second, so the step length scales it.
  static constexpr float kForceStepsPerSecond = 50.0f;
  static constexpr float kMaxTilt = 10.0f;          // degrees at full sideways input
  static constexpr float kTiltFactor = 0.04f;       // share of the way per step
  static constexpr float kRestTilt = -4.0f;         // degrees, nose a little down
  static constexpr float kRestFactor = 0.05f;
  // The rest band, on the z component of the rotation quaternion.
  static constexpr float kRestBandHigh = -0.03f;
  static constexpr float kRestBandLow = -0.05f;
  static constexpr float kPitchPerSpeed = 1.0f / 25.0f;
  static constexpr float kBasePitch = 0.9f;
  static constexpr int kHookSound = 2;
  static constexpr int kSpecialColourFrom = 9;      // models whose renderers [7] and [8] share part 5's colour
  static constexpr int kSharedColourPart = 5;
  static constexpr int kHeavyLoadHelicopter = 10;
  static constexpr int kLightningHelicopter = 7;
  static constexpr int kBombHelicopter = 8;
  static constexpr int kGunHelicopter = 9;
  static constexpr int kRocketHelicopter = 11;

  // weaponClips, by weapon.
  static constexpr int kLightningClip = 0;
  static constexpr int kBombClip = 1;
  static constexpr int kGunClip = 2;
  static constexpr int kRocketClip = 3;
  static constexpr float kShotInterval = 0.1f;       // the machine gun's 10 a second
  static constexpr float kLightningJumpTime = 0.8f;  // the free beam's end jumps this often
  // Where the free beam's end may jump, about the beam's start.
  static constexpr Vec2 kLightningReachMin{-2.0f, -3.0f};
  static constexpr Vec2 kLightningReachMax{4.0f, 3.0f};
  static constexpr int kLightningEndChild = 1;
  static constexpr float kFiredRocketMass = 0.1f;

  static inline HelicopterActivator* HelicopterActivatorScript = nullptr;
  static inline UIManager* UIManagerScript = nullptr;

  // Set in the scene.
  Ref<UIManager> uiManager;
  Ref<RectTransform> mainCanvas;
  Ref<GameObject> helicopterButtons;
  AudioSource* gameSound = nullptr;
  Ref<HelicopterJoystick> helicopterJoystick;

  bool blockSteer = false;
  bool lightningOn = false;
  bool noElectricity = true;
  std::vector<Prefab> helicopterObjects;  // scene: the twelve models
  std::vector<Color> helicopterColors;    // scene: the palette
  Ref<HelicopterController> currentHelicopter;
  Ref<Rigidbody2D> helicopterRb;
  Ref<FixedJoint2D> loadJoint;
  AudioSource* helicopterSound = nullptr;
  float accelerationForce = 0.0f;
  Ref<HandlerTrigger> handlerTrigger;
  Ref<ConstantForce2D> constantForce;
  bool flying = true;
  Prefab specialAbilityButtonPrefab;  // scene
  Ref<GameObject> specialAbilityButton;
  std::array<Sprite, 4> specialAbilitySprites;  // scene
  std::array<Sprite, 3> takeLoadSprites;        // scene: idle, armed, holding
  std::vector<std::shared_ptr<AudioClip>> weaponClips;
  bool isSoundPlaying = false;
  bool renamedTag = false;
  std::string tempTag;
  bool loadButtonEnabled = false;
  Ref<Image> loadButton;  // scene
  float heliBorderMax = 0.0f;
  float heliBorderMin = 0.0f;
  Prefab bombPrefab;    // scene
  Prefab bulletPrefab;  // scene
  bool bulletOn = false;
  Ref<FixedJoint2D> rocketJoint;
  Prefab rocketPrefab;  // scene
  Ref<Image> cooldownImage;
  bool coolingDown = false;
  float rocketWaitTime = 2.0f;
  float bombWaitTime = 2.5f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void InstantiateHelicopter();
  void TakeLoadButton();
  // Space or the gamepad's A: a press of the hook button.
  void HookKey();
  void JoinLoad(class Collider2D& load);
  void JoinHeavyLoad(class Collider2D& load);

  // The special-ability button's handlers, and the timed calls they make.
  void LightningButtonDown();
  void ChangeLightningEnd();
  void LightningButtonUp();
  void BulletButtonDown();
  void BulletShoot();
  void BulletButtonUp();
  void BombButton();
  void BombEnable();
  void RocketButton();
  void RocketEnable();
  // The lightning beam's end point (child [1] of the model's beam), or null.
  Transform* LightningEnd() const;

  const MethodTable* Methods() const override;

  // The joystick's vector, or the keys and gamepad stick while it is untouched,
  // so that keyboard players and scripts fly the same way.
  Vec2 SteeringInput() const;

 private:
  // Loads caught since the hook was last tapped. A load that the joint let go
  // for another may still sit in the hook's area; it is not caught (and its
  // weight not added) a second time before the release.
  static constexpr size_t kCatchesPerHold = 8;
  std::vector<Ref<Rigidbody2D>> caughtSinceTap_;
  bool CaughtBefore(const Rigidbody2D& body) const;
  void RememberCatch(Rigidbody2D& body);

  void ColourParts(GameObject& model, int helicopter) const;
  void MakeSpecialAbilityButton(int helicopter);
  void LoadRocket();
  // The click abilities' wait: the overlay full, the button deaf until `enable` runs.
  void StartCooldown(const char* enable, float wait);
  void EndCooldown();
  void PlayWeaponLoop(int clip);
  void PlayWeaponOnce(int clip);
  void Steer(Vec2 input);
  void Settle();
  // Holds the body rigidly on the hook where it is now.
  void HoldOnJoint(Rigidbody2D& body);
  Rigidbody2D* HeldLoad() const;
  // The centre of mass of the helicopter and the load on its hook together.
  Vec2 CarriedCentre(const Rigidbody2D& load) const;
  // The load last held gets its own drag back.
  void GiveBackDrag();
  Ref<Rigidbody2D> draggedLoad_;
  float loadDrag_ = 0.0f;
  float loadAngularDrag_ = 0.0f;
};

}  // namespace hh
