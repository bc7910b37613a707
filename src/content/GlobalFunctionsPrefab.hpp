#pragma once

namespace hh {

class GameObject;

// Assembles the services object on `root` in the launch scene: its tag, the
// interface sounds, the gold overlay and options panel templates, the speaker
// icons, the mixer, and the pictures of the advertising stand-in.
class GlobalFunctionsPrefab {
 public:
  // The interface sounds under data/audio, by GlobalFunctions' sound numbers.
  static constexpr const char* kSoundFiles[] = {"ui_click.wav", "ui_purchase.wav", "hook_clank.wav", "heli_crash.wav",
                                                "win_star.wav"};

  static void Build(GameObject& root);
};

}  // namespace hh
