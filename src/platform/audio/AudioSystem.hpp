#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "AudioMixer.hpp"
#include "platform/core/EngineModule.hpp"
#include "platform/core/Object.hpp"

namespace hh {

class AudioClip;
class AudioSource;

// The sound server. With a device it plays through SDL_mixer; silent (headless
// runs, tests, or no device to open) it plays nothing. In both cases every voice
// keeps its place in frame time, so "has the music stopped?" has the same answer
// with or without speakers. Voices advance by the frame's unscaled time, since a
// sound card does not slow down when the game is paused.
class AudioSystem : public EngineModule {
 public:
  // Mixing channels of the device; a one-shot beyond them is dropped.
  static constexpr int kDeviceChannels = 32;
  static constexpr float kMaxPitch = 3.0f;

  explicit AudioSystem(bool silent);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Find();  // the current runtime's, or null

  bool silent() const { return device_ == nullptr; }
  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }
  // Voices playing or paused, one-shots included.
  int activeVoices() const { return static_cast<int>(voices_.size() - freeVoices_.size()); }

  void PollInput() override;

 private:
  friend class AudioSource;
  struct Device;

  struct Handle {
    int index = -1;
    uint32_t generation = 0;
  };

  struct Voice {
    std::shared_ptr<AudioClip> clip;
    AudioSource* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;  // read before owner, which may be gone
    double position = 0.0;                 // seconds into the clip
    float volumeScale = 1.0f;
    uint32_t generation = 0;
    int channel = -1;        // device channel, -1 when it plays in time only
    int deviceVolume = -1;   // last volume given to the channel
    bool active = false;
    bool paused = false;
    bool oneShot = false;
  };

  Handle StartVoice(AudioSource& owner, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot);
  Voice* Get(Handle h);
  const Voice* Get(Handle h) const;
  void StopVoice(int index);
  void StopAllOf(const AudioSource& owner);
  void SetPaused(Handle h, bool paused);

  float Pitch(const Voice& v) const;
  bool Loops(const Voice& v) const;
  float Gain(const Voice& v) const;
  int TakeVoiceSlot();

  bool OpenDevice();
  void CloseDevice();
  void StartOnDevice(Voice& v);
  void SyncDevice(Voice& v);
  void ReleaseChannel(Voice& v, bool letItFinish);
  void ServiceDrainingChannels(float dt);

  AudioMixer mixer_;
  std::vector<Voice> voices_;
  std::vector<int> freeVoices_;
  std::unique_ptr<Device> device_;
};

}  // namespace hh
