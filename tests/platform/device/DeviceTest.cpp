/*
 * Tests opening links, the day of the year and quitting, with the device layer in headless mode so
 * that links are recorded instead of opened. That layer keeps its state in statics shared by all
 * tests, so the fixture resets the links and the pinned day.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"

namespace hh {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Device::SetHeadless(true);
    Device::ClearOpenedUrls();
    Device::ClearToday();
  }
  // Clears the pin again so that no later test inherits a fixed day.
  void TearDown() override { Device::ClearToday(); }
};

TEST_F(DeviceTest, OnlyWebLinksAreOpenedAndHeadlessOnesAreRecorded) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme matches in either case but needs something after it. A leading space or a line
  // break inside refuses the link.
  const std::vector<Case> cases = {
      {"https://example.com/helihaul/privacy", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/UPPER", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/file", false},
      {"/usr/bin/xterm", false},
      {" https://example.com", false},
      {"https://example.com/a\nb", false},
      {"", false},
  };
  std::vector<std::string> expected;
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    EXPECT_EQ(Device::OpenURL(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  testing::internal::GetCapturedStderr();
  // Comparing the full list also proves that refused links leave no record.
  EXPECT_EQ(Device::OpenedUrls(), expected);
}

TEST_F(DeviceTest, PinnedDayOfYearIsKeptInsideTheYear) {
  const int calendar = Device::DayOfYear();
  EXPECT_GE(calendar, Device::kFirstDay);
  EXPECT_LE(calendar, Device::kLastDay);

  const std::vector<std::pair<int, int>> pinnedToRead = {{42, 42}, {1, 1}, {366, 366}, {0, 1}, {-5, 1}, {367, 366}};
  for (auto [pinned, read] : pinnedToRead) {
    Device::SetToday(pinned);
    EXPECT_EQ(Device::DayOfYear(), read) << "pinned " << pinned;
  }
  Device::ClearToday();
  EXPECT_EQ(Device::DayOfYear(), calendar);
}

TEST_F(DeviceTest, QuitEndsTheCurrentRunAndIsHarmlessWithoutOne) {
  {
    // Scoped so that the runtime is gone before the second Quit.
    Runtime rt;
    EXPECT_FALSE(rt.quitRequested());
    Device::Quit();
    EXPECT_TRUE(rt.quitRequested());
  }
  EXPECT_NO_THROW(Device::Quit());
}

}  // namespace
}  // namespace hh
