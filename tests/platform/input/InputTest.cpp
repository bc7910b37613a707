/*
 * Checks that injected keys, sticks and pointers turn into per-frame state. Each test injects
 * input through the module pointer, runs a frame on its Runtime and then reads the result, since
 * the state is expected to change with Frame. Keys and stick are read through static calls,
 * pointers through the module.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"

namespace hh {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // rt takes ownership of the module and input only borrows it. rt must stay declared first,
  // because input is initialised from it.
  InputTest() : input(rt.AddModule(std::make_unique<Input>())) {}
  Runtime rt;
  Input* input;
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  input->InjectKey(Key::Space, true);
  rt.Frame(0.016f);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  rt.Frame(0.016f);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  input->InjectKey(Key::Space, false);
  rt.Frame(0.016f);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, ArrowsWasdAndInjectedStickMakeOneClampedVector) {
  struct Case {
    std::vector<Key> keys;
    Vec2 stick;
    Vec2 expected;
  };
  // Keys and stick add up per axis and are then clamped: Up with stick (0.5, 0.5) sums to (0.5,
  // 1.5) and gives (0.5, 1). A with W stays (-1, 1), so the limit is not on the vector's length.
  const std::vector<Case> cases = {
      {{Key::Right}, {}, {1, 0}},
      {{Key::A, Key::W}, {}, {-1, 1}},
      {{Key::Left, Key::Right}, {}, {0, 0}},
      {{Key::Up}, {0.5f, 0.5f}, {0.5f, 1}},
      {{}, {0.25f, -0.75f}, {0.25f, -0.75f}},
  };
  for (const Case& c : cases) {
    for (Key k : c.keys) input->InjectKey(k, true);
    input->InjectStick(c.stick);
    rt.Frame(0.016f);
    EXPECT_EQ(Input::Stick(), c.expected);
    for (Key k : c.keys) input->InjectKey(k, false);
    input->InjectStick({});
    rt.Frame(0.016f);
    EXPECT_EQ(Input::Stick(), Vec2{});
  }
}

TEST_F(InputTest, TwoPointersAreTrackedApartAndATapWithinOneFrameIsSeen) {
  input->InjectPointerDown(1, {100, 600});
  input->InjectPointerDown(2, {1100, 600});
  rt.Frame(0.016f);
  ASSERT_EQ(input->pointers().size(), 2u);
  EXPECT_TRUE(input->pointers()[0].pressedThisFrame);
  input->InjectPointerMove(1, {140, 600});
  input->InjectPointerUp(2);
  rt.Frame(0.016f);
  EXPECT_EQ(input->pointers()[0].position, (Vec2{140, 600}));
  // A lifted pointer stays listed for the frame that reports its release and is gone in the next.
  EXPECT_TRUE(input->pointers()[1].releasedThisFrame);
  rt.Frame(0.016f);
  EXPECT_EQ(input->pointers().size(), 1u);

  input->InjectPointerDown(3, {5, 5});
  input->InjectPointerUp(3);
  rt.Frame(0.016f);
  // Pointer 1 is still held at index 0, so pointer 3 appears at index 1.
  ASSERT_EQ(input->pointers().size(), 2u);
  EXPECT_TRUE(input->pointers()[1].pressedThisFrame && input->pointers()[1].releasedThisFrame);
}

}  // namespace
}  // namespace hh
