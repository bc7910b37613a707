#include <gtest/gtest.h>

#include <string>

#include "platform/device/Config.hpp"
#include "platform/device/Device.hpp"

namespace hh {
namespace {

// The links the menus open must all be real, openable web links: a typo in a
// key or a scheme would only show up as a dead button.
TEST(ConfigTest, ShippedLinksAreWebLinksAndIdsArePresent) {
  Device::SetHeadless(true);
  for (const char* key : {"privacyPolicyUrl", "storePageUrl", "socialPageUrl", "publisherPageUrl", "otherGameUrl",
                          "tutorialVideoUrl"}) {
    const std::string url = Config::GetString(key);
    EXPECT_EQ(url.rfind("https://example.com/", 0), 0u) << key << " = " << url;
    EXPECT_TRUE(Device::OpenURL(url)) << key;
  }
  for (const char* key : {"adsAppId", "adsBannerId", "adsInterstitialId", "adsRewardedId"})
    EXPECT_FALSE(Config::GetString(key).empty()) << key;
  EXPECT_EQ(Config::GetString("noSuchKey"), "");
}

}  // namespace
}  // namespace hh
