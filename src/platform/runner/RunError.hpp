#pragma once
#include <stdexcept>
#include <string>

namespace hh {

// A problem that ends a run with one line on stderr. Problems with what the
// user typed or wrote (flags, values, script lines) are found before the run
// starts and exit with kUsage; a check that fails while the game runs exits with kFailure.
class RunError : public std::runtime_error {
 public:
  static constexpr int kFailure = 1;
  static constexpr int kUsage = 2;

  RunError(int exitCode, const std::string& message) : std::runtime_error(message), exitCode_(exitCode) {}
  static RunError Usage(const std::string& message) { return RunError(kUsage, message); }
  static RunError Failure(const std::string& message) { return RunError(kFailure, message); }

  int exitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

}  // namespace hh
