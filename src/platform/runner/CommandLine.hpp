#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/runner/RunOptions.hpp"

namespace hh {

// The game's command line: flags of a run, or a leading subcommand word that
// hands the rest of the line to a tool (`helihaul save show ...`).
class CommandLine {
 public:
  // Returns the process exit code.
  using Subcommand = std::function<int(const std::vector<std::string>& args)>;

  // Throws RunError (usage) naming the first problem.
  static RunOptions Parse(const std::vector<std::string>& args);
  static std::string HelpText();

  // The summary is the subcommand's line in --help.
  static void RegisterSubcommand(const std::string& name, Subcommand run, const std::string& summary = "");
  static const Subcommand* FindSubcommand(const std::string& name);

  // Range limits of the values, shared with the help text.
  static constexpr int kMaxLevel = 99;
  static constexpr int kFirstDay = 1;
  static constexpr int kLastDay = 366;
  // The longest run --seconds takes: as many 1/60 s frames as --frames takes.
  static constexpr int kMaxSeconds = 2147483647 / 60;
};

}  // namespace hh
