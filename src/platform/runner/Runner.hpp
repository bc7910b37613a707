#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/GameSetup.hpp"
#include "platform/runner/Report.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Script.hpp"
#include "platform/runner/ScriptPlayer.hpp"

namespace hh {

class Runtime;

// Drives one run of the game from the command line: sets up SDL and the
// engine modules, runs the frame loop (fixed 1/60 s frames headless, real
// time in a window), plays the script, takes the screenshots and writes the
// report. Main turns every outcome into one exit code and at most one line on stderr.
class Runner {
 public:
  static constexpr int kOk = 0;
  static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
  static constexpr float kMaxFrameSeconds = 0.1f;
  static constexpr double kDefaultHeadlessSeconds = 10.0;

  static int Main(int argc, char** argv, const GameSetup& game);
  static int Main(const std::vector<std::string>& args, const GameSetup& game);

  Runner(RunOptions options, GameSetup game);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Throws RunError or whatever escapes the game; the report is written either way.
  void Run();

  // Run in three steps, for a page, where the browser owns the loop and calls
  // Step once a frame: Begin sets up the first scene, Step plays one frame
  // (false once the run is over), End takes the last pictures and writes the report.
  void Begin();
  bool Step();
  void End(const std::vector<std::string>& errors);
  // Whether the run got going: a run that failed before leaves no report.
  bool started() const { return running_; }
  const RunOptions& options() const { return options_; }

  // The file a --screenshot-at picture goes to: FILE-<seconds>.png beside
  // FILE, or screenshot-<seconds>.png without --screenshot.
  static std::string TimedScreenshotPath(const std::string& screenshot, double seconds);

 private:
  struct Session;

  void Start();
  void AddModules();
  ScriptPlayer::Screen ScriptScreen();
  bool ShouldStop() const;
  void BeforeFrame(float dt);
  void Finish(const std::vector<std::string>& errors);
  float NextFrameSeconds();

  RunOptions options_;
  GameSetup game_;
  std::optional<Script> script_;
  std::unique_ptr<Session> session_;
  bool running_ = false;  // the first scene is being built or the frames are running
};

}  // namespace hh
