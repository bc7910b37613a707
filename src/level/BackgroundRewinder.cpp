#include "level/BackgroundRewinder.hpp"

#include "platform/core/GameObject.hpp"

namespace hh {

void BackgroundRewinder::Start() {
  // Left alone when no helicopter was handed over, so a target the camera
  // gave first is kept.
  if (helicopter) currentObject = helicopter;
  startPos = transform().position();
}

void BackgroundRewinder::FixedUpdate() {
  if (!currentObject) return;
  currentPos = transform().position();
  currentPos.x = startPos.x + currentObject->transform().position().x / kSlowdown;
  transform().SetPosition(currentPos);
}

void BackgroundRewinder::SetNewTargetObject(GameObject* newTarget) { currentObject = newTarget; }

}  // namespace hh
