/*
 * Reads a text script into a list of commands, one to a line, with every value checked before the
 * caller gets any of them. Load hands the file's text to Parse, which cuts it into lines;
 * ParseLine splits a line into words, finds the first word in kSyntax and checks the argument
 * count, and Build converts the arguments. A problem inside a line travels as a LineError, to
 * which Parse adds the file name and line number before it leaves as a usage RunError. The first
 * bad line ends the parsing.
 */
#include "Script.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runner/RunError.hpp"

namespace hh {

namespace {

using Op = ScriptCommand::Op;

// One row of the command table. The argument counts leave out the command word itself.
struct Syntax {
  std::string_view word;
  Op op;
  const char* usage;  // the arguments, as the error messages show them
  int minArgs;
  int maxArgs;
};

// Build indexes its arguments without checking, relying on these bounds: lowering a minimum or
// raising a maximum here needs a matching change in its case there.
constexpr Syntax kSyntax[] = {
    {"wait", Op::Wait, "SECONDS", 1, 1},
    {"frames", Op::Frames, "N", 1, 1},
    {"press", Op::Press, "NAME", 1, 1},
    {"hold", Op::Hold, "NAME SECONDS", 2, 2},
    {"drag", Op::Drag, "NAME DX DY [SECONDS]", 3, 4},
    {"tap", Op::Tap, "X Y", 2, 2},
    {"key", Op::Key, "KEY", 1, 1},
    {"keydown", Op::KeyDown, "KEY", 1, 1},
    {"keyup", Op::KeyUp, "KEY", 1, 1},
    {"stick", Op::Stick, "X Y", 2, 2},
    {"fly-to", Op::FlyTo, "NAME X Y [SECONDS [WITHIN]]", 3, 5},
    {"follow", Op::Follow, "NAME TARGET DX DY SECONDS", 5, 5},
    {"screenshot", Op::Screenshot, "FILE.png", 1, 1},
    {"expect-scene", Op::ExpectScene, "NAME", 1, 1},
    {"expect-object", Op::ExpectObject, "NAME", 1, 1},
    {"log", Op::Log, "TEXT", 0, 0},  // the rest of the line, read apart
};

struct KeyWord {
  std::string_view word;
  Key key;
};

// The words must stay string literals: KeyName hands out their data as C strings, which need the
// closing zero.
constexpr KeyWord kKeys[] = {
    {"space", Key::Space}, {"back", Key::Back}, {"left", Key::Left}, {"right", Key::Right},
    {"up", Key::Up},       {"down", Key::Down}, {"w", Key::W},       {"a", Key::A},
    {"s", Key::S},         {"d", Key::D},       {"return", Key::Return},
};

// A drag with no duration moves over this long, so that the interface sees motion.
constexpr float kDefaultDragSeconds = 0.25f;
constexpr float kDefaultFlySeconds = 20.0f;
constexpr float kStickLimit = 1.0f;

// Not derived from std::exception, so a handler for that type won't take it; Parse catches it by
// its own name.
class LineError {
 public:
  explicit LineError(std::string message) : message(std::move(message)) {}
  std::string message;
};

// '\r' counts as blank because Parse cuts only at '\n'; a file with CRLF line ends then reads the
// same as one without.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without its comment: `#` at the start of a word starts one.
std::string_view StripComment(std::string_view line) {
  // A '#' inside a word stays: `press a#b` keeps its whole name, `press a #b` loses the end.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  return line;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Words split at blanks; "double quotes" keep a name with blanks together.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i == line.size()) break;
    std::string word;
    // A quote counts only where a word begins, so `a"b` is an ordinary word. An empty pair of
    // quotes gives an empty word, which still counts as an argument.
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw LineError("a quote is not closed");
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && !IsSpace(line[i])) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

float Number(const Syntax& s, const char* what, const std::string& word) {
  char* end = nullptr;
  float v = std::strtof(word.c_str(), &end);
  // strtof stops at the first character it cannot use, so "1.5x" is caught by the end not being
  // reached. An empty word would pass that test and is refused apart; the finite check turns away
  // "nan", "inf" and values too large for a float.
  if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(v))
    throw LineError(std::string(s.word) + ": " + what + " must be a number, got \"" + word + "\"");
  return v;
}

float NonNegative(const Syntax& s, const char* what, const std::string& word) {
  float v = Number(s, what, word);
  if (v < 0.0f) throw LineError(std::string(s.word) + ": " + what + " must be 0 or more, got " + word);
  return v;
}

int Count(const Syntax& s, const std::string& word) {
  int v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars takes no leading '+' or blank and reports overflow through ec. "3.5" stops at the
  // dot and fails the end test.
  if (ec != std::errc() || end != word.data() + word.size() || v < 0)
    throw LineError(std::string(s.word) + ": N must be a whole number of 0 or more, got \"" + word + "\"");
  return v;
}

Key KeyNamed(const Syntax& s, const std::string& word) {
  for (const KeyWord& k : kKeys)
    if (k.word == word) return k.key;
  std::string known;
  for (const KeyWord& k : kKeys) known += (known.empty() ? "" : ", ") + std::string(k.word);
  throw LineError(std::string(s.word) + ": unknown key \"" + word + "\" (known: " + known + ")");
}

float StickAxis(const Syntax& s, const char* what, const std::string& word) {
  float v = Number(s, what, word);
  // NaN would pass both comparisons; Number has already refused it.
  if (v < -kStickLimit || v > kStickLimit) throw LineError(std::string(s.word) + ": " + what + " must be -1..1, got " + word);
  return v;
}

// `a` holds the arguments without the command word, their count already checked against the table.
ScriptCommand Build(const Syntax& s, const std::vector<std::string>& a) {
  ScriptCommand c;
  c.op = s.op;
  switch (s.op) {
    case Op::Wait: c.seconds = NonNegative(s, "SECONDS", a[0]); break;
    case Op::Frames: c.count = Count(s, a[0]); break;
    case Op::Press: c.text = a[0]; break;
    case Op::Hold:
      c.text = a[0];
      c.seconds = NonNegative(s, "SECONDS", a[1]);
      break;
    case Op::Drag:
      c.text = a[0];
      // Values in braces are read left to right, so with both wrong the message names DX.
      c.point = {Number(s, "DX", a[1]), Number(s, "DY", a[2])};
      c.seconds = a.size() > 3 ? NonNegative(s, "SECONDS", a[3]) : kDefaultDragSeconds;
      break;
    case Op::Tap: c.point = {Number(s, "X", a[0]), Number(s, "Y", a[1])}; break;
    case Op::Key:
    case Op::KeyDown:
    case Op::KeyUp: c.key = KeyNamed(s, a[0]); break;
    case Op::Stick: c.point = {StickAxis(s, "X", a[0]), StickAxis(s, "Y", a[1])}; break;
    case Op::FlyTo:
      c.text = a[0];
      c.point = {Number(s, "X", a[1]), Number(s, "Y", a[2])};
      c.seconds = a.size() > 3 ? NonNegative(s, "SECONDS", a[3]) : kDefaultFlySeconds;
      // Optional arguments go by position, so WITHIN can be given only after SECONDS: in `fly-to
      // Crate 3 4 10 0.5` the time is 10 and the distance 0.5.
      c.within = a.size() > 4 ? NonNegative(s, "WITHIN", a[4]) : 0.0f;
      break;
    case Op::Follow:
      c.text = a[0];
      c.target = a[1];
      c.point = {Number(s, "DX", a[2]), Number(s, "DY", a[3])};
      c.seconds = NonNegative(s, "SECONDS", a[4]);
      break;
    case Op::Screenshot: {
      const std::string& f = a[0];
      constexpr std::string_view kPng = ".png";
      // The size test comes first because the subtraction is unsigned and would wrap on a name
      // shorter than the ending. It also refuses a bare ".png".
      if (f.size() <= kPng.size() || f.compare(f.size() - kPng.size(), kPng.size(), kPng) != 0)
        throw LineError("screenshot: the file must end in .png, got \"" + f + "\"");
      c.text = f;
      break;
    }
    case Op::ExpectScene:
    case Op::ExpectObject: c.text = a[0]; break;
    case Op::Log: break;
  }
  return c;
}

// The line must hold something besides blanks and a comment, or words[0] would not exist; Parse
// skips such lines beforehand.
ScriptCommand ParseLine(std::string_view raw) {
  std::string_view line = Trim(StripComment(raw));
  std::vector<std::string> words = Words(line);
  const std::string& word = words[0];
  for (const Syntax& s : kSyntax) {
    if (s.word != word) continue;
    if (s.op == Op::Log) {
      ScriptCommand c;
      c.op = Op::Log;
      // Taken from the line, not from the split words, so inner blanks and quotes are kept as
      // typed. This returns before the count check, which would refuse any text.
      c.text = Trim(line.substr(word.size()));
      return c;
    }
    int given = static_cast<int>(words.size()) - 1;
    if (given < s.minArgs || given > s.maxArgs)
      throw LineError(word + " takes " + s.usage + ", got " + std::to_string(given) +
                      (given == 1 ? " value" : " values"));
    // `word` refers to words[0], so from here on it no longer names the command; the messages in
    // Build use the table's word instead.
    words.erase(words.begin());
    return Build(s, words);
  }
  throw LineError("unknown command \"" + word + "\"");
}

}  // namespace

Script Script::Parse(std::string_view text, const std::string& fileName) {
  Script script;
  script.fileName_ = fileName;
  int lineNumber = 0;
  size_t start = 0;
  // With no final newline, end is the text's size and start becomes one more, which ends the loop.
  // After a final newline one empty line is read and skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    start = end + 1;
    // Skipped only after counting, so that the numbers in messages match the file.
    if (Trim(StripComment(line)).empty()) continue;
    try {
      ScriptCommand c = ParseLine(line);
      c.line = lineNumber;
      script.commands_.push_back(std::move(c));
    } catch (const LineError& e) {
      throw RunError::Usage(fileName + ":" + std::to_string(lineNumber) + ": " + e.message);
    }
  }
  return script;
}

Script Script::Load(const std::string& path) {
  std::error_code ec;
  // With an error code given, a missing path returns false instead of throwing; a folder is
  // refused here too.
  if (!std::filesystem::is_regular_file(path, ec)) throw RunError::Usage("cannot read script " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunError::Usage("cannot read script " + path);
  std::ostringstream text;
  text << in.rdbuf();
  // Only the input stream is checked: an empty file sets the fail bit on `text`, yet is a valid
  // script with no commands.
  if (in.bad()) throw RunError::Usage("cannot read script " + path);
  return Parse(text.str(), path);
}

// The reverse of KeyNamed, through the same table; a key without a row there gives "?".
const char* Script::KeyName(Key key) {
  for (const KeyWord& k : kKeys)
    if (k.key == key) return k.word.data();
  return "?";
}

}  // namespace hh
