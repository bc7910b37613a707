#pragma once
#include <memory>

#include "AudioMixer.hpp"
#include "AudioSystem.hpp"
#include "platform/core/Component.hpp"

namespace hh {

class AudioClip;

// Plays clips on its object through the runtime's AudioSystem (none, no sound).
// Volume, pitch, loop and mute may change while the clip plays. Disabling the
// component or deactivating its object stops everything it plays; enabling it
// again with playOnAwake plays the clip from the start.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate, 0..AudioSystem::kMaxPitch
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;  // keeps playing, unheard
  AudioGroup group = AudioGroup::Sounds;

  // From the start of clip; ignored while the component is disabled.
  void Play();
  // The clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  // Fire and forget, over whatever else plays; clip is left as it is.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

  // The clip (not the one-shots) is playing and not paused.
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip (0 when stopped); a loop starts again at 0.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem* system_ = nullptr;  // the one playing this source's voices
  AudioSystem::Handle voice_;
};

}  // namespace hh
