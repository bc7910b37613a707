#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace hh {

class Image;
class Text;

// Stands between the menu and a level in both directions. The save record's
// currentLevel alone decides where it leads: a level, or the menu when it is
// below 0. The picture turns while the next scene loads.
class LoadingManager : public Component {
 public:
  // A load reports 0.9 once the scene is ready to be shown.
  static constexpr float kReadyProgress = 0.9f;
  static constexpr float kTurnDegreesAtReady = -20.0f;  // per frame, clockwise

  Ref<Text> loadingText;    // scene: the loading caption
  Ref<Image> loadingImage;  // scene: the loading picture

  void Start() override;
  const MethodTable* Methods() const override;

  Routine LoadScene();

  // The scene the record's currentLevel leads to.
  static const char* NextScene();
  // The picture's angle after one more frame of loading at this progress:
  // it turns faster as the load nears its end.
  static float TurnedAngle(float angle, float progress);
};

}  // namespace hh
