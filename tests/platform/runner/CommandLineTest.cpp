/*
 * Checks the command-line parser from both sides: lines it accepts, by the fields of the
 * RunOptions it returns, and lines it refuses, by the exact text of the RunError it throws. The
 * refusals form a table run through one parameterised test, so a new rule needs just a row there.
 * Two further tests cover subcommands, which are registered first and then found by the leading
 * word, and the help text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runner/CommandLine.hpp"
#include "platform/runner/RunError.hpp"

namespace hh {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, ReadsEveryFlagOfARun) {
  RunOptions o = CommandLine::Parse({"--headless", "--data-dir", "/tmp/hh", "--seed", "42", "--today", "366",
                                     "--scene", "MenuScene", "--level", "0", "--frames", "90", "--seconds", "2.5",
                                     "--size", "640x360", "--screenshot", "out/menu.png", "--screenshot-at", "1",
                                     "--screenshot-at", "0.5", "--script", "s.txt", "--report",
                                     "r.json", "--no-sound", "--render-every", "30"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/hh");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.today, 366);
  EXPECT_EQ(o.scene, "MenuScene");
  // Level 0 is a real level, so it must come back as a set value and not be mistaken for a missing
  // one.
  EXPECT_EQ(o.level, 0);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 360);
  EXPECT_EQ(o.screenshot, "out/menu.png");
  // A repeated --screenshot-at adds to the list instead of replacing it, and the times stay in the
  // order given, not sorted.
  EXPECT_EQ(o.screenshotTimes, (std::vector<double>{1.0, 0.5}));
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_FALSE(o.autopilot);
  // The autopilot flies instead of a script, never with one.
  EXPECT_TRUE(CommandLine::Parse({"--level", "3", "--autopilot"}).autopilot);
  EXPECT_EQ(o.report, "r.json");
  EXPECT_EQ(o.sound, false);
  EXPECT_EQ(o.renderEvery, 30);
}

TEST(CommandLineTest, DefaultsAndTheEqualsForm) {
  RunOptions plain = CommandLine::Parse({});
  EXPECT_EQ(plain.seed, 1u);
  EXPECT_EQ(plain.width, 1280);
  EXPECT_EQ(plain.height, 720);
  EXPECT_FALSE(plain.level.has_value());
  // An unset optional is a state of its own here, distinct from any number the flag accepts, since
  // 0 is refused.
  EXPECT_FALSE(plain.renderEvery.has_value()) << "headless draws only what a screenshot needs";
  EXPECT_TRUE(plain.soundOn());

  // 99 is the highest level the parser takes, and 1x1 the smallest size, so this line also checks
  // that both limits are inclusive.
  RunOptions o = CommandLine::Parse({"--level=99", "--size=1x1", "--headless", "--sound"});
  EXPECT_EQ(o.level, 99);
  EXPECT_EQ(o.width, 1);
  EXPECT_FALSE(o.soundOn()) << "headless runs are silent even with --sound";
}

struct BadLine {
  Args args;
  std::string message;
};

// Shows a failing case as the command line it stands for, with a space after each argument.
void PrintTo(const BadLine& b, std::ostream* os) {
  for (const std::string& a : b.args) *os << a << ' ';
}

class CommandLineErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrorTest, NamesTheProblem) {
  try {
    // Parse has to throw; if it returns, FAIL ends the test. An exception of another type is not
    // caught here, and GoogleTest reports it as a failure.
    CommandLine::Parse(GetParam().args);
    FAIL() << "accepted";
  } catch (const RunError& e) {
    EXPECT_EQ(e.exitCode(), RunError::kUsage);
    // The whole message is compared, so a change of wording in the parser needs the same change in
    // the table below.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Case names for ctest: the flag and the case's place in the table.
std::string CaseName(const ::testing::TestParamInfo<BadLine>& info) {
  std::string name;
  // GoogleTest allows only letters, digits and underscores in these names, so "--fly" in first
  // place becomes "__fly_0". The cast matters because isalnum is undefined for a negative char.
  // Each row needs at least one argument, as front() on an empty list is undefined.
  for (char c : info.param.args.front()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  // Several rows share a flag, and the index keeps their names apart; duplicate names would stop
  // the suite from registering.
  return name + "_" + std::to_string(info.index);
}

// Several rows sit just past a limit, such as 367 where the range ends at 366. Text that cannot be
// read as the flag's kind of number is quoted in the message, while a number out of range is
// repeated bare. A minus sign is treated by flag: "--level -1" is a number out of range, but
// "--screenshot-at -1" and "--seed -5" are refused as badly written.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrorTest,
    ::testing::Values(
        BadLine{{"--fly"}, "unknown option \"--fly\" (see --help)"},
        BadLine{{"--headless", "extra"}, "unexpected argument \"extra\" (see --help)"},
        BadLine{{"fly"}, "unknown command \"fly\" (see --help)"},
        BadLine{{"--level"}, "--level needs a value"},
        BadLine{{"--level", "140"}, "--level must be 0..99, got 140"},
        BadLine{{"--level", "-1"}, "--level must be 0..99, got -1"},
        BadLine{{"--level", "3.5"}, "--level must be a whole number, got \"3.5\""},
        BadLine{{"--today", "0"}, "--today must be 1..366, got 0"},
        BadLine{{"--today", "367"}, "--today must be 1..366, got 367"},
        BadLine{{"--frames", "0"}, "--frames must be at least 1, got 0"},
        BadLine{{"--frames", "ten"}, "--frames must be a whole number, got \"ten\""},
        BadLine{{"--seconds", "0"}, "--seconds must be more than 0 and at most 35791394, got 0"},
        BadLine{{"--seconds", "35791395"}, "--seconds must be more than 0 and at most 35791394, got 35791395"},
        BadLine{{"--seconds", "nan"}, "--seconds must be a number such as 4 or 2.5, got \"nan\""},
        BadLine{{"--seconds", "1e3"}, "--seconds must be a number such as 4 or 2.5, got \"1e3\""},
        BadLine{{"--seconds", "0x10"}, "--seconds must be a number such as 4 or 2.5, got \"0x10\""},
        BadLine{{"--seconds", " 5"}, "--seconds must be a number such as 4 or 2.5, got \" 5\""},
        BadLine{{"--seconds", "."}, "--seconds must be a number such as 4 or 2.5, got \".\""},
        BadLine{{"--screenshot-at", "-1"}, "--screenshot-at must be a number such as 4 or 2.5, got \"-1\""},
        BadLine{{"--screenshot-at", "99999999"}, "--screenshot-at must be 0 or more and at most 35791394, got 99999999"},
        BadLine{{"--render-every", "0"}, "--render-every must be at least 1, got 0"},
        BadLine{{"--seed", "-5"}, "--seed must be a whole number of 0 or more, got \"-5\""},
        BadLine{{"--size", "1280"}, "--size must be WxH with positive numbers, got \"1280\""},
        BadLine{{"--size", "0x720"}, "--size must be WxH with positive numbers, got \"0x720\""},
        BadLine{{"--size", "12x"}, "--size must be WxH with positive numbers, got \"12x\""},
        BadLine{{"--screenshot", "shot.jpg"}, "--screenshot must name a .png file, got \"shot.jpg\""},
        BadLine{{"--report", "r.txt"}, "--report must name a .json file, got \"r.txt\""},
        BadLine{{"--headless=yes"}, "--headless takes no value"}),
    CaseName);

// A bare word is a subcommand only in first place; after a flag, the table above expects it to be
// refused as an unexpected argument.
TEST(CommandLineTest, ALeadingWordGoesToItsSubcommandWithTheRestOfTheLine) {
  std::vector<std::string> seen;
  CommandLine::RegisterSubcommand("probe", [&](const std::vector<std::string>& args) {
    seen = args;
    return 0;
  }, "looks at things");
  // Level 900 would be refused as a runner option. It passes here because everything after the
  // subcommand's name is handed over unread, for the subcommand to judge.
  RunOptions o = CommandLine::Parse({"probe", "show", "--level", "900"});
  EXPECT_EQ(o.subcommand, "probe");
  EXPECT_EQ(o.subcommandArgs, (Args{"show", "--level", "900"}));
  EXPECT_EQ((*CommandLine::FindSubcommand("probe"))(o.subcommandArgs), 0);
  EXPECT_EQ(seen, o.subcommandArgs);
  EXPECT_NE(CommandLine::HelpText().find("  probe                looks at things\n"), std::string::npos);
}

TEST(CommandLineTest, HelpListsEveryFlag) {
  std::string help = CommandLine::HelpText();
  // The space after "--screenshot " is needed, since without it the line for "--screenshot-at"
  // would satisfy the search. "--sound" needs no such care, because "--no-sound" does not contain
  // it with both dashes.
  for (const char* flag : {"--headless", "--data-dir", "--seed", "--today", "--scene", "--level", "--frames",
                           "--seconds", "--size", "--screenshot ", "--screenshot-at", "--script", "--autopilot",
                           "--report", "--help", "--sound", "--no-sound", "--render-every"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace hh
