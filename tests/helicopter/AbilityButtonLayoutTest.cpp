#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PlayedLevel.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenMetrics.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {
namespace {

struct Screen {
  const char* name;
  int width, height;
};
const Screen kScreens[] = {{"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"4:3", 960, 720}};
constexpr float kMinTarget = 80.0f;  // canvas units, the smallest touch target we allow

class AbilityButtonLayoutTest : public testing::PlayedLevel, public ::testing::WithParamInterface<Screen> {
 protected:
  AbilityButtonLayoutTest() : PlayedLevel(GetParam().width, GetParam().height) {}
  // Off the pad, so that the truck runs and its speed-up button shows.
  void TakeOff() {
    Play(HelicopterActivator::kBombHelicopter);
    PutHelicopter({10.0f, 5.0f});
    FramesFor(0.5);
  }
  Rect Box(const std::string& name) {
    GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << name << " is not on the screen";
    return o ? RectTransform::Of(*o).WorldRect() : Rect{};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
};

// The ability button has its own place on every screen shape: big enough,
// on the screen, touching none of the other controls at the bottom.
TEST_P(AbilityButtonLayoutTest, TheAbilityButtonHasItsOwnPlace) {
  TakeOff();
  const Rect ability = Box("SpecialAbilityButton");
  EXPECT_GE(ability.height, kMinTarget);
  EXPECT_GE(ability.width, kMinTarget);
  const Vec2 canvas = ui->metrics().canvasSize();
  EXPECT_GE(ability.xMin(), 0.0f);
  EXPECT_LE(ability.xMax(), canvas.x);
  EXPECT_GE(ability.yMin(), 0.0f);
  for (const char* other : {"SpeedUpButton", "LoadButton", "ProgressBar", "Joystick"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(Overlap(ability, Box(other)));
  }
  EXPECT_FALSE(Overlap(Box("SpeedUpButton"), Box("LoadButton")));
}

// A tap on it drops a bomb and does not speed the truck up; a tap on the
// speed-up button does only that.
TEST_P(AbilityButtonLayoutTest, EachButtonGetsItsOwnTaps) {
  TakeOff();
  const int gear = vehicles->vehicleGear;
  Tap("SpecialAbilityButton");
  EXPECT_EQ(CountNamed("Bomb"), 1);
  EXPECT_EQ(vehicles->vehicleGear, gear);
  Tap("SpeedUpButton");
  EXPECT_EQ(vehicles->vehicleGear, gear + 1);
  EXPECT_EQ(CountNamed("Bomb"), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, AbilityButtonLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name == std::string("16:9")     ? "Wide"
                                              : info.param.name == std::string("4:3")    ? "Square"
                                                                                          : "Tall");
                         });

}  // namespace
}  // namespace hh
