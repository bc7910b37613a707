#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/CameraView.hpp"

namespace hh {

// An orthographic view of the world centred on its object's position. The
// camera's turn and scale are not used: the game never tilts its view.
class Camera : public Component {
 public:
  static constexpr float kDefaultSize = 5.0f;
  static constexpr const char* kMainTag = "MainCamera";

  Camera();
  ~Camera() override;

  float orthographicSize = kDefaultSize;  // half the visible height, world units
  Color backgroundColor = Color::Hex(0x5aa9e6);
  float depth = 0.0f;  // lower draws first

  // The first active camera tagged "MainCamera", else the first active camera.
  static Camera* main();
  // Enabled cameras of the current runtime, lowest depth first (then creation).
  static void ActiveCameras(std::vector<Camera*>& out);

  // Window pixels, y down, on the current output (1280x720 without graphics).
  Vec2 WorldToScreen(Vec2 world) const { return view().WorldToScreen(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return view().ScreenToWorld(screen); }
  float aspect() const;
  float visibleWidth() const { return 2.0f * orthographicSize * aspect(); }
  float visibleHeight() const { return 2.0f * orthographicSize; }
  CameraView view() const;
  CameraView ViewFor(float width, float height) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  unsigned serial_;
};

}  // namespace hh
