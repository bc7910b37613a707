#pragma once
#include <cstdint>

namespace hh {

// The runtime's notion of time; read by game code through Time.
struct Clock {
  double time = 0.0;          // game time at the start of this frame
  double fixedTime = 0.0;     // game time of the current or last physics step
  double unscaledTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  // A stall (a debugger, a slow disk) must not make physics spiral: at most this
  // many steps run in one frame and the rest of the backlog is dropped.
  int maxStepsPerFrame = 8;
  double accumulator = 0.0;
};

}  // namespace hh
