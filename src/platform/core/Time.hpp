#pragma once
#include <cstdint>

namespace hh {

// Game time of the current runtime. Inside a physics step deltaTime is the
// step length and time is the step's time.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
};

}  // namespace hh
