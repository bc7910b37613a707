/*
 * Reads the words of a command line into a RunOptions and stops with RunError::Usage where one
 * doesn't fit. Parse settles a leading subcommand first; otherwise it walks the flags, giving
 * those without a value to ApplySwitch and the rest to ApplyValue, which leans on the small
 * number, size and path checkers. Subcommands live in one process-wide registry that parsing,
 * lookup and the help text share, so a tool has to be registered before the line is parsed.
 */
#include "CommandLine.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "platform/runner/RunError.hpp"

namespace hh {

namespace {

struct Registered {
  CommandLine::Subcommand run;
  std::string summary;
};

// Built on first use, so a subcommand can be registered even from a static initialiser. The map
// keeps names sorted, and HelpText lists them in that order.
std::map<std::string, Registered>& Registry() {
  static std::map<std::string, Registered> registry;
  return registry;
}

constexpr size_t kHelpNameColumn = 23;  // where the flags' descriptions start too

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The whole text has to be one number: from_chars stops at the first character it can't use, so
// "12a" gives nothing. So do an empty text, a leading plus or blank, and a value too big for long
// long. A minus sign is read.
std::optional<long long> ToInteger(std::string_view text) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Plain decimals only, as a player types them ("4", "2.5", ".5"): no sign,
// exponent, hexadecimal or blanks, which strtod would take silently.
std::optional<double> ToNumber(std::string_view text) {
  bool digit = false, point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.' && !point) point = true;
    else return std::nullopt;
  }
  // Stops "" and ".", in which the loop finds nothing to refuse.
  if (!digit) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

// Compares as long long before the callers narrow to int, so 4294967297 is refused instead of
// wrapping to 1.
long long IntegerIn(const std::string& flag, std::string_view text, long long min, long long max) {
  std::optional<long long> v = ToInteger(text);
  if (!v) throw RunError::Usage(flag + " must be a whole number, got " + Quoted(text));
  if (*v < min || *v > max) {
    // An upper limit of INT32_MAX isn't worth naming: --frames 0 is told "at least 1", while
    // --level 100 is told "0..99".
    std::string range = max == INT32_MAX ? "at least " + std::to_string(min) : std::to_string(min) + ".." + std::to_string(max);
    throw RunError::Usage(flag + " must be " + range + ", got " + std::string(text));
  }
  return *v;
}

// Seconds of game time, held to as many frames as --frames allows.
double PositiveNumber(const std::string& flag, std::string_view text, bool allowZero) {
  std::optional<double> v = ToNumber(text);
  if (!v) throw RunError::Usage(flag + " must be a number such as 4 or 2.5, got " + Quoted(text));
  // kMaxSeconds is 2147483647 / 60 = 35791394, which makes 2147483640 frames at 60 a second and
  // still fits an int. Digits enough to make strtod return infinity fail the same comparison.
  if ((!allowZero && *v == 0.0) || *v > CommandLine::kMaxSeconds)
    throw RunError::Usage(flag + " must be " + (allowZero ? "0 or more" : "more than 0") + " and at most " +
                          std::to_string(CommandLine::kMaxSeconds) + ", got " + std::string(text));
  return *v;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "10x20x30" leaves "20x30" as the
// height, which ToInteger refuses.
void ParseSize(std::string_view text, RunOptions& out) {
  auto fail = [&] { return RunError::Usage("--size must be WxH with positive numbers, got " + Quoted(text)); };
  size_t x = text.find('x');
  if (x == std::string_view::npos) throw fail();
  constexpr long long kMaxSide = 16384;
  std::optional<long long> w = ToInteger(text.substr(0, x));
  std::optional<long long> h = ToInteger(text.substr(x + 1));
  if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxSide || *h > kMaxSide) throw fail();
  out.width = static_cast<int>(*w);
  out.height = static_cast<int>(*h);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  // The length test comes first because with a shorter s the subtraction would wrap round and
  // substr would throw std::out_of_range.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string PngPath(const std::string& flag, std::string_view text) {
  if (!EndsWith(text, ".png") || text.size() == std::string_view(".png").size())
    throw RunError::Usage(flag + " must name a .png file, got " + Quoted(text));
  return std::string(text);
}

// Flags that take no value.
bool ApplySwitch(std::string_view flag, RunOptions& out) {
  // Any other flag returns false and leaves out unchanged, so Parse can try this first on a flag
  // that has no inline value. Of --sound and --no-sound the later one wins.
  if (flag == "--help" || flag == "-h") out.help = true;
  else if (flag == "--headless") out.headless = true;
  else if (flag == "--autopilot") out.autopilot = true;
  else if (flag == "--sound") out.sound = true;
  else if (flag == "--no-sound") out.sound = false;
  else return false;
  return true;
}

// Has to name the same flags as ApplyValue: one missing here is reported as unknown before its
// branch is reached, and one listed only here would be accepted and do nothing.
bool TakesValue(std::string_view flag) {
  static constexpr std::string_view kValued[] = {"--data-dir", "--seed",   "--today",      "--scene",
                                                 "--level",    "--frames", "--seconds",    "--size",
                                                 "--screenshot", "--screenshot-at", "--script", "--report",
                                                 "--render-every"};
  for (std::string_view f : kValued)
    if (f == flag) return true;
  return false;
}

// A flag given twice overwrites its earlier value, except --screenshot-at, which adds a time.
// PageAddress relies on this when it puts its defaults ahead of the address's own options.
void ApplyValue(const std::string& flag, const std::string& value, RunOptions& out) {
  if (flag == "--data-dir") {
    if (value.empty()) throw RunError::Usage("--data-dir needs a folder");
    out.dataDir = value;
  } else if (flag == "--seed") {
    std::optional<long long> v = ToInteger(value);
    // The sign is checked before the cast, since -1 would become the largest uint64_t.
    if (!v || *v < 0) throw RunError::Usage("--seed must be a whole number of 0 or more, got " + Quoted(value));
    out.seed = static_cast<uint64_t>(*v);
  } else if (flag == "--today") {
    out.today = static_cast<int>(IntegerIn(flag, value, CommandLine::kFirstDay, CommandLine::kLastDay));
  } else if (flag == "--scene") {
    if (value.empty()) throw RunError::Usage("--scene needs a scene name");
    out.scene = value;
  } else if (flag == "--level") {
    out.level = static_cast<int>(IntegerIn(flag, value, 0, CommandLine::kMaxLevel));
  } else if (flag == "--frames") {
    out.frames = static_cast<int>(IntegerIn(flag, value, 1, INT32_MAX));
  } else if (flag == "--seconds") {
    out.seconds = PositiveNumber(flag, value, false);
  } else if (flag == "--size") {
    ParseSize(value, out);
  } else if (flag == "--screenshot") {
    out.screenshot = PngPath(flag, value);
  } else if (flag == "--screenshot-at") {
    out.screenshotTimes.push_back(PositiveNumber(flag, value, true));
  } else if (flag == "--script") {
    if (value.empty()) throw RunError::Usage("--script needs a file");
    out.script = value;
  } else if (flag == "--render-every") {
    out.renderEvery = static_cast<int>(IntegerIn(flag, value, 1, INT32_MAX));
  } else if (flag == "--report") {
    if (!EndsWith(value, ".json") || value.size() == std::string_view(".json").size())
      throw RunError::Usage("--report must name a .json file, got " + Quoted(value));
    out.report = value;
  }
}

}  // namespace

RunOptions CommandLine::Parse(const std::vector<std::string>& args) {
  RunOptions out;
  size_t i = 0;
  // Only the first word can be a subcommand. What follows it is passed on unread, so a tool's
  // flags needn't be known here.
  if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
    if (!FindSubcommand(args[0])) throw RunError::Usage("unknown command " + Quoted(args[0]) + " (see --help)");
    out.subcommand = args[0];
    out.subcommandArgs.assign(args.begin() + 1, args.end());
    return out;
  }
  for (; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    // Only the first = splits, so --scene=a=b gives the scene "a=b". --seed= gives an empty value,
    // which still counts as given: the next word isn't taken instead.
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = flag.substr(eq + 1);
      flag.resize(eq);
    }
    if (!inlineValue && ApplySwitch(flag, out)) continue;
    if (!TakesValue(flag)) {
      // Reached by a switch written with a value, such as --headless=1. The call only tells which
      // message fits.
      if (ApplySwitch(flag, out)) throw RunError::Usage(flag + " takes no value");
      if (flag.empty() || flag[0] != '-') throw RunError::Usage("unexpected argument " + Quoted(flag) + " (see --help)");
      throw RunError::Usage("unknown option " + Quoted(flag) + " (see --help)");
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) throw RunError::Usage(flag + " needs a value");
      // Takes the next word even if it starts with a dash, and steps past it so the loop doesn't
      // read it as a flag.
      inlineValue = args[++i];
    }
    ApplyValue(flag, *inlineValue, out);
  }
  if (out.autopilot && !out.script.empty()) throw RunError::Usage("--autopilot and --script cannot fly together");
  return out;
}

std::string CommandLine::HelpText() {
  std::string text =
      "Usage: helihaul [OPTIONS]\n"
      "       helihaul COMMAND [ARGS...]\n"
      "\n"
      "Fly a cargo helicopter, hook loads and build the way for the vehicles.\n"
      "\n"
      "Options:\n"
      "  --headless             run without a window: fixed 1/60 s frames, no sound\n"
      "  --data-dir DIR         keep the save file and settings in DIR\n"
      "  --seed N               seed of the random source (default 1)\n"
      "  --today DAY            day of the year the device reports (1..366)\n"
      "  --scene NAME           start in scene NAME instead of the launch scene\n"
      "  --level N              start straight in level N (0..99)\n"
      "  --frames N             stop after N frames\n"
      "  --seconds S            stop after S seconds of game time\n"
      "  --size WxH             window or headless picture size (default 1280x720)\n"
      "  --screenshot FILE.png  save the last frame\n"
      "  --screenshot-at S      save the frame at S seconds as FILE-S.png (repeatable)\n"
      "  --script FILE          play the commands of FILE (see README.md)\n"
      "  --autopilot            fly the level (--level N) by its walkthrough\n"
      "  --report FILE.json     write what happened in the run\n"
      "  --render-every N       headless: also draw every Nth frame (by default only\n"
      "                         the frames a screenshot needs are drawn)\n"
      "  --sound, --no-sound    sound in a window (default on; headless is silent)\n"
      "  --help                 show this text\n";
  if (!Registry().empty()) {
    text += "\nCommands:\n";
    for (const auto& [name, entry] : Registry()) {
      std::string line = "  " + name;
      if (!entry.summary.empty()) line += std::string(std::max<size_t>(1, kHelpNameColumn - line.size()), ' ') + entry.summary;
      text += line + "\n";
    }
  }
  return text;
}

void CommandLine::RegisterSubcommand(const std::string& name, Subcommand run, const std::string& summary) {
  Registry()[name] = Registered{std::move(run), summary};
}

// Null for an unknown name. The pointer leads into the map, whose elements stay put as others are
// added; registering the same name again replaces the function it points to.
const CommandLine::Subcommand* CommandLine::FindSubcommand(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second.run;
}

}  // namespace hh
