/*
 * Translates a page's query string into command-line arguments and lets CommandLine::Parse do the
 * range checks, so both ways of starting a run obey the same limits. Each key=value pair is split
 * first and decoded after, then becomes a flag, a script path or a switch. Sound and fixed frames
 * bypass the arguments and are set on the finished options.
 */
#include "PageAddress.hpp"

#include <cctype>

#include "platform/runner/CommandLine.hpp"
#include "platform/runner/RunError.hpp"

namespace hh {

namespace {

constexpr int kHexBase = 16;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parameters taken over as the command-line flag of the same name, value and all.
bool IsValued(std::string_view key) {
  static constexpr std::string_view kValued[] = {"level", "seed", "today", "scene", "frames", "seconds", "size"};
  for (std::string_view k : kValued)
    if (k == key) return true;
  return false;
}

// On or off: "1", "true", "yes" or nothing at all turn a switch on; "0", "false", "no" off.
bool SwitchValue(const std::string& key, const std::string& value) {
  if (value.empty() || value == "1" || value == "true" || value == "yes") return true;
  if (value == "0" || value == "false" || value == "no") return false;
  throw RunError::Usage("address option " + key + " must be 1 or 0, got \"" + value + "\"");
}

// With no slash and no leading dot allowed, the name can only mean an entry directly in the
// scripts folder. It is tested after decoding, so %2F counts as a slash.
bool IsBareName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

std::string ScriptPath(const std::string& name, const PageAddress::FileExists& exists) {
  if (!IsBareName(name)) throw RunError::Usage("address option script must be a bare script name, got \"" + name + "\"");
  // The empty extension comes first, so a name that already carries its extension is found as it
  // stands.
  for (const char* extension : {"", ".script", ".txt"}) {
    std::string path = std::string(PageAddress::kScriptsDir) + "/" + name + extension;
    if (exists(path)) return path;
  }
  throw RunError::Usage("no packed script named \"" + name + "\"");
}

}  // namespace

std::string PageAddress::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. A % without two hex digits after it, as in "%4"
      // or "%zz", is kept as plain text.
      out += static_cast<char>(HexValue(text[i + 1]) * kHexBase + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

RunOptions PageAddress::Parse(std::string_view query, const FileExists& exists, const std::vector<std::string>& defaults) {
  if (!query.empty() && query[0] == '?') query.remove_prefix(1);
  // The defaults go first so that the same flag from the address, parsed later, overrides them.
  std::vector<std::string> args = defaults;
  std::optional<bool> sound;
  bool fixedFrames = false;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    // Decoding after the split keeps an encoded & or = inside its value.
    std::string key = Decode(pair.substr(0, eq));
    // A key without = gets an empty value, so a plain "autopilot" switches it on.
    std::string value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
    if (IsValued(key)) {
      // One argument each, so a value can never turn into a flag of its own.
      args.push_back("--" + key + "=" + value);
    } else if (key == "script") {
      args.push_back("--script=" + ScriptPath(value, exists));
    } else if (key == "autopilot") {
      if (SwitchValue(key, value)) args.emplace_back("--autopilot");
    } else if (key == "sound") {
      sound = SwitchValue(key, value);
    } else if (key == "fixed") {
      fixedFrames = SwitchValue(key, value);
    } else {
      throw RunError::Usage("unknown address option \"" + key + "\"");
    }
  }
  RunOptions options = CommandLine::Parse(args);
  // Replaces whatever the defaults said about sound, and stays unset when the address doesn't
  // mention it.
  options.sound = sound;
  options.fixedFrames = fixedFrames;
  return options;
}

}  // namespace hh
