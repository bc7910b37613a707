/*
 * Feeds script texts to the parser and checks the commands or the exact error text that comes out.
 * One long script covers the fields of good commands, a table pairs each bad script with its
 * message, and the last test asks for files that cannot be read. Errors found here carry the usage
 * exit code, since they come before anything is played.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/runner/RunError.hpp"
#include "platform/runner/Script.hpp"

namespace hh {
namespace {

using Op = ScriptCommand::Op;

TEST(ScriptTest, ReadsCommandsSkippingCommentsAndBlankLines) {
  Script s = Script::Parse(
      "# a run through the menu\n"
      "\n"
      "wait 2.5   # the launch scene\n"
      "frames 3\n"
      "press PlayButton\n"
      "hold \"Gas Pedal\" 1.5\n"
      "drag Slider 120 -4\n"
      "drag Slider 0 10 2\n"
      "tap 640 360\n"
      "key space\r\n"
      "keydown left\n"
      "keyup return\n"
      "stick -1 0.5\n"
      "screenshot out/a.png\n"
      "expect-scene MenuScene\n"
      "expect-object PlayButton\n"
      "log   level#3 is next   # said on stderr\n",
      "run.txt");
  const auto& c = s.commands();
  ASSERT_EQ(c.size(), 15u);
  EXPECT_EQ(c[0].op, Op::Wait);
  EXPECT_FLOAT_EQ(c[0].seconds, 2.5f);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].count, 3);
  EXPECT_EQ(c[2].text, "PlayButton");
  // The quotes keep the space inside one name and are themselves dropped.
  EXPECT_EQ(c[3].text, "Gas Pedal");
  EXPECT_FLOAT_EQ(c[3].seconds, 1.5f);
  EXPECT_EQ(c[4].point, (Vec2{120, -4}));
  EXPECT_GT(c[4].seconds, 0.0f) << "a drag without a duration still takes time";
  EXPECT_FLOAT_EQ(c[5].seconds, 2.0f);
  EXPECT_EQ(c[6].point, (Vec2{640, 360}));
  // This line ends in a carriage return and a newline, and the return must not stick to the key's
  // name.
  EXPECT_EQ(c[7].key, Key::Space);
  EXPECT_EQ(c[8].op, Op::KeyDown);
  EXPECT_EQ(c[8].key, Key::Left);
  EXPECT_EQ(c[9].key, Key::Return);
  EXPECT_EQ(c[10].point, (Vec2{-1.0f, 0.5f}));
  EXPECT_EQ(c[11].text, "out/a.png");
  EXPECT_EQ(c[12].text, "MenuScene");
  EXPECT_EQ(c[13].op, Op::ExpectObject);
  // A # inside a word stays, one after a space starts a comment, and the spaces around the text
  // go.
  EXPECT_EQ(c[14].text, "level#3 is next");
  EXPECT_EQ(s.Where(c[14]), "run.txt:17");
}

struct BadScript {
  const char* text;
  const char* message;
};

// GoogleTest finds this by its name and argument type; otherwise it would print the struct's raw
// bytes.
void PrintTo(const BadScript& b, std::ostream* os) { *os << b.message; }

class ScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorTest, NamesFileLineAndProblem) {
  try {
    Script::Parse(GetParam().text, "s.txt");
    FAIL() << "accepted";
  } catch (const RunError& e) {
    EXPECT_EQ(e.exitCode(), RunError::kUsage);
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Test names allow only letters, digits and underscores, so the suffix uses the case's index, not
// its text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrorTest,
    ::testing::Values(
        BadScript{"wait 1\n\n# fine so far\nframes 2\nkey space\nlog hi\njump 3\n", "s.txt:7: unknown command \"jump\""},
        BadScript{"wait\n", "s.txt:1: wait takes SECONDS, got 0 values"},
        BadScript{"wait 1 2\n", "s.txt:1: wait takes SECONDS, got 2 values"},
        BadScript{"wait soon\n", "s.txt:1: wait: SECONDS must be a number, got \"soon\""},
        BadScript{"wait -1\n", "s.txt:1: wait: SECONDS must be 0 or more, got -1"},
        BadScript{"frames 1.5\n", "s.txt:1: frames: N must be a whole number of 0 or more, got \"1.5\""},
        BadScript{"press\n", "s.txt:1: press takes NAME, got 0 values"},
        BadScript{"hold Button\n", "s.txt:1: hold takes NAME SECONDS, got 1 value"},
        BadScript{"drag Knob 1\n", "s.txt:1: drag takes NAME DX DY [SECONDS], got 2 values"},
        BadScript{"follow Rogue Barrel 0 1\n", "s.txt:1: follow takes NAME TARGET DX DY SECONDS, got 4 values"},
        BadScript{"tap 1 y\n", "s.txt:1: tap: Y must be a number, got \"y\""},
        BadScript{"key q\n",
                  "s.txt:1: key: unknown key \"q\" (known: space, back, left, right, up, down, w, a, s, d, return)"},
        BadScript{"stick 2 0\n", "s.txt:1: stick: X must be -1..1, got 2"},
        BadScript{"screenshot shot.bmp\n", "s.txt:1: screenshot: the file must end in .png, got \"shot.bmp\""},
        BadScript{"press \"Play\n", "s.txt:1: a quote is not closed"},
        BadScript{"expect-scene\n", "s.txt:1: expect-scene takes NAME, got 0 values"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return "Line" + std::to_string(info.index); });

TEST(ScriptTest, AMissingFileIsAUsageError) {
  try {
    Script::Load("/nonexistent/run.txt");
    FAIL() << "loaded";
  } catch (const RunError& e) {
    EXPECT_EQ(e.exitCode(), RunError::kUsage);
    EXPECT_EQ(std::string(e.what()), "cannot read script /nonexistent/run.txt");
  }
  // On some platforms opening a folder succeeds and only reading it fails, so it is tried apart
  // from the missing file.
  EXPECT_THROW(Script::Load(HELIHAUL_TEST_DIR), RunError) << "a folder is not a script";
}

}  // namespace
}  // namespace hh
