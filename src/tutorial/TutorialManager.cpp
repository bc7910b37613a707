#include "TutorialManager.hpp"

#include <vector>

#include "camera/CameraController.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "session/UIManager.hpp"
#include "startup/save/SerializationData.hpp"
#include "text/Item.hpp"
#include "tutorial/TutorialProgress.hpp"

namespace hh {

namespace {

// The arrows of each step, by their index in the scene's lists.
constexpr int kCameraArrow = 0;
constexpr int kJoystickArrow = 1;
constexpr int kFlyOnArrow = 2;
constexpr int kLoadArrow = 3;
constexpr int kSpeedUpArrow = 4;
constexpr int kCrateArrow = 0;
constexpr int kPitArrowLeft = 1;
constexpr int kPitArrowRight = 2;

SerializationData& Record() { return *SerializationData::currentData; }

void RemoveClick(Button* button, int& listener) {
  if (button && listener) button->onClick.RemoveListener(listener);
  listener = 0;
}

}  // namespace

const MethodTable* TutorialManager::Methods() const {
  static const MethodTable table =
      MethodTable("TutorialManager").Coroutine(kJoystickRoutine, &TutorialManager::WaitOnJoystickMove);
  return &table;
}

// The controller starts once per visit to the level scene, so a restart of
// the first level does not ask again by itself; the tutorial button does.
void TutorialManager::Start() {
  const SerializationData& record = Record();
  if (!record.tutorial && record.currentLevel == kTutorialLevel) InstantiateTutorialPanel();
}

// ---------------------------------------------------------------------------
// The question

void TutorialManager::InstantiateTutorialPanel() {
  SerializationData& record = Record();
  // Asked before, so this one was asked for with the tutorial button and
  // clicks; the first asking comes by itself, silently. The flag reaches the
  // file with the next save.
  if (record.tutorial) {
    PlayClick();
  } else {
    record.tutorial = true;
  }
  GameObject* panel = gameObject().runtime().Instantiate(tutorialPanelPrefab, &mainCanvas->transform());
  tutorialPanel = panel;
  std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
  buttons[kYesButton]->onClick.AddListener([this] { TutorialYesButton(); });
  buttons[kNoButton]->onClick.AddListener([this] { TutorialNoButton(); });
  std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
  texts[kQuestionText]->text = Item::tutorial + "?";
  texts[kYesText]->text = Item::yes;
  texts[kNoText]->text = Item::no;
}

void TutorialManager::TutorialNoButton() {
  PlayClick();
  DestroyIfThere(tutorialPanel);
}

// ---------------------------------------------------------------------------
// The steps, in the order the player meets them

void TutorialManager::TutorialYesButton() {
  tutorialOn = true;
  TutorialProgress::Started();
  PlayClick();
  DestroyIfThere(tutorialPanel);
  // The first level's tip tells in words what the tutorial is about to show;
  // left open, its dimmed screen would keep the first arrow's button out of reach.
  if (uiManager) uiManager->DestroyTipPanel();
  SwitchControl(helicopterJoystick.get(), false);
  SwitchControl(loadButton.get(), false);
  SwitchControl(tutorialButton.get(), false);
  SwitchControl(tipButton.get(), false);
  SwitchControl(speedUpTruckButton.get(), false);
  step1Listener_ = cameraButton->onClick.AddListener([this] { Step1Done(); });
  currentArrow = PlaceCanvasArrow(kCameraArrow);
  truckColliders = gameObject().runtime().Instantiate(truckCollidersPrefab, &transform());
}

// The camera's own listener has already switched to the free view.
void TutorialManager::Step1Done() {
  TutorialProgress::StepDone(1);
  DestroyIfThere(currentArrow);
  RemoveClick(cameraButton.get(), step1Listener_);
  slideTip = gameObject().runtime().Instantiate(slideTipPrefab, &mainCanvas->transform());
  cameraController->tutorialUse = true;
}

void TutorialManager::Step2Done() {
  TutorialProgress::StepDone(2);
  DestroyIfThere(slideTip);
  currentArrow = PlaceCanvasArrow(kCameraArrow);
  step3Listener_ = cameraButton->onClick.AddListener([this] { Step3Done(); });
}

// The camera's own listener has already started the way back to the helicopter.
void TutorialManager::Step3Done() {
  TutorialProgress::StepDone(3);
  DestroyIfThere(currentArrow);
  RemoveClick(cameraButton.get(), step3Listener_);
  SwitchControl(cameraButton.get(), false);
  SwitchControl(helicopterJoystick.get(), true);
  StartCoroutine(kJoystickRoutine);
  currentArrow = PlaceCanvasArrow(kJoystickArrow);
}

Routine TutorialManager::WaitOnJoystickMove() {
  for (;;) {
    const Vec2 v = helicopterJoystick ? helicopterJoystick->JoystickPosition() : Vec2{};
    if (v.x != 0.0f || v.y != 0.0f) {
      Step4Done();
      co_return;
    }
    co_await NextFrame{};
  }
}

void TutorialManager::Step4Done() {
  TutorialProgress::StepDone(4);
  DestroyIfThere(currentArrow);
  currentArrow = PlaceCanvasArrow(kFlyOnArrow);
  currentTrigger = PlaceTrigger(kFirstPlaceArea);
}

void TutorialManager::Step5Done() {
  TutorialProgress::StepDone(5);
  DestroyIfThere(currentArrow);
  DestroyIfThere(currentTrigger);
  currentArrow = PlaceCanvasArrow(kLoadArrow);
  SwitchControl(loadButton.get(), true);
  step6Listener_ = loadButton->onClick.AddListener([this] { Step6Done(); });
}

// The hook is open now (the button's own listener ran first); it stays open
// with the button off until it has the crate over the pit.
void TutorialManager::Step6Done() {
  TutorialProgress::StepDone(6);
  DestroyIfThere(currentArrow);
  SwitchControl(loadButton.get(), false);
  RemoveClick(loadButton.get(), step6Listener_);
  currentTrigger = PlaceTrigger(kCrateArea);
  currentArrow = gameObject().runtime().Instantiate(terrainArrows[kCrateArrow], &currentTrigger->transform());
}

void TutorialManager::Step7Done() {
  TutorialProgress::StepDone(7);
  DestroyIfThere(currentArrow);
  DestroyIfThere(currentTrigger);
  DestroyIfThere(truckColliders);
  currentTrigger = PlaceTrigger(kSecondPlaceArea);
  currentArrow = PlaceCanvasArrow(kFlyOnArrow);
}

void TutorialManager::Step8Done() {
  TutorialProgress::StepDone(8);
  DestroyIfThere(currentArrow);
  DestroyIfThere(currentTrigger);
  Runtime& runtime = gameObject().runtime();
  currentArrow = runtime.Instantiate(terrainArrows[kPitArrowLeft], &transform());
  currentArrow2 = runtime.Instantiate(terrainArrows[kPitArrowRight], &transform());
  currentTrigger = PlaceTrigger(kPitLeftArea);
  currentTrigger2 = PlaceTrigger(kPitRightArea);
}

void TutorialManager::CheckStep9Done() {
  if (condition1 && condition2 && !step9Done) {
    step9Done = true;
    Step9Done();
  }
}

void TutorialManager::Step9Done() {
  TutorialProgress::StepDone(9);
  DestroyIfThere(currentArrow);
  DestroyIfThere(currentArrow2);
  DestroyIfThere(currentTrigger);
  DestroyIfThere(currentTrigger2);
  currentArrow = PlaceCanvasArrow(kLoadArrow);
  step10Listener_ = loadButton->onClick.AddListener([this] { Step10Done(); });
  SwitchControl(loadButton.get(), true);
}

void TutorialManager::Step10Done() {
  TutorialProgress::StepDone(10);
  DestroyIfThere(currentArrow);
  RemoveClick(loadButton.get(), step10Listener_);
  currentArrow = PlaceCanvasArrow(kSpeedUpArrow);
  step11Listener_ = speedUpTruckButton->onClick.AddListener([this] { Step11Done(); });
  SwitchControl(speedUpTruckButton.get(), true);
}

void TutorialManager::Step11Done() {
  TutorialProgress::StepDone(11);
  RemoveClick(speedUpTruckButton.get(), step11Listener_);
  DestroyIfThere(currentArrow);
  currentTrigger = PlaceTrigger(kTruckArea);
}

void TutorialManager::Step12Done() {
  TutorialProgress::StepDone(12);
  DestroyIfThere(currentTrigger);
  GameObject* panel = gameObject().runtime().Instantiate(tutorialEndPanelPrefab, &mainCanvas->transform());
  tutorialEndPanel = panel;
  TutorialProgress::EndPanelOpened();
  panel->GetComponentsInChildren<Button>()[kEndCloseButton]->onClick.AddListener(
      [this] { DestroyTutorialEndPanel(); });
  std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
  texts[kEndDoneText]->text = Item::tutorialdone;
  texts[kEndInfoText]->text = Item::tutorialinfo;
  texts[kEndButtonText]->text = Item::ok;
  RectTransform* frame = panel->GetComponentsInChildren<RectTransform>()[kEndFrameRect];
  const int language = Record().language;
  if (language == kRussian) frame->sizeDelta = kRussianEndFrame;
  if (language == kBangla) frame->sizeDelta = kBanglaEndFrame;
  currentTrigger = PlaceTrigger(kGoalArea);
}

void TutorialManager::DestroyTutorialEndPanel() {
  if (!tutorialEndPanel) return;
  DestroyIfThere(currentTrigger);
  PlayClick();
  DestroyIfThere(tutorialEndPanel);
  TutorialProgress::EndPanelClosed();
  SwitchControl(tipButton.get(), true);
}

// ---------------------------------------------------------------------------
// Restart, next level and exit

// Besides what the tutorial placed and switched off, the reset also gives the
// camera button back (the third step switched it off and nothing else turns
// it on: a restarted first level would have a dead camera button), clears
// what the pit's areas last reported (a stale report could do the ninth step
// of a new run before the crate is there), and closes an end panel still
// open (it would otherwise stay over the next level).
void TutorialManager::TutorialReset() {
  if (!tutorialOn) return;
  tutorialOn = false;
  SwitchControl(helicopterJoystick.get(), true);
  SwitchControl(loadButton.get(), true);
  SwitchControl(tutorialButton.get(), true);
  SwitchControl(tipButton.get(), true);
  SwitchControl(speedUpTruckButton.get(), true);
  SwitchControl(cameraButton.get(), true);
  DestroyIfThere(currentArrow);
  DestroyIfThere(currentArrow2);
  DestroyIfThere(currentTrigger);
  DestroyIfThere(currentTrigger2);
  DestroyIfThere(truckColliders);
  DestroyIfThere(tutorialEndPanel);
  if (slideTip) {
    DestroyIfThere(slideTip);
    cameraController->tutorialUse = false;
  }
  RemoveClick(cameraButton.get(), step1Listener_);
  RemoveClick(cameraButton.get(), step3Listener_);
  RemoveClick(loadButton.get(), step6Listener_);
  RemoveClick(loadButton.get(), step10Listener_);
  RemoveClick(speedUpTruckButton.get(), step11Listener_);
  StopCoroutine(kJoystickRoutine);
  step9Done = false;
  condition1 = false;
  condition2 = false;
}

// ---------------------------------------------------------------------------
// Helpers

void TutorialManager::PlayClick() {
  if (uiManager && uiManager->globalFunctions) uiManager->globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
}

GameObject* TutorialManager::PlaceCanvasArrow(int index) {
  return gameObject().runtime().Instantiate(canvasArrows[static_cast<size_t>(index)], &mainCanvas->transform());
}

GameObject* TutorialManager::PlaceTrigger(int index) {
  return gameObject().runtime().Instantiate(triggers[static_cast<size_t>(index)], &transform());
}

void TutorialManager::DestroyIfThere(Ref<GameObject>& object) {
  if (object) gameObject().runtime().Destroy(object.get());
  object.reset();
}

void TutorialManager::SwitchControl(Component* control, bool on) {
  if (!control) return;
  control->SetEnabled(on);
  // After the switch: a button that goes off puts its own face back to normal.
  for (Graphic* g : control->gameObject().GetComponentsInChildren<Graphic>())
    g->SetTint(on ? Color::White() : kSwitchedOffTint);
}

}  // namespace hh
