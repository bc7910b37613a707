// libFuzzer target for the run-script reader; see fuzz/README.md.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runner/RunError.hpp"
#include "platform/runner/Script.hpp"

// Whatever the text, the reader either refuses it with a usage error that
// names the file and a line, or gives commands that come from real lines,
// in order, with finite numbers in their ranges.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  try {
    hh::Script script = hh::Script::Parse(text, "fuzz.txt");
    int previous = 0;
    for (const hh::ScriptCommand& c : script.commands()) {
      if (c.line <= previous || c.line > lines) __builtin_trap();
      previous = c.line;
      if (!std::isfinite(c.seconds) || c.seconds < 0.0f || c.count < 0) __builtin_trap();
      if (!std::isfinite(c.point.x) || !std::isfinite(c.point.y)) __builtin_trap();
    }
  } catch (const hh::RunError& e) {
    const std::string message = e.what();
    if (e.exitCode() != hh::RunError::kUsage || message.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
  }
  return 0;
}
