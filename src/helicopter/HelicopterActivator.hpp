#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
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
class UIManager;

// The helicopter driver: places the chosen model, colours it, turns the
// joystick into force and tilt every physics step within the level's borders
// and under the ceiling, and owns the load button and the special-ability
// button.
class HelicopterActivator : public Component {
 public:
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
  Ref<Image> cooldownImage;
  bool coolingDown = false;
  float rocketWaitTime = 2.0f;
  float bombWaitTime = 2.5f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void InstantiateHelicopter();
  void TakeLoadButton();
  void JoinLoad(class Collider2D& load);
  void JoinHeavyLoad(class Collider2D& load);
};

}  // namespace hh
