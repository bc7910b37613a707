/*
 * Drives the player's helicopter from placement to weapon fire. Awake publishes the driver, places
 * the model named in the save data and builds its ability button; placing a model copies its part
 * references into the driver, and steering, hook and weapons work on those copies. Each physics
 * step turns input into force and tilt, or lets the attitude settle. Taps on the hook button
 * alternate between arming and releasing, and a catch in between ties a load to the joint until
 * the release. Weapon handlers schedule timed calls by name, which the method table resolves.
 */
#include "HelicopterActivator.hpp"

#include <cmath>
#include <vector>

#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HeavyLoadGround.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "helicopter/PointerEventList.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/ConstantForce2D.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "session/UIManager.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

constexpr int kSpriteIdle = 0;
constexpr int kSpriteArmed = 1;
constexpr int kSpriteHolding = 2;
constexpr int kOverlayImage = 1;  // the button's cool-down overlay, among its images
constexpr int kSharedColourRenderers[] = {7, 8};

// Indices into specialAbilitySprites, in the same weapon order as the clip constants in the
// header.
constexpr int kLightningSprite = 0;
constexpr int kBombSprite = 1;
constexpr int kGunSprite = 2;
constexpr int kRocketSprite = 3;

}  // namespace

void HelicopterActivator::Awake() {
  // RememberCatch drops an entry before it would add a ninth, so with this room the list never
  // reallocates while loads are caught.
  caughtSinceTap_.reserve(kCatchesPerHold);
  HelicopterActivatorScript = this;
  UIManagerScript = uiManager.get();
  const int h = SerializationData::currentData->currentHelicopter;
  InstantiateHelicopter();
  MakeSpecialAbilityButton(h);
}

// The shared pointers are cleared only while they still name this driver, so that another driver
// which has registered since keeps its own.
void HelicopterActivator::OnDestroy() {
  if (HelicopterActivatorScript == this) {
    HelicopterActivatorScript = nullptr;
    UIManagerScript = nullptr;
  }
}

// Puts the chosen model in place of the present one and resets the flight, hook and weapon state
// that belonged to the old model. The saved helicopter number is used as an index without a range
// check, so it must lie within helicopterObjects.
void HelicopterActivator::InstantiateHelicopter() {
  if (currentHelicopter) {
    // The loaded rocket hangs beside the model, not under it: it goes with it.
    if (rocketJoint && rocketJoint->connectedBody()) Destroy(&rocketJoint->connectedBody()->gameObject());
    Destroy(&currentHelicopter->gameObject());
  }
  const int h = SerializationData::currentData->currentHelicopter;
  GameObject* model = Instantiate(helicopterObjects[static_cast<size_t>(h)], &transform());
  currentHelicopter = model->GetComponent<HelicopterController>();
  currentHelicopter->uiManager = uiManager;

  helicopterRb = model->GetComponent<Rigidbody2D>();
  loadJoint = currentHelicopter->loadJoint;
  helicopterSound = currentHelicopter->helicopterSound;
  accelerationForce = currentHelicopter->accelerationForce;
  handlerTrigger = currentHelicopter->handlerTrigger;
  constantForce = currentHelicopter->constantForce;
  ColourParts(*model, h);

  // True means that the rotation is free. Starting so lets Settle freeze it once the new model
  // reaches its rest attitude.
  flying = true;
  if (coolingDown) {
    coolingDown = false;
    if (cooldownImage) cooldownImage->fillAmount = 0.0f;
  }
  // A crash sets this flag, and the weapon buttons do nothing while it is set, so a new model has
  // to clear it.
  blockSteer = false;
  if (helicopterButtons) helicopterButtons->SetActive(true);
  loadButtonEnabled = false;
  if (loadButton) loadButton->sprite = takeLoadSprites[kSpriteIdle];
  caughtSinceTap_.clear();

  if (h == kRocketHelicopter) LoadRocket();
}

// The garage's colour numbers pick palette entries; a number outside the
// palette (an edited save file) leaves that part in its drawn grey.
void HelicopterActivator::ColourParts(GameObject& model, int h) const {
  const std::vector<SpriteRenderer*> renderers = model.GetComponentsInChildren<SpriteRenderer>();
  const auto& parts = SerializationData::currentData->helicopterParts[static_cast<size_t>(h)];
  auto paint = [&](size_t renderer, int part) {
    const int colour = parts[static_cast<size_t>(part)];
    if (renderer >= renderers.size() || colour < 0 || colour >= static_cast<int>(helicopterColors.size())) return;
    renderers[renderer]->color = helicopterColors[static_cast<size_t>(colour)];
  };
  const int count = SerializationData::PartCount(h);
  // Renderer 0 is never painted: part 0 goes on renderer 1, part 1 on renderer 2 and so on.
  for (int i = 0; i < count; ++i) paint(static_cast<size_t>(i + 1), i);
  // This runs after the loop, so the shared colour wins over anything the loop put on these two
  // renderers.
  if (h >= kSpecialColourFrom)
    for (int renderer : kSharedColourRenderers) paint(static_cast<size_t>(renderer), kSharedColourPart);
}

// The loaded rocket hangs on the model; the rocket template comes with the abilities.
void HelicopterActivator::LoadRocket() {
  rocketJoint = currentHelicopter->rocketJoint;
  if (!rocketJoint || !rocketPrefab.build || !currentHelicopter->rocketSpawn) return;
  // The joint stays off until it has the rocket's body, so it is never enabled between the two
  // steps without the right partner.
  rocketJoint->SetEnabled(false);
  GameObject* rocket = Instantiate(rocketPrefab, currentHelicopter->rocketSpawn->transform().position());
  rocketJoint->SetConnectedBody(rocket->GetComponent<Rigidbody2D>());
  rocketJoint->SetEnabled(true);
}

// Gives the four models with a special ability their button, either held (lightning, gun) or
// clicked (bomb, rocket). Other models get none, and cooldownImage stays null for them and for the
// held kind, which is why the cool-down code tests it. The listeners look the model up when they
// run, so they still work after the model is replaced.
void HelicopterActivator::MakeSpecialAbilityButton(int h) {
  const bool held = h == kLightningHelicopter || h == kGunHelicopter;
  const bool clicked = h == kBombHelicopter || h == kRocketHelicopter;
  if (!(held || clicked) || !specialAbilityButtonPrefab.build) return;
  Transform* parent = helicopterButtons ? &helicopterButtons->transform() : nullptr;
  specialAbilityButton = Instantiate(specialAbilityButtonPrefab, parent);
  // The template needs at least two images: the first shows the icon, the second is the overlay.
  const std::vector<Image*> images = specialAbilityButton->GetComponentsInChildren<Image>();
  Button* button = specialAbilityButton->GetComponent<Button>();
  if (held) {
    const bool lightning = h == kLightningHelicopter;
    images[0]->sprite = specialAbilitySprites[lightning ? kLightningSprite : kGunSprite];
    PointerEventList* events = specialAbilityButton->GetComponent<PointerEventList>();
    if (lightning) {
      events->onPointerDown.AddListener([this] { LightningButtonDown(); });
      events->onPointerUp.AddListener([this] { LightningButtonUp(); });
    } else {
      events->onPointerDown.AddListener([this] { BulletButtonDown(); });
      events->onPointerUp.AddListener([this] { BulletButtonUp(); });
    }
    // A held ability has no cool-down, and its presses go to the event list
    // rather than to a click.
    images[kOverlayImage]->SetEnabled(false);
    // PointerEventList hears the pointer only while it is the first enabled handler on its object,
    // so an enabled Button must not stand before it.
    if (button) button->SetEnabled(false);
  } else {
    const Sprite& icon = specialAbilitySprites[h == kBombHelicopter ? kBombSprite : kRocketSprite];
    images[0]->sprite = icon;
    if (h == kBombHelicopter)
      button->onClick.AddListener([this] { BombButton(); });
    else
      button->onClick.AddListener([this] { RocketButton(); });
    // The overlay wears the same icon as the button, and its fill amount running down from 1 shows
    // how much of the wait is left.
    cooldownImage = images[kOverlayImage];
    cooldownImage->sprite = icon;
  }
}

void HelicopterActivator::Update() {
  if (coolingDown && cooldownImage) {
    // The wait has to be the one given to StartCooldown, or the overlay and the button would
    // finish at different times. With a 2 s wait and 0.02 s frames the fill drops by 0.01 a frame
    // and is empty after 100 frames.
    const float wait = SerializationData::currentData->currentHelicopter == kRocketHelicopter ? rocketWaitTime
                                                                                              : bombWaitTime;
    cooldownImage->fillAmount -= Time::deltaTime() / wait;
  }
  if (Input::GetKeyDown(Key::Space)) HookKey();
}

// The key presses the hook button itself, so that it does nothing while the
// button is switched off or hidden (the tutorial, the free view) and the
// button's other listeners hear it as they hear a touch.
void HelicopterActivator::HookKey() {
  // loadButton is only the image that shows the hook's state; the Button that takes the press is
  // looked up from its object. Without one the hook is toggled directly.
  Button* button = loadButton ? loadButton->gameObject().GetComponentInParent<Button>() : nullptr;
  if (button)
    button->Click();
  else
    TakeLoadButton();
}

// The joystick answers for the keys and the gamepad as well; a driver
// without one (a test's) steers by them directly.
Vec2 HelicopterActivator::SteeringInput() const {
  if (helicopterJoystick) return helicopterJoystick->JoystickPosition();
  Vec2 input = Input::Stick();
  if (input.Length() > 1.0f) input = input.Normalized();
  return input;
}

void HelicopterActivator::FixedUpdate() {
  if (!currentHelicopter || !helicopterRb) return;
  // The engine sounds at pitch 0.9 when standing still and at 10 / 25 + 0.9 = 1.3 at a speed of
  // 10.
  if (helicopterSound) helicopterSound->pitch = helicopterRb->velocity().Length() * kPitchPerSpeed + kBasePitch;
  const Vec2 input = SteeringInput();
  if (input != Vec2{})
    Steer(input);
  else
    Settle();
}

void HelicopterActivator::Steer(Vec2 input) {
  if (!flying) {
    flying = true;
    helicopterRb->SetFreezeRotation(false);
  }
  Transform& model = currentHelicopter->transform();
  // Each step covers 4 % of the way still to go: from level, full input to the right aims at -10
  // degrees and turns the model by about 0.4 in the first step. Unlike the force, this share is
  // not scaled by the step length.
  model.SetRotation(Quaternion::Lerp(model.rotation(), Quaternion::Euler(-kMaxTilt * input.x), kTiltFactor));

  const Vec2 at = model.position();
  // A step of 0.02 s gives 1, so accelerationForce acts in full; a step of 0.01 s gives 0.5.
  const float steps = Time::fixedDeltaTime() * kForceStepsPerSecond;
  const float push = accelerationForce * steps;
  const float fy = (at.y < kCeiling || input.y < 0.0f) ? input.y * push : 0.0f;
  // Beyond a border only the push back inwards counts: with a maximum of 50, at x = 52 an input of
  // 0.5 gives no sideways force and -0.5 does. Speed already gained can still carry the helicopter
  // past. Both borders start at 0, where a push could only lead towards x = 0, so the level's
  // values must be set before the flight.
  const bool inside = heliBorderMin < at.x && at.x < heliBorderMax;
  const bool backFromRight = at.x > heliBorderMax && input.x < 0.0f;
  const bool backFromLeft = at.x < heliBorderMin && input.x > 0.0f;
  const float fx = (inside || backFromRight || backFromLeft) ? input.x * push : 0.0f;
  // With a load on the hook the stick pushes the helicopter and its load as
  // one body, through their common centre: a push above it would turn the
  // pair over.
  if (Rigidbody2D* load = HeldLoad())
    helicopterRb->AddForceAtPosition({fx, fy}, CarriedCentre(*load));
  else
    helicopterRb->AddForce({fx, fy});
}

// A release only disables the joint and leaves its last body connected, so the enabled state has
// to be tested before the body means anything.
Rigidbody2D* HelicopterActivator::HeldLoad() const {
  if (!loadJoint || !loadJoint->enabled()) return nullptr;
  return loadJoint->connectedBody();
}

Vec2 HelicopterActivator::CarriedCentre(const Rigidbody2D& load) const {
  const float mh = helicopterRb->mass(), ml = load.mass();
  return (helicopterRb->worldCenterOfMass() * mh + load.worldCenterOfMass() * ml) / (mh + ml);
}

// Without input the helicopter drifts on; only its attitude eases back to a
// slight nose-down rest, and once there the rotation is frozen.
void HelicopterActivator::Settle() {
  Transform& model = currentHelicopter->transform();
  // For a turn about z this component is the sine of half the angle, so the band from -0.05 to
  // -0.03 spans about -5.7 to -3.4 degrees. The rest tilt of -4 degrees gives about -0.035, inside
  // the band; a target outside it would never let the rotation freeze.
  const float z = model.rotation().z;
  if (z > kRestBandHigh || z < kRestBandLow) {
    model.SetRotation(Quaternion::Lerp(model.rotation(), Quaternion::Euler(kRestTilt), kRestFactor));
  } else if (flying) {
    flying = false;
    helicopterRb->SetFreezeRotation(true);
  }
}

// The first tap arms the hook for either kind of load; the next one releases, whether or not
// anything was caught.
void HelicopterActivator::TakeLoadButton() {
  if (!loadButtonEnabled) {
    loadButtonEnabled = true;
    if (handlerTrigger) {
      handlerTrigger->canTakeLoad = true;
      handlerTrigger->canTakeHeavyLoad = true;
    }
    if (loadButton) loadButton->sprite = takeLoadSprites[kSpriteArmed];
    return;
  }
  // Set back to the base rather than reduced by one load's weight, so whatever JoinLoad has added
  // since the last release goes at once.
  if (constantForce) constantForce->force = {0.0f, kBaseLift};
  loadButtonEnabled = false;
  if (handlerTrigger) {
    handlerTrigger->canTakeLoad = false;
    handlerTrigger->canTakeHeavyLoad = false;
  }
  if (loadJoint) {
    // The joint may still name a load from an earlier hold, so only renamedTag tells whether there
    // is a tag to give back. This has to come before the flag is cleared below.
    if (renamedTag)
      if (Rigidbody2D* held = loadJoint->connectedBody()) held->gameObject().tag = tempTag;
    loadJoint->SetEnabled(false);
  }
  if (uiManager) uiManager->PlayShortSound(kHookSound);
  if (loadButton) loadButton->sprite = takeLoadSprites[kSpriteIdle];
  renamedTag = false;
  // HoldOnJoint switches this off to place the anchor by hand.
  if (loadJoint) loadJoint->SetAutoConfigureConnectedAnchor(true);
  caughtSinceTap_.clear();
  GiveBackDrag();
}

// Runs on release and before each new catch, so at most one load wears the helicopter's drag and
// the saved values belong to that load. Without a load it does nothing.
void HelicopterActivator::GiveBackDrag() {
  if (draggedLoad_) {
    draggedLoad_->SetDrag(loadDrag_);
    draggedLoad_->SetAngularDrag(loadAngularDrag_);
  }
  draggedLoad_.reset();
}

// Compares bodies, not colliders, so all the shapes of one load count as the same catch.
bool HelicopterActivator::CaughtBefore(const Rigidbody2D& body) const {
  for (const Ref<Rigidbody2D>& caught : caughtSinceTap_)
    if (caught.get() == &body) return true;
  return false;
}

void HelicopterActivator::RememberCatch(Rigidbody2D& body) {
  // A full list forgets the oldest catches rather than grow.
  if (caughtSinceTap_.size() == kCatchesPerHold) caughtSinceTap_.erase(caughtSinceTap_.begin());
  caughtSinceTap_.emplace_back(&body);
}

// Callers must have checked that loadJoint exists.
void HelicopterActivator::HoldOnJoint(Rigidbody2D& body) {
  RememberCatch(body);
  // The former load must get its values back before the new load's overwrite them, or it would
  // keep the helicopter's drag.
  GiveBackDrag();
  // The helicopter's drag slows the added lift too, as it slows every force
  // on the helicopter; the load, with its own drag, would sink the pair. On
  // the hook it takes the helicopter's, so that the two are one body in the air.
  draggedLoad_ = &body;
  loadDrag_ = body.drag();
  loadAngularDrag_ = body.angularDrag();
  body.SetDrag(helicopterRb ? helicopterRb->drag() : loadDrag_);
  body.SetAngularDrag(helicopterRb ? helicopterRb->angularDrag() : loadAngularDrag_);
  // The anchor on the load is worked out now: the joint itself connects only
  // at the next step, by when the load would have moved on.
  const Vec2 hookPoint = loadJoint->transform().TransformPoint(loadJoint->anchor());
  loadJoint->SetConnectedBody(&body);
  loadJoint->SetEnabled(true);
  // The hook point is expressed in the load's own space: for an unrotated, unscaled load at (3, 1)
  // and a hook at (3, 2) the anchor is (0, 1).
  loadJoint->SetConnectedAnchor(body.transform().InverseTransformPoint(hookPoint));
  loadJoint->SetAutoConfigureConnectedAnchor(false);
}

// Hooks an ordinary load and raises the lift by its weight, so that the helicopter hovers with it
// as it did without. A collider with no rigid body is ignored.
void HelicopterActivator::JoinLoad(Collider2D& load) {
  Rigidbody2D* body = load.attachedRigidbody();
  // Also keeps a load with several shapes, which all report in the step
  // before the joint connects and silences them, from being caught twice.
  if (!body || !loadJoint || CaughtBefore(*body)) return;
  // A 2 kg load adds 19.6 to the base lift of about 52, making about 71.6.
  if (constantForce) constantForce->force.y += body->mass() * kGravity;
  renamedTag = false;
  HoldOnJoint(*body);
  GameObject& held = body->gameObject();
  // These two kinds stop matching their own tag while they hang on the hook; the release puts it
  // back from tempTag. Other loads keep their tag.
  if (held.CompareTag("Coal") || held.CompareTag("ExplodableLoad")) {
    tempTag = held.tag;
    held.tag = "TempTag";
    renamedTag = true;
  }
  if (loadButton) loadButton->sprite = takeLoadSprites[kSpriteHolding];
  if (uiManager) uiManager->PlayShortSound(kHookSound);
}

// Differs from JoinLoad in two ways: the lift is not raised, and the tag is always changed, to the
// one HeavyLoadGround uses for a carried load. The tag to restore is therefore fixed rather than
// read from the object.
void HelicopterActivator::JoinHeavyLoad(Collider2D& load) {
  Rigidbody2D* body = load.attachedRigidbody();
  if (!body || !loadJoint || CaughtBefore(*body)) return;
  renamedTag = true;
  HoldOnJoint(*body);
  body->gameObject().tag = HeavyLoadGround::kCarriedTag;
  tempTag = "HeavyLoad";
  if (loadButton) loadButton->sprite = takeLoadSprites[kSpriteHolding];
  if (uiManager) uiManager->PlayShortSound(kHookSound);
}

// Invoke and CancelInvoke are given these names as strings, so a new timed call needs an entry
// here with exactly the same spelling.
const MethodTable* HelicopterActivator::Methods() const {
  static const MethodTable table = MethodTable("HelicopterActivator")
                                       .Method("RocketEnable", &HelicopterActivator::RocketEnable)
                                       .Method("BombEnable", &HelicopterActivator::BombEnable)
                                       .Method("BulletShoot", &HelicopterActivator::BulletShoot)
                                       .Method("ChangeLightningEnd", &HelicopterActivator::ChangeLightningEnd);
  return &table;
}

// The name in `enable` must be in the method table and lead to EndCooldown, since nothing else
// switches the button on again.
void HelicopterActivator::StartCooldown(const char* enable, float wait) {
  if (cooldownImage) cooldownImage->fillAmount = 1.0f;
  coolingDown = true;
  if (specialAbilityButton)
    if (auto* button = specialAbilityButton->GetComponent<Button>()) button->SetEnabled(false);
  Invoke(enable, wait);
}

void HelicopterActivator::EndCooldown() {
  if (specialAbilityButton)
    if (auto* button = specialAbilityButton->GetComponent<Button>()) button->SetEnabled(true);
  coolingDown = false;
}

void HelicopterActivator::PlayWeaponLoop(int clip) {
  // The gun and the lightning call this again on every repeat while the button is held; without
  // the flag the loop would restart each time.
  if (isSoundPlaying) return;
  isSoundPlaying = true;
  if (!gameSound || static_cast<size_t>(clip) >= weaponClips.size()) return;
  gameSound->clip = weaponClips[static_cast<size_t>(clip)];
  gameSound->loop = true;
  gameSound->Play();
}

void HelicopterActivator::PlayWeaponOnce(int clip) {
  if (gameSound && static_cast<size_t>(clip) < weaponClips.size())
    gameSound->PlayOneShot(weaponClips[static_cast<size_t>(clip)]);
}

void HelicopterActivator::RocketButton() {
  if (blockSteer || !currentHelicopter) return;
  PlayWeaponOnce(kRocketClip);
  if (rocketJoint) {
    // The outgoing rocket is still the joint's body here, so its mass must be changed before the
    // next rocket takes its place.
    if (Rigidbody2D* held = rocketJoint->connectedBody()) held->SetMass(kFiredRocketMass);
    rocketJoint->SetEnabled(false);
  }
  if (rocketPrefab.build && currentHelicopter->rocketSpawn) {
    Transform& model = currentHelicopter->transform();
    // The new rocket takes the model's present angle, as the helicopter may be tilted when it
    // fires.
    GameObject* rocket = Instantiate(rocketPrefab, currentHelicopter->rocketSpawn->transform().position(), model.angle());
    if (rocketJoint) {
      rocketJoint->SetConnectedBody(rocket->GetComponent<Rigidbody2D>());
      rocketJoint->SetEnabled(true);
    }
  }
  StartCooldown("RocketEnable", rocketWaitTime);
}

void HelicopterActivator::RocketEnable() { EndCooldown(); }

void HelicopterActivator::BombButton() {
  if (blockSteer || !currentHelicopter) return;
  PlayWeaponOnce(kBombClip);
  if (bombPrefab.build && currentHelicopter->bombSpawn)
    Instantiate(bombPrefab, currentHelicopter->bombSpawn->transform().position());
  StartCooldown("BombEnable", bombWaitTime);
}

void HelicopterActivator::BombEnable() { EndCooldown(); }

// Serves both as the press handler and as one round of a loop: it schedules BulletShoot, which
// fires and calls back here while bulletOn holds. The first shot thus leaves 0.1 s after the
// press.
void HelicopterActivator::BulletButtonDown() {
  if (blockSteer) return;
  bulletOn = true;
  PlayWeaponLoop(kGunClip);
  Invoke("BulletShoot", kShotInterval);
}

void HelicopterActivator::BulletShoot() {
  if (bulletPrefab.build && currentHelicopter && currentHelicopter->bulletSpawn)
    Instantiate(bulletPrefab, currentHelicopter->bulletSpawn->transform().position());
  if (bulletOn) BulletButtonDown();
}

// A shot already scheduled still leaves, so even a tap shorter than 0.1 s fires once.
void HelicopterActivator::BulletButtonUp() {
  if (gameSound) gameSound->Stop();
  bulletOn = false;
  isSoundPlaying = false;
}

void HelicopterActivator::LightningButtonDown() {
  if (blockSteer) return;
  lightningOn = true;
  PlayWeaponLoop(kLightningClip);
  if (currentHelicopter && currentHelicopter->lightningObject) currentHelicopter->lightningObject->SetActive(true);
  // Only while noElectricity is true does the beam's end keep jumping; otherwise no further jump
  // is scheduled.
  if (noElectricity) Invoke("ChangeLightningEnd", kLightningJumpTime);
}

void HelicopterActivator::ChangeLightningEnd() {
  if (Transform* end = LightningEnd()) end->SetLocalPosition({Random::Range(kLightningReachMin.x, kLightningReachMax.x),
                                                              Random::Range(kLightningReachMin.y, kLightningReachMax.y)});
  // Calling the press handler again merely schedules the next jump: the beam is already on and the
  // sound loop returns at once.
  if (lightningOn) LightningButtonDown();
}

void HelicopterActivator::LightningButtonUp() {
  lightningOn = false;
  if (currentHelicopter && currentHelicopter->lightningObject) currentHelicopter->lightningObject->SetActive(false);
  isSoundPlaying = false;
  if (gameSound) gameSound->Stop();
  // Without this, a press soon after the release would find the old jump still waiting and run two
  // chains of jumps side by side.
  CancelInvoke("ChangeLightningEnd");
}

// Null when there is no model, no beam or fewer than two children, so callers must test the
// result.
Transform* HelicopterActivator::LightningEnd() const {
  if (!currentHelicopter || !currentHelicopter->lightningObject) return nullptr;
  Transform& beam = currentHelicopter->lightningObject->transform();
  return beam.childCount() > kLightningEndChild ? beam.GetChild(kLightningEndChild) : nullptr;
}

}  // namespace hh
