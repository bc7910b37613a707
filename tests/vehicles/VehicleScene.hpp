#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/VehiclePrefabs.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "level/ItemsManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "session/UIManager.hpp"
#include "startup/save/SerializationData.hpp"
#include "vehicles/VehicleController.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh::testing {

// The game scene's part that the vehicle manager talks to, headless: the
// manager with its start area, the speed-up button and the progress bar laid
// out as the level screen has them, a helicopter, and the real vehicle
// templates on a test road. The session, the driver and the builder stand on
// inactive objects: the manager only calls and reads them, and their own
// start-up belongs to other tests.
class VehicleScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;  // the headless frame
  static constexpr float kStep = 0.02f;
  static constexpr float kRoadY = VehiclePrefabs::kRoadY;
  static constexpr float kRoadLength = 560.0f;
  static constexpr Color kBaseColor{0.9f, 0.6f, 0.2f, 1.0f};
  // Where the helicopter waits out of the way of everything.
  static constexpr Vec2 kHelicopterParked{-10.0f, 40.0f};
  // The scene's start area.
  static constexpr float kAreaLeft = -15.0f, kAreaRight = 300.0f, kAreaBottom = -2.4f, kAreaTop = 12.0f;

  VehicleScene() : savedRecord_(SerializationData::currentData) {
    SortingLayers::Set({"Background", "Scenery", "Terrain", "Default", "Foreground", "Effects"});
    SerializationData::currentData = SerializationData::Create();
    SerializationData::currentData->currentLevel = 0;

    GameObject* off = rt.CreateObject("controllers");
    off->SetActive(false);
    session = rt.CreateObject("UIManager", &off->transform())->AddComponent<UIManager>();
    session->tutorialButton = rt.CreateObject("TutorialButton", &off->transform());
    session->cameraButton = rt.CreateObject("CameraButton", &off->transform());
    driver = rt.CreateObject("HelicopterActivator", &off->transform())->AddComponent<HelicopterActivator>();
    builder = rt.CreateObject("ItemsManager", &off->transform())->AddComponent<ItemsManager>();
    HelicopterActivator::HelicopterActivatorScript = driver;

    helicopter = rt.CreateObject("helicopter");
    helicopter->tag = "Helicopter";
    helicopter->transform().SetPosition(kHelicopterParked);
    auto* heliBody = helicopter->AddComponent<Rigidbody2D>();
    heliBody->SetGravityScale(0.0f);
    helicopter->AddComponent<BoxCollider2D>()->SetSize({2.0f, 1.0f});
    driver->currentHelicopter = helicopter->AddComponent<HelicopterController>();

    BuildSpeedUpButton();
    BuildProgressBar();

    GameObject* managerObject = rt.CreateObject("VehicleManager");
    manager = managerObject->AddComponent<VehicleManager>();
    auto* area = managerObject->AddComponent<BoxCollider2D>();
    area->SetTrigger(true);
    area->SetSize({kAreaRight - kAreaLeft, kAreaTop - kAreaBottom});
    area->SetOffset({(kAreaLeft + kAreaRight) / 2.0f, (kAreaBottom + kAreaTop) / 2.0f});
    manager->uiManager = session;
    manager->itemsManager = builder;
    manager->speedUpButton = speedUp;
    manager->buttonBaseColor = kBaseColor;
    manager->secondArrowImage = secondArrow;
    for (int i = 0; i < 5; ++i) manager->vehicleIcons[static_cast<size_t>(i)] = Sprite{"hud/icon" + std::to_string(i) + ".svg"};
    manager->vehicleIcon = vehicleMarker;
    manager->helicopterIcon = helicopterMarker;
    session->speedUpButton = speedUp;
  }
  ~VehicleScene() override {
    HelicopterActivator::HelicopterActivatorScript = nullptr;
    SerializationData::currentData = savedRecord_;
  }

  // --- the world ---------------------------------------------------------------

  // A road surface from left to right through the given corners.
  GameObject* Road(std::vector<Vec2> points, const char* tag = "Ground") {
    GameObject* g = rt.CreateObject(tag);
    g->tag = tag;
    g->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
    return g;
  }
  // The flat road of every ground level, far enough each way.
  GameObject* FlatRoad() { return Road({{-60.0f, kRoadY}, {400.0f, kRoadY}}); }
  // The water levels' floor under the whole water, which ship hulls rest on.
  GameObject* WaterFloor() {
    GameObject* g = rt.CreateObject("Water");
    g->tag = "Water";
    g->transform().SetPosition({100.0f, VehiclePrefabs::kWaterFloorY - 0.5f});
    g->AddComponent<BoxCollider2D>()->SetSize({400.0f, 1.0f});
    return g;
  }

  // Instantiates template `index` as the builder does and hands it to the manager.
  GameObject* PlaceVehicle(int index, int type) {
    GameObject* v = rt.Instantiate(templates[static_cast<size_t>(index)]);
    manager->type = type;
    manager->vehicle = v;
    manager->vehicleSmoke = v->GetComponent<VehicleController>()->smoke;
    return v;
  }
  // Both ships of a two-ship level, the second 11 units to the right.
  void PlaceTwoShips() {
    GameObject* first = PlaceVehicle(VehiclePrefabs::kShip, VehicleManager::kTwoShips);
    GameObject* second = rt.Instantiate(templates[VehiclePrefabs::kShip]);
    second->transform().SetPosition(first->transform().position() + Vec2{11.0f, 0.0f});
    manager->vehicle2 = second;
    manager->vehicle2Smoke = second->GetComponent<VehicleController>()->smoke;
  }
  // The start of a level: the manager prepares, and a first frame starts everything.
  void StartLevel() {
    manager->RunOnStart();
    Frames(1);
  }
  // The helicopter lifts off its pad into the start area.
  void TakeOff() {
    helicopter->transform().SetPosition({0.0f, 0.0f});
    Steps(2);
  }

  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) rt.Frame(dt);
  }
  void Steps(int n) { Frames(n, kStep); }
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

  // --- what the player sees ------------------------------------------------------

  std::vector<WheelJoint2D*> Joints(GameObject* v) const { return v->GetComponentsInChildren<WheelJoint2D>(); }
  Color Face() const { return speedUpFace->color; }
  bool SecondArrowShown() const { return secondArrow->gameObject().activeSelf(); }
  bool ButtonShown() const { return speedUp->gameObject().activeSelf(); }
  float Speed(GameObject* v) const { return v->GetComponent<Rigidbody2D>()->velocity().x; }

  Runtime rt;
  PhysicsWorld* world = rt.AddModule(std::make_unique<PhysicsWorld>());
  std::array<Prefab, 6> templates = VehiclePrefabs::Vehicles();
  UIManager* session;
  HelicopterActivator* driver;
  ItemsManager* builder;
  GameObject* helicopter;
  VehicleManager* manager;
  Button* speedUp;
  Image* speedUpFace;
  Image* secondArrow;
  Image* buttonIcon;
  RectTransform* vehicleMarker;
  RectTransform* helicopterMarker;
  Image* markerIcon;

 private:
  Image* UiImage(const std::string& name, Transform* parent) {
    GameObject* o = rt.CreateObject(name, parent);
    RectTransform::Of(*o);
    return o->AddComponent<Image>();
  }
  // In hierarchy order: [0] the face, [1] the first arrow, [2] the second, [3] the icon.
  void BuildSpeedUpButton() {
    speedUpFace = UiImage("SpeedUpButton", nullptr);
    speedUp = speedUpFace->gameObject().AddComponent<Button>();
    Transform* t = &speedUpFace->transform();
    UiImage("Arrow1", t);
    secondArrow = UiImage("Arrow2", t);
    buttonIcon = UiImage("VehicleIcon", t);
  }
  // The markers hang from a zero-width strip at the left end of the bar.
  void BuildProgressBar() {
    Image* bar = UiImage("ProgressBar", nullptr);
    bar->rectTransform().sizeDelta = {kRoadLength, 36.0f};
    GameObject* road = rt.CreateObject("ProgressRoad", &bar->transform());
    RectTransform::Of(*road).sizeDelta = {0.0f, 36.0f};
    Image* vehiclePin = UiImage("VehicleMarker", &road->transform());
    markerIcon = UiImage("Icon", &vehiclePin->transform());
    Image* heliPin = UiImage("HelicopterMarker", &road->transform());
    UiImage("Icon", &heliPin->transform());
    vehicleMarker = &vehiclePin->rectTransform();
    helicopterMarker = &heliPin->rectTransform();
  }

  SerializationData* savedRecord_;
};

}  // namespace hh::testing
