#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../services/ServicesFixture.hpp"
#include "camera/CameraController.hpp"
#include "content/SceneCatalog.hpp"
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

// The game scene as the game builds it, with the services object the launch
// would have made, entered straight for a level. Nothing runs until the
// scene's first frame, so a test sets the save record (and may swap the
// music or the sounds) between Load and the first Frame; Begin does both.
class SessionFixture : public ServicesFixture {
 protected:
  static constexpr float kLongClip = 1000.0f;  // seconds: plays for the whole test
  static constexpr float kMusicLength = 30.0f;
  static constexpr uint64_t kSeed = 7;

  explicit SessionFixture(int width = 1280, int height = 720, bool draw = false)
      : ServicesFixture(width, height, draw) {
    Random::Seed(kSeed);
    SceneCatalog::RegisterAll(rt);
  }

  // The scene is there but has not started: the session's Start is still to come.
  void Load(int level) {
    record().currentLevel = level;
    rt.LoadScene(SceneNames::kGame);
    session = rt.FindByName("UIManager")->GetComponent<UIManager>();
    music = session->GetComponent<AudioSource>();
    // Pieces of music with a length, as the sound files will have.
    session->musicClips = {std::make_shared<AudioClip>("music0", kMusicLength),
                           std::make_shared<AudioClip>("music1", kMusicLength)};
    sceneCanvas = &session->mainCanvas->gameObject();
    sceneGold = session->goldText.get();
    tutorialButton = session->tutorialButton.get();
    cameraButton = session->cameraButton.get();
    speedUpButton = session->speedUpButton.get();
    tipButton = session->tipButton.get();
    clock = session->timeCounter.get();
    for (int i = 0; i < 3; ++i) stars[i] = session->timeStars[i].get();
    helicopter = session->helicopterActivator.get();
    items = session->itemsManager.get();
    vehicles = session->vehicleManager.get();
    camera = session->cameraController.get();
    tutorial = session->tutorialManager.get();
    begun_ = true;
  }

  void Begin(int level) {
    Load(level);
    Frame();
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
  TutorialManager* tutorial = nullptr;
  AudioSource* music = nullptr;
  UIManager* session = nullptr;

 private:
  bool begun_ = false;
};

}  // namespace hh::testing
