#pragma once
#include <string_view>

namespace hh {

// The two buses every source plays through; each follows one mixer parameter.
enum class AudioGroup { Music, Sounds };

// Exposed volume parameters in decibels, the unit the settings sliders use:
// 0 dB is full volume and -80 dB (or less) is silence.
class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kFullDecibels = 0.0f;

  // False, and nothing changes, for a name the mixer does not expose or a value
  // that is not a finite number.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& out) const;

  // Linear gain of a group: 10^(dB/20), 0 at or below the silent level.
  float Gain(AudioGroup group) const;
  static float DecibelsToGain(float decibels);

 private:
  float* Find(std::string_view name);
  const float* Find(std::string_view name) const;

  float musicDecibels_ = kFullDecibels;
  float soundsDecibels_ = kFullDecibels;
};

}  // namespace hh
