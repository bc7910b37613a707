#pragma once
#include <array>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class Button;
class CameraController;
class GameObject;
class HelicopterJoystick;
class RectTransform;
class UIManager;

// The guided first level. A question panel offers it; after a yes the player
// is led through twelve steps, each shown by a blinking arrow at the control
// or place it wants and finished by the one event it waits for (a button
// press, the first touch of the free view, the first steering move, or an
// area of the level that the helicopter, the hook, the load or the truck
// reaches). Controls not yet taught are switched off: they stay on screen,
// greyed, and ignore touches. The level itself runs as usual underneath.
class TutorialManager : public Component {
 public:
  static constexpr const char* kJoystickRoutine = "WaitOnJoystickMove";
  static constexpr int kTutorialLevel = 0;
  static constexpr int kCanvasArrowCount = 5;
  static constexpr int kTerrainArrowCount = 3;
  static constexpr int kTriggerCount = 7;

  // The trigger areas, by their index in `triggers` and their trigger number.
  static constexpr int kFirstPlaceArea = 0;   // the place to fly to first
  static constexpr int kCrateArea = 1;        // where the hook meets the crate
  static constexpr int kSecondPlaceArea = 2;  // the place over the pit
  static constexpr int kPitLeftArea = 3;      // the pit's two sides: the crate must lie in both
  static constexpr int kPitRightArea = 4;
  static constexpr int kTruckArea = 5;        // the place the truck must reach
  static constexpr int kGoalArea = 6;         // shown with the end panel

  // The question panel: buttons [0] yes and [1] no; texts [0] the question, [1] yes, [2] no.
  static constexpr int kYesButton = 0;
  static constexpr int kNoButton = 1;
  static constexpr int kQuestionText = 0;
  static constexpr int kYesText = 1;
  static constexpr int kNoText = 2;
  // The end panel: button [0] closes it; texts [0] and [1]; rect [1] is its frame,
  // widened for the two languages whose texts run longest.
  static constexpr int kEndCloseButton = 0;
  static constexpr int kEndDoneText = 0;
  static constexpr int kEndInfoText = 1;
  static constexpr int kEndButtonText = 2;
  static constexpr int kEndFrameRect = 1;
  static constexpr int kRussian = 7;
  static constexpr int kBangla = 10;
  static constexpr Vec2 kRussianEndFrame{660.0f, 450.0f};
  static constexpr Vec2 kBanglaEndFrame{800.0f, 450.0f};
  // How a switched-off control looks: its pictures greyed and half see-through.
  static constexpr Color kSwitchedOffTint{0.62f, 0.62f, 0.62f, 0.55f};

  // Set in the scene.
  Ref<CameraController> cameraController;
  Ref<RectTransform> mainCanvas;
  Ref<UIManager> uiManager;
  Ref<Button> loadButton;
  Ref<Button> speedUpTruckButton;
  Ref<Button> cameraButton;
  Ref<Button> tutorialButton;
  Ref<Button> tipButton;
  Prefab tutorialPanelPrefab;
  Ref<GameObject> tutorialPanel;  // the question whether to play the tutorial
  Prefab tutorialEndPanelPrefab;
  Ref<GameObject> tutorialEndPanel;
  Ref<HelicopterJoystick> helicopterJoystick;
  std::array<Prefab, kTerrainArrowCount> terrainArrows;
  std::array<Prefab, kCanvasArrowCount> canvasArrows;
  Prefab slideTipPrefab;
  Ref<GameObject> slideTip;
  Ref<GameObject> currentArrow;
  Ref<GameObject> currentArrow2;
  std::array<Prefab, kTriggerCount> triggers;
  Ref<GameObject> currentTrigger;
  Ref<GameObject> currentTrigger2;
  Prefab truckCollidersPrefab;
  Ref<GameObject> truckColliders;

  bool condition1 = false;  // a load lies in trigger area 3
  bool condition2 = false;  // a load lies in trigger area 4
  bool step9Done = false;
  bool tutorialOn = false;  // started with yes and not yet reset

  void Start() override;
  const MethodTable* Methods() const override;

  void InstantiateTutorialPanel();
  void TutorialYesButton();
  void TutorialNoButton();
  void Step1Done();
  void Step2Done();
  void Step3Done();
  void Step4Done();
  void Step5Done();
  void Step6Done();
  void Step7Done();
  void Step8Done();
  void CheckStep9Done();
  void Step10Done();
  void Step11Done();
  void Step12Done();
  void DestroyTutorialEndPanel();
  void TutorialReset();

  Routine WaitOnJoystickMove();

 private:
  void Step9Done();
  void PlayClick();
  GameObject* PlaceCanvasArrow(int index);
  GameObject* PlaceTrigger(int index);
  void DestroyIfThere(Ref<GameObject>& object);
  // Switches a control off (greyed, deaf to touches) or back on.
  static void SwitchControl(Component* control, bool on);

  // The click listeners a step has added, so that the step they trigger (or a
  // reset) can take exactly those away again; 0 when none is in place.
  int step1Listener_ = 0;
  int step3Listener_ = 0;
  int step6Listener_ = 0;
  int step10Listener_ = 0;
  int step11Listener_ = 0;
};

}  // namespace hh
