#include "MenuClouds.hpp"

#include "platform/render/MeshRenderer.hpp"

namespace hh {

void MenuClouds::FixedUpdate() {
  cloudSpeed += kSpeedGain;
  // The texture repeats, so the offset may grow without bound.
  if (background1) background1->material.textureOffset = {cloudSpeed * background1Speed, 0.0f};
}

}  // namespace hh
