/*
 * Keeps each sound as a voice slot whose position moves in seconds on the main thread and, when a
 * device channel is free, pairs it with a ChannelState that the audio thread reads in sample
 * frames. StartVoice fills the slot and StartOnDevice attaches the channel; PollInput then moves,
 * wraps or ends the voice once a frame and hands pitch, loop and volume on through SyncDevice. The
 * slot alone decides when a voice is over, so one without a channel ends on the same terms. A
 * channel may drain after its voice has ended, until ServiceDrainingChannels frees it.
 */
#include "AudioSystem.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <iostream>

#include <SDL.h>
#include <SDL_mixer.h>

#include "AudioClip.hpp"
#include "AudioSource.hpp"
#include "PitchResampler.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace hh {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kDeviceBufferFrames = 1024;  // about 23 ms: low latency, no underruns
constexpr int kCarrierFrames = 4096;
constexpr int kLoopForever = -1;
constexpr size_t kInitialVoices = 64;
// A voice ends when its place is within this of the end, so that frame times
// summed in floating point do not keep it one frame too long.
constexpr double kEndSlackSeconds = 1e-5;
// A sound that ended in frame time may still have its last buffer in the device;
// its channel is held this long at most before it is cut.
constexpr float kMaxDrainSeconds = 0.5f;

// Only one system at a time may own the mixer: SDL_mixer's channels are global.
bool gDeviceInUse = false;

}  // namespace

// What the audio thread reads for one channel. The main thread writes source and
// position only while the channel is halted; pitch, loop and ended cross over.
struct ChannelState {
  PitchResampler::Source source;
  // In source frames, and moved by the audio thread while the channel plays; Voice::position
  // counts seconds separately.
  double position = 0.0;
  std::atomic<float> pitch{1.0f};
  std::atomic<bool> loop{false};
  std::atomic<bool> ended{false};
};

// Stays at one heap address while open, because each registered effect holds a pointer into
// channels.
struct AudioSystem::Device {
  std::array<ChannelState, kDeviceChannels> channels;
  // Also true while a channel drains, so FreeChannel does not hand it to a new voice too early.
  std::array<bool, kDeviceChannels> busy{};
  std::array<float, kDeviceChannels> drainLeft{};  // > 0 while a finished voice drains
  // Mix_QuickLoad_RAW does not copy, so these bytes must outlive carrier.
  std::vector<Uint8> carrierBytes;
  Mix_Chunk* carrier = nullptr;
  int outputChannels = kOutputChannels;
  bool ownsAudioSubsystem = false;

  int FreeChannel() const {
    for (int i = 0; i < kDeviceChannels; ++i)
      if (!busy[i]) return i;
    return -1;
  }
};

namespace {

// Runs on the audio thread. The channel plays a silent carrier chunk forever;
// this replaces its samples with the clip read at the voice's pitch.
void SDLCALL RenderChannel(int /*channel*/, void* stream, int len, void* udata) {
  auto* state = static_cast<ChannelState*>(udata);
  // len is in bytes: in stereo a frame takes 4 bytes, so 4096 bytes ask for 1024 frames.
  const int frameBytes = static_cast<int>(sizeof(int16_t)) * state->source.channels;
  if (frameBytes <= 0) return;
  bool more = PitchResampler::Render(state->source, state->position, state->pitch.load(std::memory_order_relaxed),
                                     state->loop.load(std::memory_order_relaxed), static_cast<int16_t*>(stream),
                                     len / frameBytes);
  if (!more) state->ended.store(true, std::memory_order_release);
}

}  // namespace

AudioSystem::AudioSystem(bool silent) {
  voices_.reserve(kInitialVoices);
  freeVoices_.reserve(kInitialVoices);
  if (!silent && !OpenDevice()) std::cerr << "audio: no sound device (" << Mix_GetError() << "), playing silently" << std::endl;
}

AudioSystem::~AudioSystem() { CloseDevice(); }

AudioSystem* AudioSystem::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().GetModule<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenDevice() {
  if (gDeviceInUse) {
    Mix_SetError("the device is used by another audio system");
    return false;
  }
  auto device = std::make_unique<Device>();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    device->ownsAudioSubsystem = true;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kDeviceBufferFrames) != 0) {
    Mix_Quit();
    if (device->ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &device->outputChannels);
  Mix_AllocateChannels(kDeviceChannels);
  // Sized by the channel count the device really opened with, which may differ from the one
  // requested.
  device->carrierBytes.assign(static_cast<size_t>(kCarrierFrames) * device->outputChannels * sizeof(int16_t), 0);
  device->carrier = Mix_QuickLoad_RAW(device->carrierBytes.data(), static_cast<Uint32>(device->carrierBytes.size()));
  device_ = std::move(device);
  gDeviceInUse = true;
  return true;
}

void AudioSystem::CloseDevice() {
  if (!device_) return;
  // Halting comes first: it stops RenderChannel from reading the channel states and clip samples
  // that are released below. Voices then lose their channel but could still advance in time.
  Mix_HaltChannel(-1);
  for (Voice& v : voices_) v.channel = -1;
  Mix_FreeChunk(device_->carrier);
  // Chunks are in the device's format and must go before the device does.
  AudioClip::ReleaseAllChunks();
  Mix_CloseAudio();
  Mix_Quit();
  if (device_->ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_.reset();
  gDeviceInUse = false;
}

// A negative pitch counts as 0, which holds the voice in place, so it does not end until it is
// stopped or the pitch rises.
float AudioSystem::Pitch(const Voice& v) const { return Mathf::Clamp(v.owner->pitch, 0.0f, kMaxPitch); }

bool AudioSystem::Loops(const Voice& v) const { return !v.oneShot && v.owner->loop; }

float AudioSystem::Gain(const Voice& v) const {
  if (v.owner->mute) return 0.0f;
  return Mathf::Clamp01(v.owner->volume) * v.volumeScale * mixer_.Gain(v.owner->group);
}

int AudioSystem::TakeVoiceSlot() {
  if (!freeVoices_.empty()) {
    int index = freeVoices_.back();
    freeVoices_.pop_back();
    return index;
  }
  voices_.emplace_back();
  return static_cast<int>(voices_.size()) - 1;
}

AudioSystem::Handle AudioSystem::StartVoice(AudioSource& owner, const std::shared_ptr<AudioClip>& clip,
                                            float volumeScale, bool oneShot) {
  if (!clip || clip->empty()) return {};
  if (oneShot && device_ && device_->FreeChannel() < 0) return {};  // every channel is taken: dropped
  int index = TakeVoiceSlot();
  // Taken only after TakeVoiceSlot, which may grow voices_ and move its elements.
  Voice& v = voices_[index];
  v.clip = clip;
  v.owner = &owner;
  v.ownerLife = owner.Life();
  v.position = 0.0;
  v.volumeScale = std::max(0.0f, volumeScale);
  v.channel = -1;
  // No real volume is -1, so the first SyncDevice sends one and replaces whatever the channel's
  // previous voice left there.
  v.deviceVolume = -1;
  v.active = true;
  v.paused = false;
  v.oneShot = oneShot;
  // Makes handles from the slot's earlier use stale: after slot 3 goes from generation 1 to 2,
  // Get({3, 1}) returns null.
  ++v.generation;
  if (device_) StartOnDevice(v);
  return {index, v.generation};
}

AudioSystem::Voice* AudioSystem::Get(Handle h) {
  if (h.index < 0 || h.index >= static_cast<int>(voices_.size())) return nullptr;
  Voice& v = voices_[h.index];
  return v.active && v.generation == h.generation ? &v : nullptr;
}

const AudioSystem::Voice* AudioSystem::Get(Handle h) const { return const_cast<AudioSystem*>(this)->Get(h); }

void AudioSystem::StopVoice(int index) {
  Voice& v = voices_[index];
  // A second stop must not push the index again, or two voices would share one slot and
  // activeVoices would count too few.
  if (!v.active) return;
  if (v.channel >= 0) ReleaseChannel(v, false);
  v.active = false;
  v.clip.reset();
  v.owner = nullptr;
  v.ownerLife.reset();
  freeVoices_.push_back(index);
}

void AudioSystem::StopAllOf(const AudioSource& owner) {
  // StopVoice neither resizes nor reorders voices_, so stopping inside the loop skips nothing.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].active && voices_[i].owner == &owner) StopVoice(static_cast<int>(i));
}

void AudioSystem::SetPaused(Handle h, bool paused) {
  Voice* v = Get(h);
  if (!v || v->paused == paused) return;
  v->paused = paused;
  if (v->channel < 0) return;
  if (paused) {
    Mix_Pause(v->channel);
  } else {
    Mix_Resume(v->channel);
  }
}

void AudioSystem::PollInput() {
  const double dt = Time::unscaledDeltaTime();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.active) continue;
    // Must come before Pitch, Loops and Gain, which read through owner; the life token is shared
    // and outlasts it.
    if (!v.ownerLife->alive) {
      StopVoice(static_cast<int>(i));
      continue;
    }
    if (!v.paused) {
      v.position += dt * Pitch(v);
      const double length = v.clip->length();
      if (v.position + kEndSlackSeconds >= length) {
        if (!Loops(v)) {
          // ReleaseChannel sets channel to -1, so the StopVoice that follows does not cut off a
          // channel left to drain.
          if (v.channel >= 0) ReleaseChannel(v, true);
          StopVoice(static_cast<int>(i));
          continue;
        }
        // Keeps the overshoot: in a 10 s loop, 10.1 becomes 0.1, and a step longer than the clip
        // wraps as well. A place just short of the end, such as 9.999995, passes fmod unchanged
        // and is set to 0 by the next line.
        v.position = std::fmod(v.position, length);
        if (v.position + kEndSlackSeconds >= length) v.position = 0.0;
      }
    }
    if (v.channel >= 0) SyncDevice(v);
  }
  if (device_) ServiceDrainingChannels(static_cast<float>(dt));
}

void AudioSystem::StartOnDevice(Voice& v) {
  Device& d = *device_;
  int ch = d.FreeChannel();
  if (ch < 0) return;  // plays in time only
  const Mix_Chunk* chunk = v.clip->DeviceChunk();
  if (!chunk) return;  // no sound data: plays in time only

  // The channel is halted here, so the audio thread is not reading this state while it is filled
  // in.
  ChannelState& state = d.channels[ch];
  const int frameBytes = static_cast<int>(sizeof(int16_t)) * d.outputChannels;
  state.source = {reinterpret_cast<const int16_t*>(chunk->abuf), static_cast<int>(chunk->alen) / frameBytes,
                  d.outputChannels};
  state.position = 0.0;
  state.pitch.store(Pitch(v));
  state.loop.store(Loops(v));
  state.ended.store(false);
  d.busy[ch] = true;
  d.drainLeft[ch] = 0.0f;
  v.channel = ch;
  SyncDevice(v);
  // A buffer mixed between these two calls holds only the zeroed carrier, so it is silent and the
  // clip still starts at frame 0. Halting the channel later unregisters the effect, which is why
  // it is registered for each voice.
  Mix_PlayChannel(ch, d.carrier, kLoopForever);
  Mix_RegisterEffect(ch, RenderChannel, nullptr, &state);
}

void AudioSystem::SyncDevice(Voice& v) {
  ChannelState& state = device_->channels[v.channel];
  state.pitch.store(Pitch(v), std::memory_order_relaxed);
  state.loop.store(Loops(v), std::memory_order_relaxed);
  // volumeScale has no upper limit, so the product is clamped here. Volume 0.5 in a group with
  // gain 0.5 gives 0.25, or 32 of 128.
  int volume = static_cast<int>(std::lround(Mathf::Clamp01(Gain(v)) * MIX_MAX_VOLUME));
  if (volume != v.deviceVolume) {
    Mix_Volume(v.channel, volume);
    v.deviceVolume = volume;
  }
}

void AudioSystem::ReleaseChannel(Voice& v, bool letItFinish) {
  Device& d = *device_;
  int ch = v.channel;
  v.channel = -1;
  // Without letItFinish, or once the audio thread has reached the end, the channel is cut and free
  // at once. Otherwise it stays busy and drainLeft starts its countdown.
  if (letItFinish && !d.channels[ch].ended.load(std::memory_order_acquire)) {
    d.drainLeft[ch] = kMaxDrainSeconds;
    return;
  }
  Mix_HaltChannel(ch);
  d.busy[ch] = false;
  d.drainLeft[ch] = 0.0f;
}

void AudioSystem::ServiceDrainingChannels(float dt) {
  Device& d = *device_;
  for (int ch = 0; ch < kDeviceChannels; ++ch) {
    if (d.drainLeft[ch] <= 0.0f) continue;
    d.drainLeft[ch] -= dt;
    // Waits while there is time left and the samples have not run out; whichever ends first frees
    // the channel.
    if (d.drainLeft[ch] > 0.0f && !d.channels[ch].ended.load(std::memory_order_acquire)) continue;
    Mix_HaltChannel(ch);
    d.busy[ch] = false;
    d.drainLeft[ch] = 0.0f;
  }
}

}  // namespace hh
