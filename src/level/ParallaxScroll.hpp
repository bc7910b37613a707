#pragma once
#include <array>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Material.hpp"

namespace hh {

class GameObject;
class Camera;
class MeshRenderer;

// The three full-screen backdrops behind a level. They ride along with the
// object the camera follows; the far and cloud pictures scroll through their
// material offsets instead of moving, and the clouds drift on their own. When
// the followed object climbs, the camera zooms out, so the layers grow and
// rise with it to keep their edges out of view.
class ParallaxScroll : public Component {
 public:
  static constexpr int kTerrainCount = 8;
  static constexpr int kLayerCount = 3;
  static constexpr int kFarLayer = 0;
  static constexpr int kCloudLayer = 1;
  static constexpr int kNearLayer = 2;

  // Resting layout: a 16:9 picture that fills the view at the camera's
  // resting zoom.
  static constexpr Vec2 kRestingScale{23.5008f, 13.2192f};
  static constexpr float kFarRestingY = -6.0f;
  static constexpr float kNearRestingY = -4.5f;

  // Above this height the camera zooms out, and the layers follow suit.
  static constexpr float kClimbHeight = 2.0f;
  // Growth with height, chosen to meet the resting scale at kClimbHeight.
  static constexpr float kScalePerHeight = 3.15f;
  static constexpr float kScaleAtGround = 17.2008f;
  static constexpr float kHeightToWidth = 0.0625f * 9.0f;
  // Raised layers: y = Y + Y / divisor + lift.
  static constexpr float kNearHeightDivisor = -5.0f;
  static constexpr float kNearLift = 3.4f;
  static constexpr float kFarHeightDivisor = -10.0f;
  static constexpr float kFarLift = 1.5f;

  static constexpr float kCloudDriftPerStep = 0.05f;

  std::array<Material, kTerrainCount> background0Materials;  // far layer, per terrain number
  std::array<Material, kTerrainCount> background2Materials;  // near layer, per terrain number
  // Above the far picture the view shows the camera's clear colour: it takes
  // the colour of the top of that terrain's sky, so the two meet without a seam.
  std::array<Color, kTerrainCount> skyColors{};
  Ref<Camera> skyCamera;
  float backgroundSpeed = 0.005f;  // texture repeats per world unit of the followed x
  Ref<GameObject> currentObject;
  std::array<Ref<MeshRenderer>, kLayerCount> backgrounds;  // far, clouds, near
  std::array<Vec2, kLayerCount> backgroundsPos{};
  std::array<Vec2, kLayerCount> backgroundsScale{};
  // Grows for as long as the scene lives, restarts included, so the clouds
  // never jump back.
  float cloudSpeed = 0.0f;
  // The helicopter model of the level; the helicopter driver sets it before
  // the level session calls RunOnStart.
  Ref<GameObject> helicopter;

  void SetBackgrounds(int terrainNumber);
  void RunOnStart();
  void SetNewTargetObject(GameObject* newTarget);

  void FixedUpdate() override;

  static Vec2 ClimbScale(float height);
  // Where the far or near layer stands while the followed object is at a
  // height above kClimbHeight.
  static constexpr float ClimbY(int layer, float height) {
    if (layer == kNearLayer) return height + height / kNearHeightDivisor + kNearLift;
    return height + height / kFarHeightDivisor + kFarLift;
  }

 private:
  void RestingLayout();
  void Follow(Vec2 followed);
};

}  // namespace hh
