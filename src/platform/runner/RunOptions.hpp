#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hh {

// Everything the command line can ask of one run of the game.
struct RunOptions {
  bool help = false;
  bool headless = false;
  std::string dataDir;
  uint64_t seed = 1;
  std::optional<int> today;  // day of the year, 1..366
  std::optional<std::string> scene;
  std::optional<int> level;  // 0..99
  std::optional<int> frames;
  std::optional<double> seconds;
  int width = 1280;
  int height = 720;
  std::string screenshot;                // the last frame
  std::vector<double> screenshotTimes;  // --screenshot-at, in the order given
  std::string script;
  bool autopilot = false;
  std::string report;
  std::optional<bool> sound;  // unset: on in a window, always off headless
  // Frames of exactly 1/60 s of game time in a window too, and the run ends
  // with its script as a headless one does: a page's address asks for this, so
  // that a browser plays a script the same way however fast it draws.
  bool fixedFrames = false;

  // A leading word names a tool subcommand; the rest of the line is its own.
  std::string subcommand;
  std::vector<std::string> subcommandArgs;

  bool soundOn() const { return !headless && sound.value_or(true); }
};

}  // namespace hh
