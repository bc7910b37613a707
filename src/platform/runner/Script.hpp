#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/runner/ScriptCommand.hpp"

namespace hh {

// A run script: one command per line, `#` starts a comment, blank lines are
// skipped. Every line is checked when the script is loaded, so that a typo
// stops the run before it starts instead of half-way through.
class Script {
 public:
  // Throws RunError (usage) as "FILE:LINE: problem".
  static Script Parse(std::string_view text, const std::string& fileName);
  static Script Load(const std::string& path);

  const std::vector<ScriptCommand>& commands() const { return commands_; }
  const std::string& fileName() const { return fileName_; }
  bool empty() const { return commands_.empty(); }

  // Where a command came from, for messages: "FILE:LINE".
  std::string Where(const ScriptCommand& c) const { return fileName_ + ":" + std::to_string(c.line); }

  static const char* KeyName(Key key);

 private:
  std::string fileName_;
  std::vector<ScriptCommand> commands_;
};

}  // namespace hh
