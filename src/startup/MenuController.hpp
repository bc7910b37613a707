#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "services/MenuPanels.hpp"

namespace hh {

class GlobalFunctions;
class RectTransform;
class Text;

// The main menu's shell: it hands its interface to the services object,
// applies the saved audio levels, shows the gold and offers the options. For
// now Play goes on with the level the save record holds, or the first level
// when it holds none; the level chooser will pick one later.
class MenuController : public Component, public MenuPanels {
 public:
  static constexpr int kFirstLevel = 0;
  // Audio levels: a saved volume v plays at v - 80 dB.
  static constexpr float kVolumeToDecibels = -80.0f;

  Ref<RectTransform> mainCanvas;  // scene
  Ref<Text> goldText;             // scene
  Ref<GlobalFunctions> globalFunctions;

  void Start() override;
  void Update() override;

  void Play();
  void InstantiateOptionsPanel();
  // Reopens the player's advertising choice from the options panel. The
  // choice panel comes with the full menu; until then the button does nothing.
  void InstantiateSelectAdsPanel() override;
};

}  // namespace hh
