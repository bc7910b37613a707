/*
 * Runs the built helihaul binary as a child process and judges it from outside, by its exit code,
 * its two output streams and the files it leaves. Each test gets a fresh temporary folder, which
 * the command changes into, so relative names such as r.json land there. RunQuick puts shared
 * options in front of a test's own, Run quotes and starts the command, and Report parses the JSON
 * report afterwards. Later runs in one test share the folder, so they meet the data saved by
 * earlier ones.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Small pictures keep the runs quick; the menu run checks the full size.
const std::vector<std::string> kQuick = {"--headless", "--size", "320x180"};

// What one run left behind, copied out of its files, so it stays valid when the next run
// overwrites them.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> errLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Makes one shell word of a text. Inside single quotes the shell takes everything literally but
// the quote itself, so each quote closes the word, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A file that is absent or cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Script(const std::string& name) { return std::string(HELIHAUL_SOURCE_DIR) + "/tests/scripts/" + name; }

class RunnerEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A case of a parameterised test is named "Test/N": one folder, not a folder in a folder.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    // Unique: other checkouts on the same machine run the same tests at the same time.
    std::string pattern = (fs::temp_directory_path() / ("helihaul-e2e-" + name + "-XXXXXX")).string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern holds the real folder name only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
    dir = pattern;
  }
  void TearDown() override {
    // A failed test keeps its folder, so its output can be looked at. That also covers a failed
    // SetUp, where dir is still empty.
    if (!HasFailure()) fs::remove_all(dir);
  }

  Outcome Run(const std::vector<std::string>& args) {
    std::string command = "cd " + Quote(dir.string()) + " && " + Quote(HELIHAUL_BINARY);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    Outcome o;
    // WEXITSTATUS has a meaning only after a normal exit, so other endings of the shell become -1,
    // which no test expects.
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = ReadFile(dir / "stdout.txt");
    o.err = ReadFile(dir / "stderr.txt");
    return o;
  }
  // Headless, small, and keeping its files in the test's folder rather than the player's.
  // A leading subcommand word stays first.
  Outcome RunQuick(std::vector<std::string> args) {
    if (!args.empty() && args[0][0] != '-') return Run(args);
    // Both inserts go to the front, the second ahead of the first: --headless --size 320x180, then
    // --data-dir, then the test's own options. A --data-dir given by a test therefore comes after
    // this one.
    args.insert(args.begin(), {"--data-dir", (dir / "data").string()});
    args.insert(args.begin(), kQuick.begin(), kQuick.end());
    return Run(args);
  }
  // Parsing throws when the file is missing or cut short, which fails the test.
  nlohmann::json Report(const std::string& name = "r.json") { return nlohmann::json::parse(ReadFile(dir / name)); }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  fs::path dir;
};

// Compares the eight signature bytes alone; the picture itself is not decoded.
bool IsPng(const fs::path& p) { return ReadFile(p).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST_F(RunnerEndToEndTest, LaunchSceneHandsOverToTheMenu) {
  Outcome o = Run({"--headless", "--seconds", "4", "--screenshot", "menu.png", "--report", "r.json", "--data-dir",
                   (dir / "data").string()});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  nlohmann::json r = Report();
  EXPECT_EQ(r["scene"], "MenuScene");
  EXPECT_EQ(r["frames"], 240);
  EXPECT_NEAR(r["seconds"].get<double>(), 4.0, 1e-3);
  EXPECT_EQ(r["seed"], 1);
  EXPECT_TRUE(r["level"].is_null());
  for (const char* key : {"outcome", "stars", "reward", "save"}) EXPECT_TRUE(r.contains(key)) << key;
  EXPECT_TRUE(r["analytics"].is_array());
  EXPECT_TRUE(r["panels"].is_array());
  EXPECT_EQ(r["errors"], nlohmann::json::array());
  EXPECT_TRUE(IsPng(dir / "menu.png"));

  Outcome early = RunQuick({"--seconds", "2", "--report", "r.json"});
  ASSERT_EQ(early.exitCode, 0) << early.err;
  EXPECT_EQ(Report()["scene"], "LaunchScene") << "the splash lasts 2.5 seconds";
}

// One rejected command line. args must not be empty, because the first character of its first word
// tells options from a subcommand.
struct BadRun {
  std::vector<std::string> args;
  std::string says;  // part of the one line on stderr
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadRun's namespace;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BadRun& b, std::ostream* os) {
  for (const std::string& a : b.args) *os << a << ' ';
}

class RunnerUsageTest : public RunnerEndToEndTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RunnerUsageTest, ExitsWithTwoAndOneLine) {
  Write("plain.txt", "a file, so no folder can be made below it");
  std::vector<std::string> args = GetParam().args;
  // Asks for a report so that its absence shows that nothing ran. A subcommand such as fly must
  // stay first, so it goes without.
  if (args[0][0] == '-') args.insert(args.begin(), {"--report", "r.json"});
  Outcome o = RunQuick(args);
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_FALSE(fs::exists(dir / "r.json")) << "no run, no report";
  ASSERT_EQ(o.errLines().size(), 1u) << o.err;
  EXPECT_EQ(o.errLines()[0].rfind("helihaul: ", 0), 0u) << o.err;
  EXPECT_NE(o.err.find(GetParam().says), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerUsageTest,
                         ::testing::Values(BadRun{{"--warp"}, "unknown option \"--warp\""},
                                           BadRun{{"--frames"}, "--frames needs a value"},
                                           BadRun{{"--level", "140"}, "--level must be 0..99, got 140"},
                                           BadRun{{"--seed", "many"}, "--seed must be"},
                                           BadRun{{"--today", "400"}, "--today must be 1..366, got 400"},
                                           BadRun{{"--size", "wide"}, "--size must be WxH"},
                                           BadRun{{"--seconds", "-2"}, "--seconds must be a number such as 4 or 2.5, got \"-2\""},
                                           BadRun{{"--scene", "Moon"}, "unknown scene \"Moon\""},
                                           BadRun{{"--data-dir", "plain.txt/save"}, "cannot use --data-dir plain.txt/save"},
                                           BadRun{{"--script", "missing.txt"}, "cannot read script missing.txt"},
                                           BadRun{{"fly"}, "unknown command \"fly\""}),
                         [](const ::testing::TestParamInfo<BadRun>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names
                           // and wants them unique: --warp at index 0 becomes __warp_0, and the
                           // index keeps two cases of one option apart.
                           std::string name;
                           for (char c : info.param.args.front()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name + "_" + std::to_string(info.index);
                         });

TEST_F(RunnerEndToEndTest, MalformedScriptStopsBeforeTheRun) {
  Write("bad.txt", "wait 1\n# fine\npress\n");
  Outcome o = RunQuick({"--script", "bad.txt", "--report", "r.json"});
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_EQ(o.err, "helihaul: bad.txt:3: press takes NAME, got 0 values\n");
  EXPECT_FALSE(fs::exists(dir / "r.json")) << "nothing ran";
}

// The escape and bell bytes must come back as printable text, so that a script cannot recolour or
// ring the terminal through an error message.
TEST_F(RunnerEndToEndTest, ScriptErrorsSpellOutControlBytes) {
  Write("ctl.txt", "\x1b[31mjump\x07\n");
  Outcome o = RunQuick({"--script", "ctl.txt"});
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_EQ(o.err, "helihaul: ctl.txt:1: unknown command \"\\x1b[31mjump\\x07\"\n");
}

// Half a second is well inside the 2.5 second splash, so the expectation is bound to fail. Code 1
// marks a run that took place and failed; unlike the code 2 cases it leaves a report, with the
// error in it.
TEST_F(RunnerEndToEndTest, FailedExpectExitsWithOneAndStillReports) {
  Write("expect.txt", "wait 0.5\nexpect-scene MenuScene\n");
  Outcome o = RunQuick({"--script", "expect.txt", "--report", "r.json"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, "helihaul: expect.txt:2: expect-scene MenuScene: the active scene is \"LaunchScene\"\n");
  nlohmann::json r = Report();
  EXPECT_EQ(r["scene"], "LaunchScene");
  ASSERT_EQ(r["errors"].size(), 1u);
  EXPECT_NE(r["errors"][0].get<std::string>().find("expect.txt:2"), std::string::npos);
}

TEST_F(RunnerEndToEndTest, PlayButtonLeadsThroughLoadingIntoTheGame) {
  Outcome o = RunQuick({"--script", Script("menu_to_game.txt"), "--report", "r.json"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  nlohmann::json r = Report();
  EXPECT_EQ(r["scene"], "GameScene");
  EXPECT_EQ(r["level"], 0);
}

TEST_F(RunnerEndToEndTest, BackFromALevelReturnsToTheMenu) {
  Outcome o = RunQuick({"--level", "7", "--script", Script("game_back_to_menu.txt"), "--report", "r.json"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(Report()["scene"], "MenuScene");
  EXPECT_TRUE(Report()["level"].is_null());
}

TEST_F(RunnerEndToEndTest, OptionsPanelClosedByItsButtonSavesTheSliderAndTheSaveToolShowsIt) {
  Outcome o = RunQuick({"--script", Script("options_panel.txt"), "--report", "r.json"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  nlohmann::json r = Report();
  EXPECT_TRUE(r["panels"].empty()) << r["panels"];
  EXPECT_TRUE(r["save"]["lastSaveError"].is_null()) << r["save"]["lastSaveError"];
  float reported = r["save"]["musicVolume"].get<float>();
  // The sound volume checked below still has its untouched 80, so a music volume under that shows
  // that the slider moved. The exact stop is left open.
  EXPECT_LT(reported, 80.0f);
  EXPECT_GT(reported, 0.0f);

  // The leading word save makes RunQuick pass these arguments on unchanged, so the data folder has
  // to be named here.
  Outcome shown = RunQuick({"save", "show", "--data-dir", (dir / "data").string()});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  nlohmann::json saved = nlohmann::json::parse(shown.out);
  EXPECT_FLOAT_EQ(saved["musicVolume"].get<float>(), reported);
  EXPECT_EQ(saved["soundsVolume"], 80.0);
  EXPECT_EQ(saved["gameStarts"], 1);
}

TEST_F(RunnerEndToEndTest, SameSeedAndScriptGiveTheSameReport) {
  std::vector<std::string> args = {"--seed", "77", "--script", Script("menu_to_game.txt"), "--seconds", "6"};
  auto with = [&](const char* report) {
    std::vector<std::string> a = args;
    a.insert(a.end(), {"--report", report});
    return a;
  };
  ASSERT_EQ(RunQuick(with("a.json")).exitCode, 0);
  fs::remove_all(dir / "data");  // the first run saved its progress; start the second from the same nothing
  ASSERT_EQ(RunQuick(with("b.json")).exitCode, 0);
  // Two missing files would compare equal as empty strings; the exit codes above and the parse
  // below rule that out.
  EXPECT_EQ(ReadFile(dir / "a.json"), ReadFile(dir / "b.json"));
  EXPECT_EQ(Report("a.json")["seed"], 77);
}

TEST_F(RunnerEndToEndTest, TimedAndScriptedScreenshots) {
  Write("shots.txt", "wait 0.5\nscreenshot scripted.png\nwait 0.5\n");
  // Timed names come from the --screenshot name: end.png at 0.5 gives end-0.5.png. Without that
  // option the stem is screenshot, as the second run shows. The times need not be in order.
  Outcome o = RunQuick({"--script", "shots.txt", "--screenshot", "end.png", "--screenshot-at", "0.5",
                        "--screenshot-at", "0"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  for (const char* f : {"end.png", "end-0.5.png", "end-0.png", "scripted.png"}) EXPECT_TRUE(IsPng(dir / f)) << f;

  Outcome bare = RunQuick({"--frames", "2", "--screenshot-at", "0"});
  ASSERT_EQ(bare.exitCode, 0) << bare.err;
  EXPECT_TRUE(IsPng(dir / "screenshot-0.png"));
}

TEST_F(RunnerEndToEndTest, HelpAndAutopilot) {
  Outcome help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--screenshot-at"), std::string::npos);
  EXPECT_TRUE(help.err.empty());

  // The autopilot flies levels, so a run without one is refused before it starts.
  Outcome auto_ = RunQuick({"--autopilot", "--frames", "1"});
  EXPECT_EQ(auto_.exitCode, 2);
  EXPECT_EQ(auto_.err, "helihaul: --autopilot flies a level: give --level N\n");
}

}  // namespace
