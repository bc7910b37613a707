/*
 * Touches a joystick with one injected finger and reads back its input vector and the place of its
 * knob. A touch is given as a share of the background, turned into canvas units and then pixels,
 * injected into Input and carried to the control by the next frame, which is why the helpers run a
 * frame after injecting. The finger keeps one id, so a drag or release belongs to the press before
 * it. Tests release at the end to leave no finger down for the next press.
 */
#include <gtest/gtest.h>

#include <memory>

#include "helicopter/HelicopterJoystick.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Ui.hpp"

namespace hh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec2 kCorner{200.0f, 100.0f};  // the background's lower-left corner on the canvas
constexpr float kSide = 300.0f;
constexpr int kFinger = 1;

// A joystick in the lower left of a 1280x720 screen, touched by injected fingers.
class HelicopterJoystickTest : public ::testing::Test {
 protected:
  HelicopterJoystickTest() {
    input = rt.AddModule(std::make_unique<Input>());
    ui = rt.AddModule(std::make_unique<Ui>());
    ui->SetScreenSizeForTests(1280, 720);
    GameObject* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* background = rt.CreateObject("Joystick", &canvas->transform());
    RectTransform* r = background->AddComponent<RectTransform>();
    // With anchor and pivot both at (0, 0), anchoredPosition is the lower-left corner itself,
    // measured from that of the canvas. At() relies on this when it starts from kCorner.
    r->SetAnchor({0.0f, 0.0f});
    r->pivot = {0.0f, 0.0f};
    r->anchoredPosition = kCorner;
    r->sizeDelta = {kSide, kSide};
    background->AddComponent<Image>();
    joystick = background->AddComponent<HelicopterJoystick>();
    GameObject* knobObject = rt.CreateObject("Knob", &background->transform());
    knob = knobObject->AddComponent<RectTransform>();
    // Anchored to the middle of the background, the knob has anchoredPosition (0, 0) at rest, and
    // the tests read it as the offset from the centre.
    knob->SetAnchor({0.5f, 0.5f});
    knob->sizeDelta = {100.0f, 100.0f};
    // The knob covers the centre, where many presses start; as no raycast target it leaves them to
    // the background, which holds the joystick.
    knobObject->AddComponent<Image>()->raycastTarget = false;
    joystick->joystickImage = knob;
    Frame();
  }

  // A point of the background: (0, 0) its lower-left corner, (1, 1) its upper right.
  Vec2 At(Vec2 share) const { return kCorner + share * kSide; }
  // The middle of the background, share (0.5, 0.5), is (350, 250) on the canvas before it is
  // turned into pixels here.
  Vec2 Pixels(Vec2 canvas) const { return ui->metrics().CanvasToPixels(canvas); }
  void Frame() { rt.Frame(kFrame); }
  void Press(Vec2 share) {
    input->InjectPointerDown(kFinger, Pixels(At(share)));
    Frame();
  }
  void DragTo(Vec2 share) {
    input->InjectPointerMove(kFinger, Pixels(At(share)));
    Frame();
  }
  void Release() {
    input->InjectPointerUp(kFinger);
    Frame();
  }

  // Owns the modules handed to it and the objects created in it; the pointers below only refer to
  // them and are good as long as it lives.
  Runtime rt;
  Input* input = nullptr;
  Ui* ui = nullptr;
  HelicopterJoystick* joystick = nullptr;
  RectTransform* knob = nullptr;
};

constexpr float kNear = 1e-3f;

TEST_F(HelicopterJoystickTest, PressesAndDragsGiveAVectorOfAtMostUnitLengthAndMoveTheKnob) {
  struct Case {
    const char* what;
    Vec2 share;
    Vec2 vector;
  };
  const float diagonal = 0.70710678f;
  // A share s becomes 2s - 1 on each axis, so 0.25 gives -0.5. A result longer than 1 is scaled
  // back to length 1: the corner's (1, 1) becomes (0.707, 0.707), and 4.0 gives 7, cut to 1.
  const Case cases[] = {
      {"the centre is no input", {0.5f, 0.5f}, {0.0f, 0.0f}},
      {"right edge, half height", {1.0f, 0.5f}, {1.0f, 0.0f}},
      {"a quarter in from the left", {0.25f, 0.5f}, {-0.5f, 0.0f}},
      {"top-right corner, normalised", {1.0f, 1.0f}, {diagonal, diagonal}},
      {"far outside, still a unit vector", {4.0f, 0.5f}, {1.0f, 0.0f}},
      {"far below and left", {-3.0f, -3.0f}, {-diagonal, -diagonal}},
  };
  for (const Case& c : cases) {
    Press({0.5f, 0.5f});
    DragTo(c.share);
    EXPECT_NEAR(joystick->JoystickPosition().x, c.vector.x, kNear) << c.what;
    EXPECT_NEAR(joystick->JoystickPosition().y, c.vector.y, kNear) << c.what;
    EXPECT_LE(joystick->inputVector.Length(), 1.0f + kNear) << c.what;
    // The knob travels a third of the side at full input, so a vector of 1 moves it 100 of the 300
    // units.
    EXPECT_NEAR(knob->anchoredPosition.x, c.vector.x * kSide / 3.0f, 0.01f) << c.what;
    EXPECT_NEAR(knob->anchoredPosition.y, c.vector.y * kSide / 3.0f, 0.01f) << c.what;
    Release();
  }
  // The corner's knob sits about 0.2357 of the size from the centre on each axis.
  Press({0.5f, 0.5f});
  DragTo({1.0f, 1.0f});
  EXPECT_NEAR(knob->anchoredPosition.x / kSide, 0.2357f, kNear);
  Release();
}

TEST_F(HelicopterJoystickTest, APressAloneSteersAndAReleaseAnywhereResets) {
  Press({0.75f, 0.5f});
  EXPECT_NEAR(joystick->inputVector.x, 0.5f, kNear);
  DragTo({9.0f, 9.0f});  // released far outside the control
  Release();
  EXPECT_EQ(joystick->inputVector, (Vec2{0.0f, 0.0f}));
  EXPECT_EQ(knob->anchoredPosition, (Vec2{0.0f, 0.0f}));
}

TEST_F(HelicopterJoystickTest, ADisabledControlHearsNothingAndKeepsItsVector) {
  Press({0.5f, 1.0f});
  Release();
  Press({0.5f, 1.0f});
  // Switched off between press and release. The press at (0, 0.5) below would set y to 0 if it
  // were heard, so a y still at 1 shows that it was not.
  joystick->SetEnabled(false);
  Release();  // the tutorial switched it off while held: the release is not heard
  EXPECT_NEAR(joystick->inputVector.y, 1.0f, kNear);
  Press({0.0f, 0.5f});
  EXPECT_NEAR(joystick->inputVector.y, 1.0f, kNear);
  // Lifts the finger before the control comes back, so that the press after it is a new one.
  Release();
  joystick->SetEnabled(true);
  Press({0.0f, 0.5f});
  EXPECT_NEAR(joystick->inputVector.x, -1.0f, kNear);
  Release();
}

}  // namespace
}  // namespace hh
