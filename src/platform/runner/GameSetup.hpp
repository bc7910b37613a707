#pragma once
#include <functional>
#include <string>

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
};

}  // namespace hh
