#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace hh {

// The "save" command for players and support:
//   save show [--data-dir DIR]              the record as JSON on standard output
//   save import FILE.json [--data-dir DIR]  checks the JSON and writes it as the save file
// A problem gets one line on err and exit code 2, and nothing is written.
class SaveTool {
 public:
  static constexpr int kOk = 0;
  static constexpr int kNoSave = 1;
  static constexpr int kProblem = 2;

  // args are the words after "save".
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace hh
