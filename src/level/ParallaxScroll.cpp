#include "level/ParallaxScroll.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace hh {

void ParallaxScroll::SetBackgrounds(int terrainNumber) {
  if (backgrounds[kFarLayer]) backgrounds[kFarLayer]->material = background0Materials[terrainNumber];
  if (backgrounds[kNearLayer]) backgrounds[kNearLayer]->material = background2Materials[terrainNumber];
  if (skyCamera) skyCamera->backgroundColor = skyColors[terrainNumber];
}

void ParallaxScroll::RunOnStart() {
  currentObject = helicopter;
  RestingLayout();
}

void ParallaxScroll::SetNewTargetObject(GameObject* newTarget) {
  currentObject = newTarget;
  // Above the climb height the next step fits the layers to the new target;
  // snapping them back to rest first would flash their edges for a frame.
  if (newTarget && newTarget->transform().position().y < kClimbHeight) RestingLayout();
}

Vec2 ParallaxScroll::ClimbScale(float height) {
  const float width = kScalePerHeight * height + kScaleAtGround;
  return {width, width * kHeightToWidth};
}

void ParallaxScroll::RestingLayout() {
  for (int i = 0; i < kLayerCount; ++i) {
    if (!backgrounds[i]) continue;
    Transform& layer = backgrounds[i]->transform();
    backgroundsPos[i] = layer.localPosition();
    backgroundsScale[i] = kRestingScale;
    layer.SetLocalScale(backgroundsScale[i]);
    if (i == kNearLayer) backgroundsPos[i].y = kNearRestingY;
    if (i == kFarLayer) backgroundsPos[i].y = kFarRestingY;
    layer.SetLocalPosition(backgroundsPos[i]);
  }
}

void ParallaxScroll::FixedUpdate() {
  if (!currentObject) return;
  Follow(currentObject->transform().position());
}

void ParallaxScroll::Follow(Vec2 followed) {
  cloudSpeed += kCloudDriftPerStep;
  // Only across: a picture's height offset is the scene's, which puts its
  // bottom row at its quad's bottom edge.
  if (backgrounds[kCloudLayer])
    backgrounds[kCloudLayer]->material.textureOffset.x = backgroundSpeed * (cloudSpeed + followed.x);
  if (backgrounds[kNearLayer]) backgrounds[kNearLayer]->material.textureOffset.x = followed.x * backgroundSpeed;

  const bool climbing = followed.y > kClimbHeight;
  for (int i = 0; i < kLayerCount; ++i) {
    if (!backgrounds[i]) continue;
    Transform& layer = backgrounds[i]->transform();
    backgroundsPos[i] = layer.position();
    backgroundsPos[i].x = followed.x;
    if (climbing) {
      backgroundsScale[i] = ClimbScale(followed.y);
      layer.SetLocalScale(backgroundsScale[i]);
      if (i != kCloudLayer) backgroundsPos[i].y = ClimbY(i, followed.y);
    }
    layer.SetPosition(backgroundsPos[i]);
  }
}

}  // namespace hh
