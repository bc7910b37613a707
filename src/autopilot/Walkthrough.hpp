#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

// A level's walkthrough: the plan the autopilot flies, in high-level steps, kept
// beside the level's layout as data/levels/levelNN.walkthrough.json. Each step
// ends on a condition of the live scene or on its time-out.
//
// Steps, one JSON object each, named by "do":
//   {"do": "press", "control": NAME, "optional": true}   tap an interface control (skipped when
//                                                       optional and not on screen)
//   {"do": "fly-to", "at": [x, y]}                       the helicopter to a point, and nearly still;
//                                                       with "within": R, only within R of it (a
//                                                       waypoint flown through)
//   {"do": "catch", "load": NAME, "near": [x, y]}        arm the hook, lower it onto the load of that
//                                                       name lying nearest the point, until it holds
//   {"do": "carry-to", "at": [x, y]}                     the held load to a point, and nearly still
//   {"do": "release"}                                    let the held load go
//   {"do": "speed-up", "times": N}                       press the vehicle's speed-up button N times
//   {"do": "ram", "from": [x, y], "toward": 1, "times": N}
//                                                       swing the load on the hook N times from the
//                                                       point toward +x (1) or -x (-1): a ram at a wall
//   {"do": "wait", "seconds": S}
//   {"do": "wait-until", "vehiclePast": x}               the level's vehicle beyond x
// Every step but wait takes "timeout" (seconds; a default per kind otherwise).
class Walkthrough {
 public:
  enum class Kind { Press, FlyTo, Catch, CarryTo, Release, SpeedUp, Ram, Wait, WaitUntilVehiclePast };

  struct Step {
    Kind kind = Kind::Wait;
    std::string name;  // Press: the control; Catch: the load's object name
    Vec2 at{};         // FlyTo, CarryTo: the target; Catch: near where the load lies; Ram: where swings start
    float x = 0.0f;    // WaitUntilVehiclePast
    float within = 0.0f;  // FlyTo: a waypoint's radius; 0 stops at the point
    int times = 1;     // SpeedUp, Ram
    float toward = 1.0f;  // Ram: the swing's direction along x
    bool optional = false;
    float seconds = 0.0f;  // Wait: how long; else the time-out
    // How the step reads in a line of the autopilot's log.
    std::string Describe() const;
  };

  std::vector<Step> steps;

  static std::string FileName(int level);
  // Throws std::runtime_error naming the file and the fault.
  static Walkthrough Parse(const std::string& text, const std::string& fileName);
  // The level's walkthrough, or nothing when the level has none.
  static std::optional<Walkthrough> Load(int level);
};

}  // namespace hh
