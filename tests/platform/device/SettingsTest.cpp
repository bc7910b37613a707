/*
 * Tests reading the settings file, with a fresh temporary data directory for each test. Lookups
 * take a default and return it whenever the file, the key or a fitting value is absent, so callers
 * never handle errors. Only a file that exists but cannot be used leads to a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TempDataDir.hpp"
#include "platform/device/Settings.hpp"
#include "platform/device/Storage.hpp"

namespace hh {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  TempDataDir data;
};

TEST_F(SettingsTest, MissingFileMeansNoSettingsAndNoWarning) {
  testing::internal::CaptureStderr();
  Settings::Reload();
  EXPECT_FALSE(Settings::Has("adsAvailable"));
  EXPECT_TRUE(Settings::GetBool("adsAvailable", true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsTest, BrokenFileMeansNoSettingsWithOneWarningNamingIt) {
  // Being valid JSON is not enough: an array or a bare string at the top level counts as broken
  // too.
  for (const char* text : {"{ \"adsAvailable\": false", "[false]", "\"eea\"", ""}) {
    SCOPED_TRACE(text);
    testing::internal::CaptureStderr();
    data.WriteSettings(text);
    EXPECT_TRUE(Settings::GetBool("adsAvailable", true));
    EXPECT_EQ(Settings::GetString("consentRegion", "none"), "none");
    const std::string warning = testing::internal::GetCapturedStderr();
    // Two lookups were made above but only one line was printed, so the warning comes once per
    // load and not once per lookup.
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find(Storage::Path(Settings::kFileName).string()), std::string::npos) << warning;
  }
}

TEST_F(SettingsTest, ValuesOfAnotherTypeOrRangeReadAsTheDefault) {
  // Values are not converted. 3000000000 is beyond the 32-bit maximum of 2147483647, 2.5 is not
  // cut to 2, and "12" stays a string.
  data.WriteSettings(R"({"name": "pilot", "on": true, "count": -7, "big": 3000000000, "half": 2.5,
                         "quoted": "12", "nothing": null})");
  EXPECT_EQ(Settings::GetString("name"), "pilot");
  EXPECT_TRUE(Settings::GetBool("on"));
  EXPECT_EQ(Settings::GetInt("count"), -7);

  EXPECT_EQ(Settings::GetString("on", "d"), "d");
  EXPECT_FALSE(Settings::GetBool("name", false));
  EXPECT_EQ(Settings::GetInt("big", 5), 5);
  EXPECT_EQ(Settings::GetInt("half", 5), 5);
  EXPECT_EQ(Settings::GetInt("quoted", 5), 5);
  EXPECT_EQ(Settings::GetString("nothing", "d"), "d");
  EXPECT_EQ(Settings::GetString("absent", "d"), "d");
}

TEST_F(SettingsTest, AnotherDataDirIsReadWithoutAnExplicitReload) {
  data.WriteSettings(R"({"consentRegion": "eea"})");
  EXPECT_EQ(Settings::GetString("consentRegion"), "eea");

  TempDataDir other;  // switches the data directory
  // Settings cached from the first directory would still answer "eea" here.
  EXPECT_EQ(Settings::GetString("consentRegion", "unset"), "unset");
}

}  // namespace
}  // namespace hh
