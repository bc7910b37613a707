#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/runner/Pilot.hpp"

namespace hh {

class Runtime;
struct RunOptions;

// What the game tells the runner about itself: its scenes and where a run
// starts. The runner knows nothing else of the game.
struct GameSetup {
  std::string launchScene;  // where a plain run starts
  std::string levelScene;   // where --level N starts
  std::function<void(Runtime&)> registerScenes;
  // Called once the flags are known and before the first scene is built, so
  // that the game can take what it needs from them (the level, for one).
  std::function<void(const RunOptions&)> configure;
  // Makes the pilot that --autopilot flies with, once the first scene is
  // chosen; none means the game has no autopilot. May throw RunError::Usage.
  std::function<std::unique_ptr<Pilot>(const RunOptions&, Pilot::Controls)> makeAutopilot;
};

}  // namespace hh
