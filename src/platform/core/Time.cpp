/*
 * Forwards each static call to the clock of whichever runtime is current at that moment.
 */
#include "Time.hpp"

#include "Runtime.hpp"

namespace hh {

static Clock& C() { return Runtime::Current().clock(); }

float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// A negative scale is stored as 0, so -1 reads back as 0.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0.0f ? 0.0f : scale; }
uint64_t Time::frameCount() { return C().frameCount; }

}  // namespace hh
