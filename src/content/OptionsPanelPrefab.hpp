#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class GameObject;
class Slider;

// The options panel: music and sound switches with their volume sliders, the
// privacy policy and the advertising settings, in a rounded frame over a dimmed
// screen. GlobalFunctions reads its parts by hierarchy order (texts: title,
// music, sounds, privacy, ad settings; buttons: close, music, sounds, privacy,
// ad settings; sliders: music, sounds; images 6 and 8 the two speaker icons;
// rect 1 the frame), and scripts press its controls by name.
class OptionsPanelPrefab {
 public:
  // The sliders' range: the mixer plays a value v at v - 80 dB.
  static constexpr float kSliderMin = 0.0f;
  static constexpr float kSliderMax = 80.0f;

  static Prefab Make();
  static void Build(GameObject& root);

 private:
  static void AddChannel(GameObject& frame, const char* label, const char* button, const char* icon, float rowY);
  static Slider& AddSlider(GameObject& frame, const char* name, float rowY);
};

}  // namespace hh
