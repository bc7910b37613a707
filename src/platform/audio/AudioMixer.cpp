/*
 * Keeps one volume for music and one for sounds in decibels, set and read by name, and turns them
 * into the linear gains that playback multiplies by.
 */
#include "AudioMixer.hpp"

#include <cmath>

namespace hh {

namespace {
constexpr std::string_view kMusicVolume = "musicVolume";
constexpr std::string_view kSoundsVolume = "soundsVolume";
constexpr float kDecibelsPerDecade = 20.0f;
}  // namespace

float* AudioMixer::Find(std::string_view name) {
  if (name == kMusicVolume) return &musicDecibels_;
  if (name == kSoundsVolume) return &soundsDecibels_;
  return nullptr;
}

const float* AudioMixer::Find(std::string_view name) const { return const_cast<AudioMixer*>(this)->Find(name); }

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  float* slot = Find(name);
  // An unknown name, NaN or infinity is refused and the old volume stays.
  if (!slot || !std::isfinite(decibels)) return false;
  *slot = decibels;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
  const float* slot = Find(name);
  if (!slot) return false;
  out = *slot;
  return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The power alone would never reach zero, so the lowest setting is cut to real silence. Above
  // it, -20 gives 0.1, 0 gives 1 and +20 gives 10.
  if (decibels <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, decibels / kDecibelsPerDecade);
}

float AudioMixer::Gain(AudioGroup group) const {
  return DecibelsToGain(group == AudioGroup::Music ? musicDecibels_ : soundsDecibels_);
}

}  // namespace hh
