#pragma once
#include "platform/runner/ScriptPlayer.hpp"

namespace hh {

class Input;
class Runtime;

// Plays the game in the player's place, through the player's own controls, a
// frame at a time: the runner calls BeforeFrame, runs the frame, then
// AfterFrame, as it does for a script. The game supplies one (the autopilot);
// the runner knows nothing of how it plays.
class Pilot {
 public:
  // What a pilot may touch: the live scene to look at, the input to inject,
  // and the screen to find the interface controls on.
  struct Controls {
    Runtime& runtime;
    Input& input;
    ScriptPlayer::Screen screen;
  };

  virtual ~Pilot() = default;
  // May throw RunError::Failure when the pilot cannot go on.
  virtual void BeforeFrame() = 0;
  virtual void AfterFrame(float deltaSeconds) = 0;
  // A headless run with a pilot lasts until this is true.
  virtual bool finished() const = 0;
};

}  // namespace hh
