#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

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
  // Names of the timed call and the routine, a contract with the scheduler.
  static constexpr const char* kLosePanelCall = "InstantiateLosePanel";
  static constexpr const char* kStarsRoutine = "WinStarsAnimation";
  static constexpr float kLosePanelDelay = 1.0f;
  static constexpr float kLoadingPanelTime = 0.2f;
  static constexpr float kFirstStarDelay = 1.1f;
  static constexpr float kStarInterval = 0.4f;

  // The clock: the two-star period is this share of the level's time.
  static constexpr float kTwoStarShare = 0.25f;
  static constexpr const char* kRunOutText = "0:00:00";
  // The stars beside the clock, anchored positions in canvas units.
  static constexpr float kStarRowY = -103.0f;
  static constexpr float kStarFirstX = -90.0f;
  static constexpr float kStarSpacing = 30.0f;
  static constexpr Vec2 kTwoStarsLeft{-75.0f, kStarRowY};
  static constexpr Vec2 kTwoStarsRight{-45.0f, kStarRowY};
  static constexpr Vec2 kOneStar{-60.0f, kStarRowY};

  // The win's reward: gold per second left and per second of the level's time.
  static constexpr float kThreeStarGoldPerSecond = 10.0f;
  static constexpr float kThreeStarGoldPerLevelSecond = 1.25f;
  static constexpr float kTwoStarGoldPerSecond = 5.0f;
  static constexpr int kAdCounterForLevelEnd = 3;  // a win or loss asks for a full-screen ad from here
  static constexpr int kLastLevel = 99;

  // The first level's tutorial button in the one language that needs it bigger.
  static constexpr int kLongTutorialLanguage = 10;
  // Wider than the others' (240 x 80) for the longer word, its left end where theirs is.
  static constexpr Vec2 kLongTutorialSize{300.0f, 80.0f};
  static constexpr Vec2 kLongTutorialAt{330.0f, -62.0f};
  // The range end below the clip count keeps a truncated draw a valid index.
  static constexpr float kMusicDrawMargin = 0.1f;

  // Panels, by position in their template's hierarchy order.
  static constexpr int kPauseResumeButton = 0;
  static constexpr int kPauseRestartButton = 1;
  static constexpr int kPauseOptionsButton = 2;
  static constexpr int kPauseExitButton = 3;
  static constexpr int kPauseTitleText = 0;
  static constexpr int kPauseResumeText = 1;
  static constexpr int kPauseRestartText = 2;
  static constexpr int kPauseOptionsText = 3;
  static constexpr int kPauseExitText = 4;
  static constexpr int kTipCloseButton = 0;
  static constexpr int kTipVideoButton = 1;
  static constexpr int kTipText = 0;
  static constexpr int kVideoTip = 0;
  static constexpr int kLoseRestartButton = 0;
  static constexpr int kLoseExitButton = 1;
  static constexpr int kLoseTitleText = 0;
  static constexpr int kLoseRestartText = 1;
  static constexpr int kLoseExitText = 2;
  static constexpr int kLoseFrameRect = 1;
  static constexpr int kLoseWatchAdRect = 2;
  static constexpr Vec2 kLoseFrameWithAd{450.0f, 480.0f};
  static constexpr Vec2 kLoseFrameWithoutAd{450.0f, 300.0f};
  static constexpr int kWatchAdText = 0;
  static constexpr int kWinExitButton = 0;
  static constexpr int kWinRestartButton = 1;
  static constexpr int kWinNextButton = 2;
  static constexpr int kWinTitleText = 0;
  static constexpr int kWinRewardText = 1;
  static constexpr int kWinExitText = 2;
  static constexpr int kWinRestartText = 3;
  static constexpr int kWinNextText = 4;
  static constexpr int kWinFirstStarRect = 5;  // then every second rectangle
  static constexpr int kWinStarRectStep = 2;
  static constexpr int kLoadingText = 0;
  static constexpr const char* kTutorialVideoKey = "tutorialVideoUrl";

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

  // 3 while the three-star period lasts, 2 in the two-star period, then 1.
  int StarsCount() const;

 private:
  void MusicCheck();
  int DrawMusicIndex() const;
  void PlayMusic(int index);
  void ClockTick();
  void BackKey();
};

}  // namespace hh
