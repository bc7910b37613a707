#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hh {

struct GameSetup;
class Runtime;

// The "level" command for level designers:
//   level show N          builds level N headless from a fresh record, runs its
//                         layout, and prints what the running scene holds as JSON
//   level sheet FILE.png  every level's start on one contact sheet (LevelSheet)
// A bad N gets one line on err and exit code 2.
class LevelShow {
 public:
  static constexpr int kOk = 0;
  static constexpr int kProblem = 2;

  // args are the words after "level".
  static int Run(const std::vector<std::string>& args, const GameSetup& game, std::ostream& out, std::ostream& err);

  // The level on screen in this runtime, read from its live objects: the
  // builder's tables and placements, the vehicle manager's jeep triggers,
  // the goal flag. Null when no level is built.
  static nlohmann::ordered_json Describe(Runtime& runtime);

  // A new empty folder under the system's temporary one, for the record and
  // analytics of runs that must not touch the player's.
  static std::filesystem::path ScratchFolder();
};

}  // namespace hh
