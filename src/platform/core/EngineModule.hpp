#pragma once

namespace hh {

// A server behind the scene layer (physics, input, rendering, audio, interface).
// The runtime calls these hooks at fixed points of the frame loop, in the order
// the modules were added.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // After the components' FixedUpdate calls of one physics step.
  virtual void FixedStep() {}
  // Once a frame, after the physics steps and before the frame calls.
  virtual void PollInput() {}
  // Once a frame, after late destruction: draw, then show what was drawn.
  virtual void Render() {}
  virtual void Present() {}
  // The old scene's objects are gone and the new scene is about to be built.
  virtual void OnSceneUnloaded() {}
};

}  // namespace hh
