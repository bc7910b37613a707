#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/runner/Script.hpp"

namespace hh {

class Input;
class Runtime;

// Plays a script into a running game, one command after the other, by
// injecting input between frames. The runner calls BeforeFrame, runs the
// frame, then AfterFrame; checks and log lines take no frame of their own.
class ScriptPlayer {
 public:
  // What the player needs from the screen, kept as functions so that the
  // interface toolkit stays out of here and tests can stand in for it.
  struct Screen {
    // Centre of the topmost active interface object with this name, in window pixels.
    std::function<std::optional<Vec2>(const std::string& name)> locate;
    // Canvas units to window pixels: a point, and a distance along each axis.
    std::function<Vec2(Vec2 canvasPoint)> toPixels;
    std::function<Vec2(Vec2 canvasDelta)> deltaToPixels;
    // Saves the next frame as a picture.
    std::function<void(const std::string& path)> screenshot;
    std::function<void(const std::string& line)> log;
  };

  ScriptPlayer(const Script& script, Runtime& runtime, Input& input, Screen screen);

  // Throws RunError (failure) when a command cannot be carried out or a check fails.
  void BeforeFrame();
  void AfterFrame(float deltaSeconds);
  bool finished() const { return index_ >= script_.commands().size(); }

  // The pointer a script touches the screen with: a finger, so that it leaves
  // no hovering mouse behind.
  static constexpr int kPointer = 1;

 private:
  // True while the command needs the coming frame.
  bool Step(const ScriptCommand& c);
  bool Gesture(const ScriptCommand& c);
  bool KeyPress(const ScriptCommand& c);
  bool FlyTo(const ScriptCommand& c);
  bool Follow(const ScriptCommand& c);
  // How fast `at` moved since the last frame of this command (nothing on its first).
  Vec2 VelocitySinceLastFrame(Vec2 at);
  void Next();
  Vec2 Locate(const ScriptCommand& c) const;
  [[noreturn]] void Fail(const ScriptCommand& c, const std::string& problem) const;

  const Script& script_;
  Runtime& runtime_;
  Input& input_;
  Screen screen_;
  size_t index_ = 0;
  int phase_ = 0;
  int frames_ = 0;         // frames run since the command began
  double elapsed_ = 0.0;   // seconds since the command began, or since its phase began
  Vec2 start_{};
  Vec2 lastAt_{};              // fly-to, follow: where the object was a frame ago (follow: from the target)
  double lastElapsed_ = 0.0;
  Ref<GameObject> followed_;   // follow: the object followed
};

}  // namespace hh
