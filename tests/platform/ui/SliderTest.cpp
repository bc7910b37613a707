/*
 * Moves a slider through SetValue and through simulated drags, and collects each notification in
 * sent so values can be checked against what listeners heard. Tests set the range first, and drag
 * tests run a frame after each pointer step before they look at the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.hpp"
#include "platform/ui/Slider.hpp"

namespace hh {
namespace {

using testing::UiFixture;

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject* canvas = MakeCanvas();
    // 400 wide from x = 100 to 500, a fill and a handle inside it.
    RectTransform* r = MakeElement("Volume", canvas, {0.0f, 0.0f}, {300.0f, 200.0f}, {400.0f, 40.0f});
    r->gameObject().AddComponent<Image>();
    slider = r->gameObject().AddComponent<Slider>();
    fill = MakeElement("Fill", &r->gameObject(), {0.0f, 0.0f}, {}, {});
    // The size stays zero, so the fill is exactly as wide as its anchors span: 400 when the slider
    // is full.
    fill->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    handle = MakeElement("Handle", &r->gameObject(), {0.0f, 0.5f}, {}, {30.0f, 30.0f});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { sent.push_back(v); });
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> sent;
};

TEST_F(SliderTest, SendsOnlyRealChangesOfTheClampedValue) {
  slider->minValue = 0.0f;
  slider->maxValue = 10.0f;
  slider->SetValue(4.0f);
  slider->SetValue(4.0f);
  slider->SetValue(25.0f);
  slider->SetValue(11.0f);  // clamps to 10 again
  slider->SetValueWithoutNotify(3.0f);
  slider->SetValue(3.0f);
  slider->SetValue(-1.0f);
  // The second 4 is silent, 25 clamps to 10, 3 was already stored without notice, and -1 clamps to
  // 0.
  EXPECT_EQ(sent, (std::vector<float>{4.0f, 10.0f, 0.0f}));
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, WholeNumbersRoundBeforeComparing) {
  slider->minValue = 1.0f;
  slider->maxValue = 5.0f;
  slider->wholeNumbers = true;
  slider->SetValue(2.4f);
  slider->SetValue(2.6f);
  slider->SetValue(3.4f);  // still 3
  slider->SetValue(0.2f);  // below the range
  // 2.4 becomes 2, 2.6 becomes 3, and 0.2 ends at the minimum of 1.
  EXPECT_EQ(sent, (std::vector<float>{2.0f, 3.0f, 1.0f}));
}

TEST_F(SliderTest, DraggingAlongTheRectSetsTheValueAndMovesFillAndHandle) {
  slider->minValue = 0.0f;
  slider->maxValue = 100.0f;
  Frame();
  // x = 200 lies 100 into the 400 width, so the value is 0.25 of 100.
  Down(1, {200.0f, 200.0f});  // a quarter along
  Frame();
  EXPECT_NEAR(slider->value(), 25.0f, 1e-3f);
  EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-5f);
  EXPECT_NEAR(handle->anchorMin.x, 0.25f, 1e-5f);
  EXPECT_NEAR(handle->WorldRect().center().x, 200.0f, 1e-3f);
  Move(1, {800.0f, 260.0f});  // far past the end and off the slider: still its drag
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 100.0f);
  EXPECT_NEAR(fill->WorldRect().width, 400.0f, 1e-3f);
  Up(1);
  Frame();
  // One for the press and one for the move; the release sends nothing.
  EXPECT_EQ(sent.size(), 2u);

  slider->interactable = false;
  // The left end would set 0 if the slider still took input.
  Tap(1, {100.0f, 200.0f});
  EXPECT_FLOAT_EQ(slider->value(), 100.0f);
}

}  // namespace
}  // namespace hh
