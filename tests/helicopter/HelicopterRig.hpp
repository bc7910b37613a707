/*
 * Builds a ground box, the helicopter driver, its joystick and its buttons in a runtime of their
 * own, and gives tests short calls to fly the result. The constructor swaps the global data root
 * and save record before anything is built, and the destructor puts the earlier ones back. A test
 * places the helicopter, sets the stick or taps the load button, runs steps, and then reads the
 * model, the body or the lift. Time moves only when a test runs frames, through the step helpers
 * or the public runtime.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/HelicopterPrefabs.hpp"
#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/ConstantForce2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/ui/Image.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh::testing {

// The helicopter driver of a game scene, headless, with the real model
// templates, the palette and the special-ability button, but no level session:
// the driver's calls to it are skipped, so tests look at what the helicopter
// itself does. One physics step per frame.
class HelicopterRig {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr float kBorderMin = -15.0f;
  static constexpr float kBorderMax = 60.0f;
  static constexpr float kGroundTop = -3.8f;

  // The runtime and its modules already exist here, since their member initialisers run before
  // this body. Root and record are set before the build, so that the driver finds the chosen
  // helicopter and parts from the start.
  explicit HelicopterRig(int helicopter, SerializationData::PartGrid parts = SerializationData::DefaultParts())
      : previousRoot_(Resources::DataRoot()), previousRecord_(SerializationData::currentData) {
    Resources::SetDataRoot(std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data");
    SerializationData::currentData = SerializationData::Create();
    SerializationData::currentData->currentHelicopter = helicopter;
    SerializationData::currentData->helicopterParts = parts;

    GameObject* ground = rt.CreateObject("Ground");
    ground->tag = "Ground";
    // The box is 1 high and centred half a unit under kGroundTop, at -4.3, so its upper face lies
    // at -3.8.
    ground->transform().SetPosition({0.0f, kGroundTop - 0.5f});
    ground->AddComponent<BoxCollider2D>()->SetSize({400.0f, 1.0f});

    // The driver's fields are filled before EndBuild; tests count on its model, body and hook
    // being there as soon as the constructor returns.
    rt.BeginBuild();
    buttons = rt.CreateObject("HelicopterButtons");
    loadButton = rt.CreateObject("LoadButton", &buttons->transform())->AddComponent<Image>();
    joystick = rt.CreateObject("Joystick")->AddComponent<HelicopterJoystick>();
    driver = rt.CreateObject("HelicopterActivator")->AddComponent<HelicopterActivator>();
    driver->helicopterButtons = buttons;
    driver->helicopterJoystick = joystick;
    driver->helicopterObjects = HelicopterPrefabs::Models();
    driver->helicopterColors = HelicopterPrefabs::Palette();
    driver->specialAbilityButtonPrefab = HelicopterPrefabs::SpecialAbilityButton();
    for (size_t i = 0; i < driver->specialAbilitySprites.size(); ++i)
      driver->specialAbilitySprites[i] = Sprite{"ability" + std::to_string(i) + ".svg"};
    // Indexed by the hook's state: 0 idle, 1 armed, 2 holding.
    driver->takeLoadSprites = {Sprite{"idle.svg"}, Sprite{"armed.svg"}, Sprite{"holding.svg"}};
    driver->loadButton = loadButton;
    driver->heliBorderMin = kBorderMin;
    driver->heliBorderMax = kBorderMax;
    rt.EndBuild();
  }
  // Runs before the runtime member is destroyed. Rigs alive at the same time must end in reverse
  // order, or the wrong globals stay behind.
  ~HelicopterRig() {
    SerializationData::currentData = previousRecord_;
    Resources::SetDataRoot(previousRoot_);
  }
  HelicopterRig(const HelicopterRig&) = delete;
  HelicopterRig& operator=(const HelicopterRig&) = delete;

  HelicopterController& model() const { return *driver->currentHelicopter; }
  Rigidbody2D& body() const { return *driver->helicopterRb; }
  // The force as set, whether or not the component is enabled.
  float lift() const { return driver->constantForce->force.y; }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kStep);
  }
  // Rounds to the nearest step: 0.5 s gives 25. Without the added half, a quotient just under 25
  // would be cut to 24.
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }
  void Stick(Vec2 v) { joystick->inputVector = v; }
  // Puts the helicopter at rest at a point in the air, level and free to turn.
  void PlaceAt(Vec2 at) {
    model().transform().SetPosition(at);
    model().transform().SetAngle(0.0f);
    // Motion left from earlier steps would otherwise carry on from the new place.
    body().SetVelocity({});
    body().SetAngularVelocity(0.0f);
  }

  // A box with a body of its own, tagged; no gravity unless asked, so it stays put.
  GameObject* Thing(const std::string& tag, Vec2 at, Vec2 size, float mass = 1.0f, float gravityScale = 0.0f) {
    GameObject* o = rt.CreateObject(tag);
    o->tag = tag;
    o->transform().SetPosition(at);
    Rigidbody2D* rb = o->AddComponent<Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetGravityScale(gravityScale);
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
  }
  // The middle of the hook's catching area, in the world.
  Vec2 HookArea() const {
    // The collider's offset is in the hook's own space, so the result follows the helicopter's
    // position and tilt; ask again after it has moved.
    const Transform& hook = driver->handlerTrigger->transform();
    return hook.TransformPoint(driver->handlerTrigger->GetComponent<BoxCollider2D>()->offset());
  }

  // Must stay ahead of the modules, whose initialisers call AddModule on it.
  Runtime rt;
  Input* input = rt.AddModule(std::make_unique<Input>());
  PhysicsWorld* world = rt.AddModule(std::make_unique<PhysicsWorld>());
  GameObject* buttons = nullptr;
  Image* loadButton = nullptr;
  HelicopterJoystick* joystick = nullptr;
  HelicopterActivator* driver = nullptr;

 private:
  std::filesystem::path previousRoot_;
  SerializationData* previousRecord_;
};

}  // namespace hh::testing
