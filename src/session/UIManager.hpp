#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class AudioClip;
class AudioSource;
class Button;
class CameraController;
class GameObject;
class GlobalFunctions;
class HelicopterActivator;
class Image;
class ItemsManager;
class ParallaxScroll;
class RectTransform;
class Text;
class TutorialManager;
class VehicleManager;

// The level session: starts a level in a fixed order, runs the clock and its
// star rule, hears the world's reports of a win or a loss, pays the win and
// records its stars, and leads out of a level by restart, next level or exit.
// Restart and next level run RunOnStart again in the same scene.
class UIManager : public Component {
 public:
  // Set in the scene.
  Ref<RectTransform> mainCanvas;
  Ref<Text> goldText;
  Ref<GlobalFunctions> globalFunctions;  // found by tag at start
  Ref<VehicleManager> vehicleManager;
  Ref<HelicopterActivator> helicopterActivator;
  Ref<ItemsManager> itemsManager;
  Ref<CameraController> cameraController;
  Ref<ParallaxScroll> parallaxScroll;
  Ref<TutorialManager> tutorialManager;
  AudioSource* gameMusic = nullptr;  // on this object, fetched at start
  std::vector<std::shared_ptr<AudioClip>> musicClips;
  int soundNumber = 0;

  Prefab pausePanelPrefab;
  Ref<GameObject> pausePanel;
  Prefab winStarPrefab;
  Prefab winPanelPrefab;
  Ref<GameObject> winPanel;
  Prefab losePanelPrefab;
  Ref<GameObject> losePanel;
  Prefab loadingPanelPrefab;
  Ref<GameObject> loadingPanel;

  std::array<Ref<Image>, 3> timeStars;
  bool star3 = true;
  bool star2 = true;
  float timer = 0.0f;
  Ref<Text> timeCounter;
  int minutes = 0;
  int seconds = 0;
  std::string sseconds;
  int hoasecond = 0;
  std::string shoasecond;
  bool gameRun = false;
  bool gameWin = false;
  bool gameLose = false;

  Prefab watchAdButtonPrefab;
  Ref<GameObject> watchAdButton;
  Ref<GameObject> tutorialButton;
  Ref<GameObject> cameraButton;
  Ref<Button> speedUpButton;
  Ref<GameObject> tipButton;
  std::vector<int> tipLevelNumbers;
  std::vector<Prefab> tipPanelPrefabs;
  Ref<GameObject> tipPanel;
  int currentTip = 0;

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;

  void RunOnStart();
  void SetTimerText();
  void LevelStart();
  void PreGameOver();
  void ExplodeVehicleEnd();
  void InstantiateWinPanel();
  void InstantiateLosePanel();
  void RestartButton();
  void NextLevelButton();
  void ExitButton();
  void PlayShortSound(int number);
  void OptionsButton();

  // In-level panels.
  void InstantiatePausePanel();
  void DestroyPausePanel();
  void InstantiateTipPanel();
  void DestroyTipPanel();
  void TutorialVideoButton();
  void ShowRewardedAd();
  void DestroyLosePanel();
  void DestroyWinPanel();
  void DestroyPanels();
  void InstantiateLoadingPanel();
  Routine WinStarsAnimation(int starsCount);
};

}  // namespace hh
