#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../services/ServicesFixture.hpp"
#include "camera/CameraController.hpp"
#include "content/SessionPrefabs.hpp"
#include "content/UiFactory.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "level/ItemsManager.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Random.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "session/UIManager.hpp"
#include "startup/SceneNames.hpp"
#include "tutorial/TutorialManager.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh::testing {

// A game scene cut down to what the level session touches: the services
// object, a canvas with the session's controls, the level session with its
// panel templates, and the other controllers as they are (a controller that
// is not built yet does nothing, which is all the session needs of it).
// Nothing runs until Begin(), so a test first sets the save record.
class SessionFixture : public ServicesFixture {
 protected:
  static constexpr float kLongClip = 1000.0f;  // seconds: plays for the whole test
  static constexpr float kMusicLength = 30.0f;

  explicit SessionFixture(int width = 1280, int height = 720, bool draw = false)
      : ServicesFixture(width, height, draw) {
    Random::Seed(kSeed);
    rt.RegisterScene(SceneNames::kLoading, [](Runtime&) {});
    GameObject& canvasObject = UiFactory::Canvas(rt, "Canvas");
    sceneCanvas = &canvasObject;
    sceneGold = &UiFactory::GoldDisplay(canvasObject);
    tutorialButton = &UiFactory::TextButton(canvasObject, "TutorialButton", "", {0.5f, 1.0f}, {0, -60}, {160, 60})
                          .gameObject();
    cameraButton = &UiFactory::TextButton(canvasObject, "CameraButton", "", {0, 1}, {100, -200}, {90, 90}).gameObject();
    speedUpButton = &UiFactory::TextButton(canvasObject, "SpeedUpButton", "", {1, 0}, {-100, 100}, {90, 90});
    Button& tip = UiFactory::TextButton(canvasObject, "TipButton", "", {0, 1}, {100, -300}, {90, 90});
    tipButton = &tip.gameObject();
    clock = &UiFactory::Label(canvasObject, "TimeCounter", "", 40, {0.5f, 1.0f}, {0, -60}, {200, 50});
    for (int i = 0; i < 3; ++i)
      stars[i] = &UiFactory::Picture(canvasObject, "TimeStar" + std::to_string(i), "", {1, 1}, {}, {28, 28});

    helicopter = rt.CreateObject("Helicopter")->AddComponent<HelicopterActivator>();
    items = rt.CreateObject("Level")->AddComponent<ItemsManager>();
    vehicles = rt.CreateObject("Vehicles")->AddComponent<VehicleManager>();
    camera = rt.CreateObject("Camera")->AddComponent<CameraController>();
    parallax = rt.CreateObject("Parallax")->AddComponent<ParallaxScroll>();
    tutorial = rt.CreateObject("Tutorial")->AddComponent<TutorialManager>();

    GameObject* sessionObject = rt.CreateObject("UIManager");
    music = sessionObject->AddComponent<AudioSource>();
    music->playOnAwake = false;
    session = sessionObject->AddComponent<UIManager>();
    session->mainCanvas = &RectTransform::Of(canvasObject);
    session->goldText = sceneGold;
    session->vehicleManager = vehicles;
    session->helicopterActivator = helicopter;
    session->itemsManager = items;
    session->cameraController = camera;
    session->parallaxScroll = parallax;
    session->tutorialManager = tutorial;
    session->musicClips = {std::make_shared<AudioClip>("music0", kMusicLength),
                           std::make_shared<AudioClip>("music1", kMusicLength)};
    session->pausePanelPrefab = SessionPrefabs::PausePanel();
    session->winStarPrefab = SessionPrefabs::WinStar();
    session->winPanelPrefab = SessionPrefabs::WinPanel();
    session->losePanelPrefab = SessionPrefabs::LosePanel();
    session->loadingPanelPrefab = SessionPrefabs::LoadingPanel();
    session->watchAdButtonPrefab = SessionPrefabs::WatchAdButton();
    session->timeStars = {stars[0], stars[1], stars[2]};
    session->timeCounter = clock;
    session->tutorialButton = tutorialButton;
    session->cameraButton = cameraButton;
    session->speedUpButton = speedUpButton;
    session->tipButton = tipButton;
    session->tipLevelNumbers = SessionPrefabs::TipLevelNumbers();
    session->tipPanelPrefabs = SessionPrefabs::TipPanels();
    UIManager* s = session;
    tip.onClick.AddListener([s] { s->InstantiateTipPanel(); });
  }

  // The scene's first frame: the session starts the level of the record.
  void Begin(int level) {
    record().currentLevel = level;
    Frame();
    begun_ = true;
  }

  // The first level of a test as the scene starts it, a later one as a restart does.
  void StartLevel(int level) {
    if (!begun_) {
      Begin(level);
      return;
    }
    record().currentLevel = level;
    session->RestartButton();
  }

  // Interface sounds that last the whole test, so that activeVoices() counts every one played.
  void KeepSoundsPlaying() {
    for (auto& clip : services->uiSounds) clip = std::make_shared<AudioClip>("ui", kLongClip);
  }

  void StartAdvertising() {
    services->LoadAds(GlobalFunctions::kPersonalised);
    ads->Pump();  // the stand-in answers the loads, without a frame that would start the scene
  }

  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> values;
    for (const FileAnalytics::Event& e : analytics.Events())
      if (e.name == name) values.push_back(e.value);
    return values;
  }

  int CountNamed(const std::string& name) const {
    int n = 0;
    for (const auto& o : rt.objects())
      if (o->IsAlive() && o->name == name) ++n;
    return n;
  }

  static constexpr uint64_t kSeed = 7;

  GameObject* sceneCanvas = nullptr;
  Text* sceneGold = nullptr;
  GameObject* tutorialButton = nullptr;
  GameObject* cameraButton = nullptr;
  Button* speedUpButton = nullptr;
  GameObject* tipButton = nullptr;
  Text* clock = nullptr;
  Image* stars[3] = {};
  HelicopterActivator* helicopter = nullptr;
  ItemsManager* items = nullptr;
  VehicleManager* vehicles = nullptr;
  CameraController* camera = nullptr;
  ParallaxScroll* parallax = nullptr;
  TutorialManager* tutorial = nullptr;
  AudioSource* music = nullptr;
  UIManager* session = nullptr;

 private:
  bool begun_ = false;
};

}  // namespace hh::testing
