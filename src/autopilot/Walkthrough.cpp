/*
 * Turns the JSON text of a level's plan into a list of typed steps, checking each as it is read,
 * so one bad step refuses the whole plan. Load finds the text by level number and hands it to
 * Parse, which runs ParseStep over the "steps" array in order. ParseStep also settles the
 * time-outs. Errors travel up as exceptions, and Parse puts the place in front of the message
 * before throwing it on.
 */
#include "autopilot/Walkthrough.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/ContentJson.hpp"
#include "level/LevelFile.hpp"
#include "platform/device/Resources.hpp"

namespace hh {
namespace {

using nlohmann::json;

// Time-outs of the steps that give none: long enough for a slow helicopter to
// cross a long level, short enough that a stuck plan ends the run soon.
constexpr float kFlyTimeout = 30.0f;
constexpr float kCatchTimeout = 20.0f;
constexpr float kTapTimeout = 2.0f;
// An optional control is looked for this long (a level's tip opens a few frames in).
constexpr float kOptionalTimeout = 0.25f;
constexpr float kVehicleTimeout = 120.0f;
constexpr float kSwingTimeout = 12.0f;  // per swing, with the flight back to its start

// Checks first so that the message names the missing key. A value that is not an object contains
// nothing, so it fails the same way. The result refers into the object passed in and must not
// outlive it.
const json& Field(const json& object, const char* name) {
  if (!object.contains(name)) throw std::runtime_error(std::string("missing \"") + name + "\"");
  return object.at(name);
}

Walkthrough::Step ParseStep(const json& step) {
  if (!step.is_object()) throw std::runtime_error("a step must be an object");
  const std::string what = Field(step, "do").get<std::string>();
  Walkthrough::Step s;
  // Release keeps this value, and speed-up multiplies it by its presses: three presses get 6
  // seconds.
  float timeout = kTapTimeout;
  if (what == "press") {
    s.kind = Walkthrough::Kind::Press;
    s.name = Field(step, "control").get<std::string>();
    s.optional = step.value("optional", false);
    if (s.optional) timeout = kOptionalTimeout;
  } else if (what == "fly-to" || what == "carry-to") {
    s.kind = what == "fly-to" ? Walkthrough::Kind::FlyTo : Walkthrough::Kind::CarryTo;
    s.at = ContentJson::Point(Field(step, "at"));
    s.within = step.value("within", 0.0f);
    if (s.within < 0.0f) throw std::runtime_error("within cannot be negative");
    timeout = kFlyTimeout;
  } else if (what == "catch") {
    s.kind = Walkthrough::Kind::Catch;
    s.name = Field(step, "load").get<std::string>();
    s.at = ContentJson::Point(Field(step, "near"));
    timeout = kCatchTimeout;
  } else if (what == "release") {
    s.kind = Walkthrough::Kind::Release;
  } else if (what == "speed-up") {
    s.kind = Walkthrough::Kind::SpeedUp;
    s.times = step.value("times", 1);
    if (s.times < 1) throw std::runtime_error("speed-up needs 1 or more times");
    timeout *= static_cast<float>(s.times);
  } else if (what == "ram") {
    s.kind = Walkthrough::Kind::Ram;
    s.at = ContentJson::Point(Field(step, "from"));
    s.toward = Field(step, "toward").get<float>();
    // Comparing floats exactly is sound here because 1 and -1 have exact float values; 0 or 0.5 is
    // refused.
    if (s.toward != 1.0f && s.toward != -1.0f) throw std::runtime_error("ram goes toward 1 or -1");
    s.times = step.value("times", 1);
    if (s.times < 1) throw std::runtime_error("ram needs 1 or more times");
    // Two swings get 24 seconds for the step as a whole.
    timeout = kSwingTimeout * static_cast<float>(s.times);
  } else if (what == "wait") {
    s.kind = Walkthrough::Kind::Wait;
    s.seconds = Field(step, "seconds").get<float>();
    if (s.seconds < 0.0f) throw std::runtime_error("a wait cannot be negative");
    // Leaves early because seconds is the length of the wait here: 0 is allowed, and a "timeout"
    // key is not read.
    return s;
  } else if (what == "wait-until") {
    s.kind = Walkthrough::Kind::WaitUntilVehiclePast;
    s.x = Field(step, "vehiclePast").get<float>();
    timeout = kVehicleTimeout;
  } else {
    throw std::runtime_error("unknown step \"" + what + "\"");
  }
  // A time-out in the plan replaces the computed one and is not scaled: a ram with "times" 3 and
  // "timeout" 10 gets 10 seconds, not 30.
  s.seconds = step.value("timeout", timeout);
  if (s.seconds <= 0.0f) throw std::runtime_error("a time-out must be more than 0");
  return s;
}

}  // namespace

std::string Walkthrough::Step::Describe() const {
  auto point = [](Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
  switch (kind) {
    case Kind::Press: return "press " + name;
    case Kind::FlyTo: return "fly-to " + point(at);
    case Kind::Catch: return "catch " + name + " near " + point(at);
    case Kind::CarryTo: return "carry-to " + point(at);
    case Kind::Release: return "release";
    case Kind::SpeedUp: return "speed-up";
    case Kind::Ram: return "ram from " + point(at);
    case Kind::Wait: return "wait";
    case Kind::WaitUntilVehiclePast: return "wait-until vehiclePast " + std::to_string(x);
  }
  return "?";
}

// Cuts the ending by length alone, so LevelFile::FileName has to end in ".json".
std::string Walkthrough::FileName(int level) {
  std::string name = LevelFile::FileName(level);
  constexpr std::string_view kJson = ".json";
  return name.substr(0, name.size() - kJson.size()) + ".walkthrough.json";
}

Walkthrough Walkthrough::Parse(const std::string& text, const std::string& fileName) {
  try {
    const json root = json::parse(text);
    Walkthrough plan;
    int index = 0;
    for (const json& step : Field(root, "steps")) {
      // Counted before the step is parsed, so messages number the steps from 1, as in: step 2:
      // missing "at".
      ++index;
      try {
        plan.steps.push_back(ParseStep(step));
      } catch (const std::exception& e) {
        throw std::runtime_error("step " + std::to_string(index) + ": " + e.what());
      }
    }
    return plan;
  } catch (const std::exception& e) {
    throw std::runtime_error(fileName + ": " + e.what());
  }
}

std::optional<Walkthrough> Walkthrough::Load(int level) {
  const std::string name = FileName(level);
  std::optional<std::string> text = Resources::ReadText(name);
  // Having no text is an ordinary answer, while text that does not parse throws.
  if (!text) return std::nullopt;
  return Parse(*text, name);
}

}  // namespace hh
