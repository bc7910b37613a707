#pragma once
#include <string>

#include "platform/core/Vec2.hpp"
#include "platform/input/Input.hpp"

namespace hh {

// One line of a run script, checked and ready to play.
struct ScriptCommand {
  enum class Op {
    Wait,          // seconds
    Frames,        // count
    Press,         // name
    Hold,          // name, seconds
    Drag,          // name, delta, seconds
    Tap,           // point
    Key,           // key
    KeyDown,       // key
    KeyUp,         // key
    Stick,         // point
    FlyTo,         // name, point (world units), seconds
    Follow,        // name, target, point: offset from the target (world units), seconds
    Screenshot,    // text: file
    ExpectScene,   // text: scene
    ExpectObject,  // text: object name
    Log,           // text
  };

  Op op = Op::Wait;
  int line = 0;       // 1-based line of the script file
  std::string text;   // object, file, scene or message
  std::string target;  // follow: the object followed
  Vec2 point{};       // tap position, drag delta or stick vector in canvas units; fly-to's target or follow's offset in world units
  float seconds = 0.0f;
  float within = 0.0f;  // fly-to: a waypoint's radius, passed through at speed; 0 stops at the point
  int count = 0;
  Key key = Key::Space;
};

}  // namespace hh
