#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../session/SessionFixture.hpp"
#include "content/TutorialPrefabs.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tutorial/ToggleArrow.hpp"
#include "tutorial/TutorialProgress.hpp"
#include "tutorial/TutorialTrigger.hpp"

namespace hh {
namespace {

constexpr int kFirstLevel = 0;

class TutorialTest : public testing::SessionFixture {
 protected:
  // The areas report through the physics world, which the session's own tests do without.
  TutorialTest() {
    rt.AddModule(std::make_unique<PhysicsWorld>());
    TutorialProgress::Clear();
  }

  // The first level from a fresh record, its question answered yes.
  void StartTutorial() {
    Begin(kFirstLevel);
    ASSERT_TRUE(tutorial->tutorialPanel);
    Tap("TutorialYesButton");
    ASSERT_TRUE(tutorial->tutorialOn);
  }

  Button* LoadButton() { return Find("LoadButton")->GetComponent<Button>(); }
  Button* ButtonOf(GameObject* o) { return o->GetComponent<Button>(); }
  HelicopterJoystick* Joystick() { return tutorial->helicopterJoystick.get(); }

  // The controls the tutorial switches off, and whether each hears touches.
  struct Controls {
    bool joystick, load, tutorialButton, tip, speedUp, camera;
    bool operator==(const Controls&) const = default;
  };
  Controls Switches() {
    return {Joystick()->enabled(),  LoadButton()->enabled(),          ButtonOf(tutorialButton)->enabled(),
            ButtonOf(tipButton)->enabled(), speedUpButton->enabled(), ButtonOf(cameraButton)->enabled()};
  }
  static constexpr Controls kAllOn{true, true, true, true, true, true};

  // Everything the tutorial ever places, by name.
  int Placed() {
    int n = CountNamed("TruckColliders") + CountNamed("SlideTip") + CountNamed("TutorialEndPanel");
    for (const char* arrow : {"CrateArrow", "PitArrowLeft", "PitArrowRight"}) n += CountNamed(arrow);
    for (int i = 0; i < TutorialManager::kCanvasArrowCount; ++i) n += CountNamed("TutorialArrow" + std::to_string(i));
    for (const Prefab& p : TutorialPrefabs::Triggers()) n += CountNamed(p.name);
    return n;
  }

  // A touch of the screen's middle, where no control is.
  void TouchTheView() {
    const Vec2 middle = Pixels(RectTransform::Of(*sceneCanvas).WorldRect().center());
    input->InjectPointerDown(2, middle);
    Frame();
    input->InjectPointerUp(2);
    Frame();
  }

  // Moved by code, a body at rest must be woken to meet the areas round it.
  void FlyHelicopterTo(Vec2 at) {
    helicopter->currentHelicopter->transform().SetPosition(at);
    helicopter->helicopterRb->WakeUp();
    Frames(3);
  }

  // Level 0's pit: its walls at x 30.1 and 32.3, its floor at -5.8, the road at -3.8.
  static constexpr float kPitLeft = 30.65f;  // a small crate against the left wall
  static constexpr float kPitRight = 31.75f;
  static constexpr float kPitMiddle = 31.2f;
  static constexpr float kOnPitFloor = -5.3f;
  static constexpr float kLargeCrateInPit = -4.8f;
  static constexpr float kAbovePit = 2.0f;

  void PutLoad(GameObject& load, Vec2 at) {
    load.transform().SetPosition(at);
    Rigidbody2D* body = load.GetComponent<Rigidbody2D>();
    body->SetVelocity({});
    body->WakeUp();
    Frames(3);
  }
};

// The first start of the first level asks by itself, silently, and marks the
// record; a restart does not ask again, the tutorial button does, with a click.
TEST_F(TutorialTest, TheFirstLevelAsksOnceByItselfAndAgainOnlyOnTheButton) {
  KeepSoundsPlaying();
  record().showTips[0] = true;  // no tip over the tutorial button
  Load(kFirstLevel);
  const int before = audio->activeVoices();
  Frame();
  ASSERT_TRUE(tutorial->tutorialPanel);
  EXPECT_EQ(audio->activeVoices() - before, 1) << "the level's music and nothing else";
  EXPECT_TRUE(record().tutorial);
  std::vector<Text*> texts = tutorial->tutorialPanel->GetComponentsInChildren<Text>();
  EXPECT_EQ(texts[TutorialManager::kQuestionText]->text, "Tutorial?");
  EXPECT_EQ(texts[TutorialManager::kYesText]->text, "Yes");
  EXPECT_EQ(texts[TutorialManager::kNoText]->text, "No");
  std::vector<Button*> buttons = tutorial->tutorialPanel->GetComponentsInChildren<Button>();
  EXPECT_EQ(buttons[TutorialManager::kYesButton]->gameObject().name, "TutorialYesButton");
  EXPECT_EQ(buttons[TutorialManager::kNoButton]->gameObject().name, "TutorialNoButton");

  Tap("TutorialNoButton");
  session->RestartButton();
  FramesFor(UIManager::kLoadingPanelTime + 0.1);  // the loading cover takes the presses until then
  EXPECT_FALSE(tutorial->tutorialPanel);
  ASSERT_TRUE(tutorialButton->activeInHierarchy());
  const int quiet = audio->activeVoices();
  Tap("TutorialButton");
  EXPECT_TRUE(tutorial->tutorialPanel);
  EXPECT_EQ(audio->activeVoices() - quiet, 1) << "asked for, the question clicks";
}

TEST_F(TutorialTest, OnlyAFirstLevelNeverAskedBeforeAsksByItself) {
  struct Case {
    int level;
    bool askedBefore;
    bool asks;
  };
  for (const Case& c : {Case{kFirstLevel, false, true}, Case{kFirstLevel, true, false}, Case{3, false, false}}) {
    SCOPED_TRACE(c.level);
    SCOPED_TRACE(c.askedBefore);
    record().tutorial = c.askedBefore;
    Load(c.level);
    Frame();
    EXPECT_EQ(static_cast<bool>(tutorial->tutorialPanel), c.asks);
    EXPECT_EQ(record().tutorial, c.askedBefore || c.asks);
  }
}

// No, by its button or by the back key, places nothing and leaves every control as it was.
TEST_F(TutorialTest, NoLeavesEveryControlWorkingAndPlacesNothing) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    record().tutorial = false;
    Load(kFirstLevel);
    Frame();
    ASSERT_TRUE(tutorial->tutorialPanel);
    if (backKey)
      PressBack();
    else
      Tap("TutorialNoButton");
    Frame();
    EXPECT_FALSE(tutorial->tutorialPanel);
    EXPECT_FALSE(tutorial->tutorialOn);
    EXPECT_FALSE(session->pausePanel) << "the back key answered the question only";
    EXPECT_EQ(Switches(), kAllOn);
    EXPECT_EQ(Placed(), 0);
    EXPECT_FALSE(helicopter->loadButtonEnabled);
    session->DestroyTipPanel();
    Frame();
    Tap("LoadButton");
    EXPECT_TRUE(helicopter->loadButtonEnabled) << "the hook button works";
  }
}

// Yes switches the untaught controls off: greyed, and deaf to touches and keys alike.
TEST_F(TutorialTest, YesSwitchesOffWhatIsNotYetTaught) {
  StartTutorial();
  Frame();
  EXPECT_FALSE(tutorial->tutorialPanel);
  EXPECT_FALSE(session->tipPanel) << "the tutorial takes the place of the first level's tip";
  EXPECT_EQ(Switches(), (Controls{false, false, false, false, false, true}));
  for (Graphic* g : LoadButton()->gameObject().GetComponentsInChildren<Graphic>())
    EXPECT_EQ(g->tint(), TutorialManager::kSwitchedOffTint) << g->gameObject().name;
  EXPECT_EQ(CountNamed("TutorialArrow0"), 1);
  EXPECT_EQ(CountNamed("TruckColliders"), 1);

  Tap("LoadButton");
  input->InjectKey(Key::Space, true);
  Frame();
  input->InjectKey(Key::Space, false);
  Frame();
  EXPECT_FALSE(helicopter->loadButtonEnabled) << "neither the touch nor the key opened the hook";

  Drag("Joystick", Centre("Joystick") + Vec2{0.0f, 100.0f});
  input->InjectStick({0.0f, 1.0f});
  FramesFor(0.5);
  EXPECT_EQ(Joystick()->JoystickPosition(), Vec2{});
  input->InjectStick({});
  EXPECT_FALSE(session->gameRun) << "the helicopter never left its pad";
}

// The camera button does its own job and one step per press; the free view's
// first touch is step 2; once back at the helicopter the button is off.
TEST_F(TutorialTest, TheCameraStepsTakeOnePressEachAndTheCameraStillSwitches) {
  StartTutorial();
  Tap("CameraButton");
  EXPECT_TRUE(camera->floatingCameraMode);
  EXPECT_EQ(TutorialProgress::lastStep(), 1);
  EXPECT_TRUE(tutorial->slideTip);
  EXPECT_TRUE(camera->tutorialUse);
  EXPECT_FALSE(tutorial->currentArrow);

  TouchTheView();
  EXPECT_EQ(TutorialProgress::lastStep(), 2);
  EXPECT_FALSE(tutorial->slideTip);
  EXPECT_FALSE(camera->tutorialUse);
  EXPECT_EQ(CountNamed("TutorialArrow0"), 1);
  TouchTheView();
  EXPECT_EQ(TutorialProgress::lastStep(), 2) << "later touches are only touches";

  Tap("CameraButton");
  EXPECT_FALSE(camera->floatingCameraMode);
  EXPECT_EQ(TutorialProgress::lastStep(), 3);
  EXPECT_FALSE(ButtonOf(cameraButton)->enabled());
  EXPECT_TRUE(Joystick()->enabled());
  EXPECT_EQ(CountNamed("TutorialArrow0"), 0);
  EXPECT_EQ(CountNamed("TutorialArrow1"), 1);
  EXPECT_EQ(ButtonOf(cameraButton)->onClick.listenerCount(), 1) << "only the camera's own listener is left";

  Tap("CameraButton");
  EXPECT_FALSE(camera->floatingCameraMode) << "switched off";

  // The first steering move, by the keys as well as by a finger.
  input->InjectStick({0.0f, 1.0f});
  Frames(2);
  input->InjectStick({});
  EXPECT_EQ(TutorialProgress::lastStep(), 4);
  EXPECT_EQ(CountNamed("TutorialArrow2"), 1);
  EXPECT_TRUE(tutorial->currentTrigger);
}

// The hook button: step 6 opens the hook and switches the button off; the
// crate area then the place over the pit; the hook button again lets go and
// is step 10; the speed-up button changes gear and is step 11.
TEST_F(TutorialTest, TheHookAndSpeedUpStepsDoTheButtonsJobOnce) {
  StartTutorial();
  tutorial->Step1Done();
  tutorial->Step2Done();
  tutorial->Step3Done();
  tutorial->Step4Done();
  FlyHelicopterTo({5.0f, 0.0f});
  ASSERT_EQ(TutorialProgress::lastStep(), 5) << "the helicopter reached the first place";
  EXPECT_TRUE(LoadButton()->enabled());

  Tap("LoadButton");
  EXPECT_TRUE(helicopter->loadButtonEnabled) << "the button's own job";
  EXPECT_EQ(TutorialProgress::lastStep(), 6);
  EXPECT_FALSE(LoadButton()->enabled());
  EXPECT_EQ(CountNamed("CrateArrow"), 1);
  EXPECT_EQ(LoadButton()->onClick.listenerCount(), 1);

  EXPECT_EQ(CountNamed("TruckColliders"), 1);
  FlyHelicopterTo({11.0f, -0.5f});
  EXPECT_EQ(TutorialProgress::lastStep(), 7) << "the hook reached the crate";
  EXPECT_EQ(CountNamed("TruckColliders"), 0) << "the truck may go now";
  FlyHelicopterTo({31.2f, 0.5f});
  EXPECT_EQ(TutorialProgress::lastStep(), 8);
  EXPECT_EQ(CountNamed("PitArrowLeft") + CountNamed("PitArrowRight"), 2);

  tutorial->condition1 = tutorial->condition2 = true;
  tutorial->CheckStep9Done();
  EXPECT_TRUE(LoadButton()->enabled());
  Frame();
  const bool armed = helicopter->loadButtonEnabled;
  Tap("LoadButton");
  EXPECT_NE(helicopter->loadButtonEnabled, armed) << "the button's own job";
  EXPECT_EQ(TutorialProgress::lastStep(), 10);
  EXPECT_EQ(LoadButton()->onClick.listenerCount(), 1);
  Tap("LoadButton");
  EXPECT_EQ(TutorialProgress::lastStep(), 10) << "one press, one step";

  ASSERT_TRUE(speedUpButton->enabled());
  const int gear = vehicles->vehicleGear;
  Tap("SpeedUpButton");
  EXPECT_EQ(vehicles->vehicleGear, gear + 1);
  EXPECT_EQ(TutorialProgress::lastStep(), 11);
  EXPECT_EQ(speedUpButton->onClick.listenerCount(), 1);
  EXPECT_EQ(tutorial->currentTrigger->GetComponent<TutorialTrigger>()->triggerNumber, TutorialManager::kTruckArea);
}

// Step 9 needs a load in both of the pit's areas at the same moment. The
// large crate fills the pit and always lies in both; a small crate can lie
// against one wall, in one area alone.
TEST_F(TutorialTest, ALoadMustLieInBothPitAreasAtOnce) {
  StartTutorial();
  tutorial->Step8Done();
  GameObject* small = rt.Instantiate(items->loads[1], {kPitLeft, kOnPitFloor});
  Frames(3);
  ASSERT_TRUE(tutorial->condition1);
  EXPECT_FALSE(tutorial->condition2);
  PutLoad(*small, {kPitRight, kOnPitFloor});
  EXPECT_FALSE(tutorial->condition1) << "it left the first area";
  EXPECT_TRUE(tutorial->condition2);
  EXPECT_FALSE(tutorial->step9Done) << "one after the other is not both at once";
  EXPECT_EQ(TutorialProgress::lastStep(), 8);

  PutLoad(*small, {kPitLeft, kAbovePit});
  PutLoad(*Find("LargeCrate"), {kPitMiddle, kLargeCrateInPit});
  EXPECT_TRUE(tutorial->step9Done);
  EXPECT_EQ(TutorialProgress::lastStep(), 9);
  EXPECT_FALSE(tutorial->currentTrigger);
  EXPECT_FALSE(tutorial->currentTrigger2);
  EXPECT_EQ(CountNamed("PitArrowLeft") + CountNamed("PitArrowRight"), 0);
  EXPECT_EQ(CountNamed("TutorialArrow3"), 1);
  EXPECT_TRUE(LoadButton()->enabled());

  // Later comings and goings change nothing.
  PutLoad(*small, {kPitLeft, kOnPitFloor});
  tutorial->CheckStep9Done();
  EXPECT_EQ(TutorialProgress::lastStep(), 9);
  EXPECT_EQ(CountNamed("TutorialArrow3"), 1);
}

// Restart while the tutorial waits for the first steering move, and while
// it waits at the first place: all it placed goes, the controls come back
// (the camera button too), nothing asks again, and the stopped wait places nothing later.
TEST_F(TutorialTest, ARestartDuringStepFourEndsTheTutorial) {
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved);
    record().tutorial = false;
    TutorialProgress::Clear();
    Load(kFirstLevel);
    Frame();
    Tap("TutorialYesButton");
    Tap("CameraButton");
    TouchTheView();
    Tap("CameraButton");
    ASSERT_EQ(TutorialProgress::lastStep(), 3);
    if (moved) {
      input->InjectStick({0.0f, 1.0f});
      Frames(2);
      input->InjectStick({});
      ASSERT_EQ(TutorialProgress::lastStep(), 4);
    }
    tutorial->condition1 = true;
    session->RestartButton();
    FramesFor(UIManager::kLoadingPanelTime + 0.1);
    EXPECT_EQ(Placed(), 0);
    EXPECT_FALSE(tutorial->tutorialPanel);
    EXPECT_TRUE(tutorialButton->activeInHierarchy());
    EXPECT_EQ(Switches(), kAllOn);
    EXPECT_FALSE(tutorial->condition1) << "a stale report would skip the pit in the next run";
    for (Graphic* g : Joystick()->gameObject().GetComponentsInChildren<Graphic>()) EXPECT_EQ(g->tint(), Color::White());

    input->InjectStick({0.0f, 1.0f});
    Frames(2);
    input->InjectStick({});
    EXPECT_EQ(TutorialProgress::lastStep(), moved ? 4 : 3) << "the wait for the first move has stopped";
    EXPECT_FALSE(tutorial->currentTrigger);
    EXPECT_EQ(ButtonOf(cameraButton)->onClick.listenerCount(), 1);
  }
}

TEST_F(TutorialTest, ARestartedFirstLevelHasAWorkingCameraButton) {
  StartTutorial();
  Tap("CameraButton");
  TouchTheView();
  Tap("CameraButton");
  ASSERT_FALSE(ButtonOf(cameraButton)->enabled());
  session->RestartButton();
  FramesFor(UIManager::kLoadingPanelTime + 0.1);
  Tap("CameraButton");
  EXPECT_TRUE(camera->floatingCameraMode);
}

// The end panel: its texts, its frame widened for Russian and Bangla only,
// closed by its button or the back key, which also removes the goal's arrow
// and gives the tip button back.
TEST_F(TutorialTest, TheEndPanelIsWidenedForTheTwoLongLanguagesOnly) {
  StartTutorial();
  for (int language = 1; language <= 12; ++language) {
    SCOPED_TRACE(language);
    record().language = language;
    tutorial->Step12Done();
    ASSERT_TRUE(tutorial->tutorialEndPanel);
    RectTransform* frame =
        tutorial->tutorialEndPanel->GetComponentsInChildren<RectTransform>()[TutorialManager::kEndFrameRect];
    EXPECT_EQ(frame->gameObject().name, "TutorialEndFrame");
    const Vec2 expected = language == TutorialManager::kRussian ? TutorialManager::kRussianEndFrame
                          : language == TutorialManager::kBangla ? TutorialManager::kBanglaEndFrame
                                                                 : TutorialPrefabs::kEndFrame;
    EXPECT_EQ(frame->sizeDelta, expected);
    std::vector<Text*> texts = tutorial->tutorialEndPanel->GetComponentsInChildren<Text>();
    EXPECT_EQ(texts[TutorialManager::kEndDoneText]->text, Item::tutorialdone);
    EXPECT_EQ(texts[TutorialManager::kEndInfoText]->text, Item::tutorialinfo);
    EXPECT_EQ(tutorial->currentTrigger->GetComponent<TutorialTrigger>()->triggerNumber, TutorialManager::kGoalArea);
    if (language % 2)
      Tap("TutorialEndButton");
    else
      PressBack();
    EXPECT_FALSE(tutorial->tutorialEndPanel);
    EXPECT_FALSE(tutorial->currentTrigger);
    EXPECT_TRUE(ButtonOf(tipButton)->enabled());
  }
}

// Half a second shown, half a second hidden, starting shown: a canvas arrow
// blinks its picture, an arrow in the level its sprite.
TEST_F(TutorialTest, ArrowsBlinkEveryHalfSecond) {
  StartTutorial();
  // Sampled in the middle of each half second.
  auto blink = [this](Component& shown) {
    std::vector<bool> seen;
    FramesFor(ToggleArrow::kBlinkSeconds / 2.0f);
    for (int i = 0; i < 4; ++i) {
      seen.push_back(shown.enabled());
      FramesFor(ToggleArrow::kBlinkSeconds);
    }
    return seen;
  };
  const std::vector<bool> onOff = {true, false, true, false};
  ToggleArrow* canvasArrow = tutorial->currentArrow->GetComponent<ToggleArrow>();
  EXPECT_EQ(blink(*tutorial->currentArrow->GetComponent<Image>()), onOff);
  EXPECT_FALSE(canvasArrow->sprite);

  tutorial->Step8Done();
  ToggleArrow* terrainArrow = tutorial->currentArrow->GetComponent<ToggleArrow>();
  EXPECT_EQ(blink(*tutorial->currentArrow->GetComponent<SpriteRenderer>()), onOff);
  EXPECT_TRUE(terrainArrow->sprite);
}

}  // namespace
}  // namespace hh
