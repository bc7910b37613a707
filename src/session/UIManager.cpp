/*
 * Runs a level from start to exit on a few flags that the panels, the clock and the world's
 * reports share. RunOnStart resets them and hands the new helicopter to the camera and the
 * parallax; LevelStart lets the clock run, and the clock takes stars away as time runs out. The
 * first report of a win or a loss shuts out later ones, and a loss opens its panel only after a
 * delay. The panels' buttons lead back into RunOnStart or out to the loading scene. Level number,
 * best stars and tips already shown live in the save record.
 */
#include "UIManager.hpp"

#include <cstdio>
#include <vector>

#include "camera/CameraController.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "level/ItemsManager.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Config.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "session/SessionOutcome.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"
#include "text/Item.hpp"
#include "tutorial/TutorialManager.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {

namespace {

constexpr int kHundredthsPerSecond = 100;
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerMinute = kHundredthsPerSecond * kSecondsPerMinute;
// A float clock is a hair off its decimal value (605.3 is stored as
// 605.29998...); this much of a hundredth keeps the display from reading one
// hundredth short, far below what a player could ever see.
constexpr double kHundredthsTolerance = 0.01;
constexpr int kLastSingleDigit = 9;
// Levels count from 0, so a last level of 99 makes 100 of them.
constexpr int kLevelCount = UIManager::kLastLevel + 1;

// The record must exist before any session method runs; nothing here checks for null.
SerializationData& Record() { return *SerializationData::currentData; }

// A number as the clock shows it: two digits, a "0" in front of a single one.
void TwoDigits(int value, std::string& out) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, value <= kLastSingleDigit ? "0%d" : "%d", value);
  out = buffer;
}

// The index counts the Text components in the order the search returns them and is not checked, so
// a change to a panel's template must be matched in the k...Text constants.
Text* NthText(GameObject& panel, int index) { return panel.GetComponentsInChildren<Text>()[index]; }

}  // namespace

const MethodTable* UIManager::Methods() const {
  // Built once and shared by all instances. PreGameOver schedules the lose panel by name, and this
  // entry ties that name to the method.
  static const MethodTable table = MethodTable("UIManager").Method(kLosePanelCall, &UIManager::InstantiateLosePanel);
  return &table;
}

// ---------------------------------------------------------------------------
// Start and the level start sequence

void UIManager::Start() {
  Device::KeepScreenAwake(true);
  gameMusic = GetComponent<AudioSource>();
  if (GameObject* services = gameObject().runtime().FindWithTag(GlobalFunctions::kTag)) {
    if (GlobalFunctions* found = services->GetComponent<GlobalFunctions>())
      globalFunctions = found->InitializeGlobalFunctionsObject(mainCanvas.get(), goldText.get(), nullptr);
  }
  globalFunctions->SetGoldText(0);
  globalFunctions->ApplyAudioSettings();
  // Set before RunOnStart, which starts the camera controller.
  cameraController->globalFunctions = globalFunctions;
  if (Text* label = tutorialButton->GetComponentInChildren<Text>(true)) label->text = Item::tutorial;
  RunOnStart();
}

void UIManager::RunOnStart() {
  SerializationData& record = Record();
  // Indexes the per-level tables below, so it must be a real level here; ExitButton's -1 is meant
  // for the loading scene only.
  const int level = record.currentLevel;
  SessionOutcome::Clear();

  globalFunctions->CheckAndLoadAds();
  globalFunctions->SendAnalyticsMessage("kel_level_begin", "kel_level_begin", std::to_string(level));
  tipButton->SetActive(false);
  gameLose = false;
  gameRun = false;
  gameWin = false;
  // Comes before the camera and parallax are set up, since both are given the helicopter made
  // here.
  helicopterActivator->InstantiateHelicopter();

  if (level == 0) {
    if (record.language == kLongTutorialLanguage) {
      RectTransform& r = RectTransform::Of(*tutorialButton);
      r.sizeDelta = kLongTutorialSize;
      r.anchoredPosition = kLongTutorialAt;
    }
    tutorialButton->SetActive(true);
  } else {
    tutorialButton->SetActive(false);
  }

  itemsManager->SetItems();

  if (!musicClips.empty()) PlayMusic(DrawMusicIndex());

  // Both flags and the timer are set before SetTimerText runs: a negative timer left from the last
  // attempt would take its run-out branch and cost a star at once.
  star3 = true;
  star2 = true;
  timer = itemsManager->levelTime[level];
  // The win and lose panels switch the clock off, and a restart in the same scene has to bring it
  // back.
  timeCounter->SetEnabled(true);
  SetTimerText();
  for (int i = 0; i < static_cast<int>(timeStars.size()); ++i) {
    // Three stars stand at x -90, -60 and -30; this also undoes the closer placing that a lost
    // star leaves behind.
    timeStars[i]->rectTransform().anchoredPosition = {kStarSpacing * static_cast<float>(i) + kStarFirstX, kStarRowY};
    timeStars[i]->SetEnabled(true);
  }

  // Every start counts, restarts included. The end of a level asks for a full-screen ad once the
  // count reaches kAdCounterForLevelEnd, while ExitButton asks at any count but 0.
  ++record.adCounter;
  speedUpButton->gameObject().SetActive(false);
  cameraButton->SetActive(true);

  vehicleManager->RunOnStart();
  // Stays null when no helicopter was made, and the camera and parallax then receive null.
  GameObject* model = helicopterActivator->currentHelicopter ? &helicopterActivator->currentHelicopter->gameObject()
                                                             : nullptr;
  // The camera's fields are filled in before its own RunOnStart, so that it starts with this
  // level's helicopter and border.
  cameraController->helicopter = model;
  cameraController->levelMaxBorder = itemsManager->levelMaxBorders[level];
  cameraController->backgroundRewinder = itemsManager->backgroundRewinder;
  cameraController->RunOnStart();
  parallaxScroll->helicopter = model;
  parallaxScroll->RunOnStart();

  for (int i = 0; i < static_cast<int>(tipLevelNumbers.size()); ++i) {
    // The position in this list, not the level, picks the tip's panel, text and shown flag. With
    // tipLevelNumbers {0, 3, 7}, level 3 gives currentTip 1. The first match wins.
    if (tipLevelNumbers[i] != level) continue;
    currentTip = i;
    // Despite its name, showTips is true for a tip that has already been shown. Such a tip no
    // longer opens by itself, but its button still appears.
    if (!record.showTips[i]) InstantiateTipPanel();
    tipButton->SetActive(true);
    break;
  }
}

// ---------------------------------------------------------------------------
// Every frame: music, clock, back key

void UIManager::Update() {
  MusicCheck();
  ClockTick();
  BackKey();
}

int UIManager::DrawMusicIndex() const {
  // Three clips give a range of 0 to 2.9, which the cast cuts to 0, 1 or 2. The list must not be
  // empty; both callers check that first.
  const float r = Random::Range(0.0f, static_cast<float>(musicClips.size()) - kMusicDrawMargin);
  return static_cast<int>(r);
}

// The next clip goes on as the source's own clip rather than as a one-shot:
// a one-shot never counts as playing, so the check would start another one
// every frame once the first clip had ended.
void UIManager::PlayMusic(int index) {
  soundNumber = index;
  gameMusic->clip = musicClips[index];
  gameMusic->Play();
}

void UIManager::MusicCheck() {
  if (!gameMusic || musicClips.empty() || gameMusic->isPlaying()) return;
  // A clip without sound (its file is missing) never plays; drawing again
  // every frame would only use up the game's one random sequence.
  if (!gameMusic->clip || gameMusic->clip->empty()) return;
  // One clip has no other to change to; it plays again.
  if (musicClips.size() < 2) {
    PlayMusic(0);
    return;
  }
  // Draws until the index differs from the last clip's. The loop can end only because at least two
  // clips are left at this point.
  int next = DrawMusicIndex();
  while (next == soundNumber) next = DrawMusicIndex();
  PlayMusic(next);
}

void UIManager::ClockTick() {
  // With star2 gone no star is left to lose, so the clock stops and keeps showing the run-out
  // text.
  if (!gameRun || !star2) return;
  timer -= Time::deltaTime();
  SetTimerText();
}

void UIManager::SetTimerText() {
  // Only a time below zero ends a period; at exactly zero the star is still held.
  if (timer < 0.0f) {
    minutes = 0;
    seconds = 0;
    hoasecond = 0;
    TwoDigits(seconds, sseconds);
    TwoDigits(hoasecond, shoasecond);
    timeCounter->text = kRunOutText;
    if (star3) {
      star3 = false;
      // The two-star period starts afresh from a quarter of the level's time: a level of 80
      // seconds gives 20 more. What the last frame overran is dropped.
      timer = itemsManager->levelTime[Record().currentLevel] * kTwoStarShare;
      // The rightmost star goes out, and the other two move to -75 and -45, centred on -60, where
      // the last one will stand alone.
      timeStars[2]->SetEnabled(false);
      timeStars[0]->rectTransform().anchoredPosition = kTwoStarsLeft;
      timeStars[1]->rectTransform().anchoredPosition = kTwoStarsRight;
    } else if (star2) {
      star2 = false;
      timeStars[1]->SetEnabled(false);
      timeStars[0]->rectTransform().anchoredPosition = kOneStar;
    }
    // The run-out text stays for this frame; in the two-star period the next tick shows the new
    // time.
    return;
  }
  // Minutes, seconds and hundredths all from one count, so that they always agree.
  const int hundredths = static_cast<int>(static_cast<double>(timer) * kHundredthsPerSecond + kHundredthsTolerance);
  // For 605.3 seconds the count is 60530: 60530 / 6000 is 10 minutes, 605 % 60 is 5 seconds and 30
  // hundredths remain, shown as 10:05:30.
  minutes = hundredths / kHundredthsPerMinute;
  seconds = hundredths / kHundredthsPerSecond % kSecondsPerMinute;
  hoasecond = hundredths % kHundredthsPerSecond;
  TwoDigits(seconds, sseconds);
  TwoDigits(hoasecond, shoasecond);
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%d:%s:%s", minutes, sseconds.c_str(), shoasecond.c_str());
  timeCounter->text = buffer;
}

int UIManager::StarsCount() const {
  // star3 has to be asked first, because star2 is true during the three-star period as well. A win
  // is worth at least one star however late it comes.
  if (star3) return 3;
  if (star2) return 2;
  return 1;
}

void UIManager::BackKey() {
  // PreGameOver sets gameLose at once, so the key is already dead while the lose panel is still
  // waiting to open.
  if (gameWin || gameLose || !Input::GetKeyDown(Key::Back)) return;
  if (tutorialManager && tutorialManager->tutorialPanel) {
    // One press closes one thing. The tests run in order of precedence, tutorial panels first and
    // the pause panel last, and only with none of them open does the key pause the level.
    tutorialManager->TutorialNoButton();
  } else if (tutorialManager && tutorialManager->tutorialEndPanel) {
    tutorialManager->DestroyTutorialEndPanel();
  } else if (tipPanel) {
    DestroyTipPanel();
  } else if (globalFunctions->HandleBackKey()) {
    // The options panel, opened over the pause panel, closes alone.
  } else if (pausePanel) {
    DestroyPausePanel();
  } else {
    InstantiatePausePanel();
  }
}

// ---------------------------------------------------------------------------
// Start of play, loss and win
//
// The vehicles and world objects report here from scenes of their own in
// their tests, with no camera, helicopter driver or vehicle manager behind
// the session; those calls are skipped rather than failing the report.

void UIManager::LevelStart() {
  gameRun = true;
  tutorialButton->SetActive(false);
  cameraButton->SetActive(false);
  // The camera button has just been hidden, so a camera still in floating mode is switched over
  // here.
  if (cameraController && cameraController->floatingCameraMode) cameraController->ChangeMainObject();
}

void UIManager::PreGameOver() {
  // A crash may be reported by several objects; only the first report counts, and none counts
  // after a win.
  if (gameWin || gameLose) return;
  gameLose = true;
  SessionOutcome::Lose();
  if (helicopterActivator) helicopterActivator->blockSteer = true;
  if (vehicleManager) vehicleManager->VehicleStop();
  // gameRun stays true during this wait, so the clock ticks on until the panel opens.
  Invoke(kLosePanelCall, kLosePanelDelay);
}

void UIManager::ExplodeVehicleEnd() {
  if (vehicleManager) vehicleManager->ExplodeVehicle();
}

void UIManager::InstantiateLosePanel() {
  // Has to come before ShowBanner: closing a pause or tip panel hides the banner, which would take
  // away the one meant for this panel.
  DestroyPanels();
  GameObject* panel = gameObject().runtime().Instantiate(losePanelPrefab, &mainCanvas->transform());
  losePanel = panel;
  // The handlers are tied to buttons by position and hold a plain this, so the panel must not
  // outlive the session object.
  std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
  buttons[kLoseRestartButton]->onClick.AddListener([this] { RestartButton(); });
  buttons[kLoseExitButton]->onClick.AddListener([this] { ExitButton(); });
  globalFunctions->ShowBanner();
  std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
  texts[kLoseTitleText]->text = Item::losetitle;
  texts[kLoseRestartText]->text = Item::restart;
  texts[kLoseExitText]->text = Item::exit;

  if (globalFunctions->RewardedLoaded()) {
    // Collected before the ad button is added, so the positions are those of the bare template.
    // The button goes under the third rectangle, and the frame grows from 300 to 480 in height to
    // make room.
    std::vector<RectTransform*> rects = panel->GetComponentsInChildren<RectTransform>();
    GameObject* adButton =
        gameObject().runtime().Instantiate(watchAdButtonPrefab, &rects[kLoseWatchAdRect]->transform());
    watchAdButton = adButton;
    NthText(*adButton, kWatchAdText)->text = Item::watchads;
    adButton->GetComponentInChildren<Button>(true)->onClick.AddListener([this] { ShowRewardedAd(); });
    rects[kLoseFrameRect]->sizeDelta = kLoseFrameWithAd;
  }

  if (Record().adCounter >= kAdCounterForLevelEnd) globalFunctions->ShowInterstitial();
  gameRun = false;
  timeCounter->SetEnabled(false);
  globalFunctions->SendAnalyticsMessage("kel_level_lose", "kel_level_lose", std::to_string(Record().currentLevel));
}

void UIManager::InstantiateWinPanel() {
  // Shuts out a second win, and also a win reported during the delay after a loss.
  if (gameWin || gameLose) return;
  DestroyPanels();
  helicopterActivator->blockSteer = true;
  vehicleManager->VehicleStop();
  gameWin = true;

  SerializationData& record = Record();
  const int level = record.currentLevel;
  globalFunctions->ShowBanner();
  if (record.adCounter >= kAdCounterForLevelEnd) globalFunctions->ShowInterstitial();
  gameRun = false;
  timeCounter->SetEnabled(false);

  // Read once, so the message, the animation, the reward and the record all agree.
  const int stars = StarsCount();
  globalFunctions->SendAnalyticsMessage("kel_level_win", "kel_level_win",
                                        std::to_string(level) + " " + std::to_string(stars));
  // May start before the panel exists, because the routine waits before it first looks at
  // winPanel.
  StartCoroutine(kStarsRoutine, WinStarsAnimation(stars));

  const float levelTime = itemsManager->levelTime[level];
  int reward = itemsManager->baseGold[level];
  if (stars == 3) {
    // With 20 seconds left of an 80-second level the bonus is 20 * 10 + 80 * 1.25 = 300, added to
    // the level's base gold.
    reward += static_cast<int>(timer * kThreeStarGoldPerSecond + levelTime * kThreeStarGoldPerLevelSecond);
  } else if (stars == 2) {
    // Here timer counts the two-star period: 12.5 seconds left pay 62, the fraction being cut. A
    // one-star win pays the base gold alone.
    reward += static_cast<int>(timer * kTwoStarGoldPerSecond);
  }

  GameObject* panel = gameObject().runtime().Instantiate(winPanelPrefab, &mainCanvas->transform());
  winPanel = panel;
  std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
  texts[kWinRewardText]->text = std::to_string(reward);
  std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
  buttons[kWinExitButton]->onClick.AddListener([this] { ExitButton(); });
  buttons[kWinRestartButton]->onClick.AddListener([this] { RestartButton(); });
  buttons[kWinNextButton]->onClick.AddListener([this] { NextLevelButton(); });
  texts[kWinTitleText]->text = Item::wintitle;
  texts[kWinExitText]->text = Item::exit;
  texts[kWinRestartText]->text = Item::restart;
  texts[kWinNextText]->text = Item::nextlevel;

  // Keeps the best result, so a two-star replay leaves three stars standing.
  if (stars > record.levels[level]) record.levels[level] = stars;
  SessionOutcome::Win(stars, reward);
  // Takes the change in gold, not the new total; Start passes 0 for the same reason.
  globalFunctions->SetGoldText(reward);
}

// ---------------------------------------------------------------------------
// Ways out of a level
//
// A loss waits a second before its panel opens. Restart, next level and exit
// all cancel that wait: a restart within the second would otherwise see the
// old attempt's lose panel open over the new one, and an exit would leave a
// timed call behind for a scene that is going away.

void UIManager::RestartButton() {
  CancelInvoke(kLosePanelCall);
  tutorialManager->TutorialReset();
  InstantiateLoadingPanel();
  DestroyPausePanel();
  DestroyLosePanel();
  DestroyWinPanel();
  // Runs after the panels are closed, since it may open a tip with a banner that their closing
  // would hide again.
  RunOnStart();
}

void UIManager::NextLevelButton() {
  CancelInvoke(kLosePanelCall);
  tutorialManager->TutorialReset();
  InstantiateLoadingPanel();
  SerializationData& record = Record();
  // Moved on before RunOnStart, which reads the level from the record. After level 99 the count
  // reaches 100 and wraps to 0.
  ++record.currentLevel;
  if (record.currentLevel >= kLevelCount) record.currentLevel = 0;
  DestroyWinPanel();
  RunOnStart();
}

void UIManager::ExitButton() {
  CancelInvoke(kLosePanelCall);
  // Saved while currentLevel still names the level being left; after the -1 below, the file would
  // hold that instead.
  Serializer::SaveData();
  tutorialManager->TutorialReset();
  globalFunctions->StopGoldAnimation();
  DestroyPausePanel();
  DestroyLosePanel();
  DestroyWinPanel();
  if (Record().adCounter != 0) globalFunctions->ShowInterstitial();
  // Tells the loading scene to go back to the menu, so it must be set before the scene is loaded.
  Record().currentLevel = -1;
  SceneManager::LoadScene(SceneNames::kLoading);
}

void UIManager::PlayShortSound(int number) { globalFunctions->PlayButtonSound(number); }

void UIManager::OptionsButton() { globalFunctions->InstantiateOptionsPanel(); }

// ---------------------------------------------------------------------------
// Panels

void UIManager::InstantiatePausePanel() {
  globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  GameObject* panel = gameObject().runtime().Instantiate(pausePanelPrefab, &mainCanvas->transform());
  pausePanel = panel;
  std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
  buttons[kPauseResumeButton]->onClick.AddListener([this] { DestroyPausePanel(); });
  buttons[kPauseRestartButton]->onClick.AddListener([this] { RestartButton(); });
  buttons[kPauseOptionsButton]->onClick.AddListener([this] { OptionsButton(); });
  buttons[kPauseExitButton]->onClick.AddListener([this] { ExitButton(); });
  std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
  texts[kPauseTitleText]->text = Item::pause;
  texts[kPauseResumeText]->text = Item::resume;
  texts[kPauseRestartText]->text = Item::restart;
  texts[kPauseOptionsText]->text = Item::options;
  texts[kPauseExitText]->text = Item::exit;
  globalFunctions->ShowBanner();
}

void UIManager::DestroyPausePanel() {
  // Lets the ways out call this whether or not the panel is open; without it each call would click
  // and hide the banner. Nothing sets pausePanel to null, so the test counts on the Ref reading
  // empty once its object is destroyed.
  if (!pausePanel) return;
  globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  globalFunctions->HideBanner();
  Destroy(pausePanel.get());
}

void UIManager::InstantiateTipPanel() {
  // A reference into the record, so setting it below marks the tip as shown for later starts too.
  bool& shown = Record().showTips[currentTip];
  // A tip shown before was asked for with the tip button; the first showing
  // comes by itself at the level start and makes no click.
  if (shown) {
    globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  } else {
    shown = true;
  }
  GameObject* panel = gameObject().runtime().Instantiate(tipPanelPrefabs[currentTip], &mainCanvas->transform());
  tipPanel = panel;
  std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
  buttons[kTipCloseButton]->onClick.AddListener([this] { DestroyTipPanel(); });
  // Only this tip's template is expected to have a second button; the index would run past the
  // list on the others.
  if (currentTip == kVideoTip) buttons[kTipVideoButton]->onClick.AddListener([this] { TutorialVideoButton(); });
  NthText(*panel, kTipText)->text = Item::tiparray[currentTip];
  globalFunctions->ShowBanner();
}

void UIManager::DestroyTipPanel() {
  if (!tipPanel) return;
  globalFunctions->HideBanner();
  globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  Destroy(tipPanel.get());
}

void UIManager::TutorialVideoButton() { Device::OpenURL(Config::GetString(kTutorialVideoKey)); }

void UIManager::ShowRewardedAd() {
  globalFunctions->ShowRewarded();
  // The offer holds once per lose panel: the button goes, and the frame shrinks back to its height
  // without it.
  if (watchAdButton) Destroy(watchAdButton.get());
  if (losePanel)
    losePanel->GetComponentsInChildren<RectTransform>()[kLoseFrameRect]->sizeDelta = kLoseFrameWithoutAd;
}

void UIManager::DestroyLosePanel() {
  if (!losePanel) return;
  globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  globalFunctions->HideBanner();
  Destroy(losePanel.get());
}

void UIManager::DestroyWinPanel() {
  // Stopped even with no panel open: no star may land on a panel of an earlier win.
  StopCoroutine(kStarsRoutine);
  if (!winPanel) return;
  globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  globalFunctions->HideBanner();
  Destroy(winPanel.get());
}

void UIManager::DestroyPanels() {
  globalFunctions->DestroyOptionsPanel();
  DestroyPausePanel();
  DestroyTipPanel();
}

void UIManager::InstantiateLoadingPanel() {
  GameObject* panel = gameObject().runtime().Instantiate(loadingPanelPrefab, &mainCanvas->transform());
  loadingPanel = panel;
  NthText(*panel, kLoadingText)->text = Item::loading;
  // Removes itself after kLoadingPanelTime, so no caller has to close it.
  Destroy(panel, kLoadingPanelTime);
}

Routine UIManager::WinStarsAnimation(int starsCount) {
  co_await WaitForSeconds{kFirstStarDelay};
  // The panel can be closed during any wait, so it is tested after each one before its rectangles
  // are used.
  if (!winPanel) co_return;
  // Taken before the first star lands: every star added to the panel shifts
  // the numbering of the rectangles after it.
  const std::vector<RectTransform*> rects = winPanel->GetComponentsInChildren<RectTransform>();
  for (int k = 0; k < starsCount; ++k) {
    co_await WaitForSeconds{kStarInterval};
    if (!winPanel) co_return;
    // Stars land on rectangles 5, 7 and 9. With the waits above, they come about 1.5, 1.9 and 2.3
    // seconds after the win.
    gameObject().runtime().Instantiate(winStarPrefab, &rects[kWinFirstStarRect + kWinStarRectStep * k]->transform());
    globalFunctions->PlayButtonSound(GlobalFunctions::kStarSound);
  }
}

}  // namespace hh
