/*
 * Checks how a web page's query string becomes the same RunOptions that the command line gives.
 * Parse takes the query, a predicate that says whether a script path is packed, and optional
 * default flags that the address may override. The tests follow accepted options, defaults and
 * percent decoding, then a table of addresses that must be refused with a usage error and an exact
 * message.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "platform/runner/PageAddress.hpp"
#include "platform/runner/RunError.hpp"

namespace hh {
namespace {

const std::set<std::string> kPacked = {"/scripts/level0_win.script", "/scripts/menu_to_game.txt"};

// Parse hands over the full path it has built, so the set holds paths with folder and extension.
bool Packed(const std::string& path) { return kPacked.count(path) > 0; }

TEST(PageAddressTest, TakesTheRunnersOptionsFromTheAddress) {
  // A script name without an extension gets the folder and ".script" added, so level0_win becomes
  // /scripts/level0_win.script. The menu case below names its own .txt and keeps it. The leading
  // question mark is optional, as the two queries show.
  RunOptions o = PageAddress::Parse("?level=0&seed=7&script=level0_win&fixed=1&seconds=2.5", Packed);
  EXPECT_EQ(o.level, 0);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.script, "/scripts/level0_win.script");
  EXPECT_FALSE(o.autopilot);
  EXPECT_TRUE(o.fixedFrames);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_FALSE(o.headless) << "a page always draws on its canvas";

  RunOptions menu = PageAddress::Parse("script=menu_to_game.txt&sound=0&scene=MenuScene", Packed);
  EXPECT_EQ(menu.script, "/scripts/menu_to_game.txt");
  EXPECT_EQ(menu.sound, false);
  EXPECT_EQ(menu.scene, "MenuScene");
  EXPECT_FALSE(menu.fixedFrames);

  RunOptions flying = PageAddress::Parse("level=0&autopilot=1", Packed);
  EXPECT_TRUE(flying.autopilot);
  EXPECT_FALSE(PageAddress::Parse("autopilot=0", Packed).autopilot);
}

TEST(PageAddressTest, ThePagesDefaultsComeFirstAndTheAddressWins) {
  // Defaults are written as command-line flags, and they may set a report path, which the address
  // itself may not.
  std::vector<std::string> defaults = {"--size=390x844", "--report=/tmp/r.json"};
  RunOptions phone = PageAddress::Parse("", Packed, defaults);
  EXPECT_EQ(phone.width, 390);
  EXPECT_EQ(phone.height, 844);
  EXPECT_EQ(phone.report, "/tmp/r.json");

  RunOptions sized = PageAddress::Parse("size=960x720", Packed, defaults);
  EXPECT_EQ(sized.width, 960);
  EXPECT_EQ(sized.height, 720);
}

TEST(PageAddressTest, DecodesEscapesAndLeavesBrokenOnesAlone) {
  EXPECT_EQ(PageAddress::Decode("Menu%53cene"), "MenuScene");
  // A plus sign decodes to a space, while "%2" lacks its second digit and stays as it is.
  EXPECT_EQ(PageAddress::Decode("a+b%2"), "a b%2");
  EXPECT_EQ(PageAddress::Decode("%zz%"), "%zz%");
  // The escapes are the digits 1 and 2, so decoding must come before the number is read.
  EXPECT_EQ(PageAddress::Parse("level=%31%32", Packed).level, 12);
}

struct BadAddress {
  const char* query;
  const char* message;
};

void PrintTo(const BadAddress& b, std::ostream* os) { *os << b.query; }

class PageAddressBadTest : public testing::TestWithParam<BadAddress> {};

TEST_P(PageAddressBadTest, IsRefusedWithOneLineNamingIt) {
  try {
    PageAddress::Parse(GetParam().query, Packed);
    FAIL() << "accepted " << GetParam().query;
  } catch (const RunError& e) {
    EXPECT_EQ(e.exitCode(), RunError::kUsage);
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Values of known options go through the command line's own checks, hence "--level" in those
// messages. Script names are checked after decoding: %2Fetc%2Fpasswd is refused, and quoted, as
// /etc/passwd. garage_buy is a well-formed name that fails only because the predicate does not
// know it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageAddressBadTest,
    testing::Values(
        BadAddress{"level=140", "--level must be 0..99, got 140"},
        BadAddress{"level=--help", "--level must be a whole number, got \"--help\""},
        // Nothing in an address may name a file of the page's own choosing.
        BadAddress{"report=/libsdl/x.json", "unknown address option \"report\""},
        BadAddress{"data-dir=/tmp", "unknown address option \"data-dir\""},
        BadAddress{"screenshot=a.png", "unknown address option \"screenshot\""},
        BadAddress{"script=../libsdl/Helihaul/Helihaul/settings.json",
                   "address option script must be a bare script name, got \"../libsdl/Helihaul/Helihaul/settings.json\""},
        BadAddress{"script=%2Fetc%2Fpasswd", "address option script must be a bare script name, got \"/etc/passwd\""},
        BadAddress{"script=.hidden", "address option script must be a bare script name, got \".hidden\""},
        BadAddress{"script=garage_buy", "no packed script named \"garage_buy\""},
        BadAddress{"autopilot=maybe", "address option autopilot must be 1 or 0, got \"maybe\""}));

}  // namespace
}  // namespace hh
