#include <gtest/gtest.h>

#include <SDL.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "AudioDataRoot.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {
namespace {

constexpr float kFrame = 0.1f;
constexpr Uint32 kMaxWaitMs = 2000;
constexpr Uint32 kPollMs = 10;

// The loudest sample the device was given since the last reset.
std::atomic<int> gPeak{0};
std::atomic<int> gBuffers{0};
void SDLCALL CapturePeak(void*, Uint8* stream, int len) {
  auto* samples = reinterpret_cast<const int16_t*>(stream);
  int peak = 0;
  for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  gPeak.store(std::max(peak, gPeak.load()));
  gBuffers.fetch_add(1);
}

// Waits for the device to mix a few buffers after now.
void WaitForBuffers(int count) {
  gPeak.store(0);
  gBuffers.store(0);
  for (Uint32 waited = 0; gBuffers.load() < count && waited < kMaxWaitMs; waited += kPollMs) SDL_Delay(kPollMs);
}

// The real backend on SDL's dummy driver: a device opens, but nothing is heard.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    data.Write("hit.wav", test::MakeWav(0.3f, 22050, 1));
    data.Write("rotor.wav", test::MakeWav(1.0f, 44100, 2));
    audio = rt.AddModule(std::make_unique<AudioSystem>(false));
    if (audio->silent()) GTEST_SKIP() << "no dummy audio driver";
  }
  AudioSource* MakeSource() {
    auto* s = rt.CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = AudioClip::Load("rotor.wav");
    return s;
  }

  test::AudioDataRoot data;
  Runtime rt;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioDeviceTest, OneShotsBeyondTheChannelsAreDroppedAndChannelsAreReused) {
  AudioSource* s = MakeSource();
  auto hit = AudioClip::Load("hit.wav");
  for (int i = 0; i < AudioSystem::kDeviceChannels + 8; ++i) s->PlayOneShot(hit);
  EXPECT_EQ(audio->activeVoices(), AudioSystem::kDeviceChannels);
  // A clip still plays in frame time when it finds no channel.
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_EQ(audio->activeVoices(), 0);
  // Once the one-shots are over, their channels take new ones.
  for (int i = 0; i < 10; ++i) rt.Frame(kFrame);
  for (int i = 0; i < AudioSystem::kDeviceChannels; ++i) s->PlayOneShot(hit);
  EXPECT_EQ(audio->activeVoices(), AudioSystem::kDeviceChannels);
}

TEST_F(AudioDeviceTest, FrameTimeRulesWithADeviceToo) {
  AudioSource* s = MakeSource();
  s->pitch = 2.0f;
  s->Play();
  for (int i = 0; i < 4; ++i) rt.Frame(kFrame);
  EXPECT_TRUE(s->isPlaying());
  s->pitch = 1.3f;  // follows the rotor while it plays
  s->volume = 0.2f;
  s->mute = true;
  rt.Frame(kFrame);
  EXPECT_NEAR(s->time(), 0.93f, 1e-4f);
  for (int i = 0; i < 2; ++i) rt.Frame(kFrame);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioDeviceTest, TheClipReachesTheOutputAndMuteSilencesIt) {
  constexpr int kBuffers = 3;
  constexpr int kAudible = 100;  // the ramp peaks at 1008
  Mix_SetPostMix(CapturePeak, nullptr);
  AudioSource* s = MakeSource();
  s->loop = true;
  s->pitch = 1.5f;
  s->Play();
  WaitForBuffers(kBuffers);
  ASSERT_GE(gBuffers.load(), kBuffers) << "the dummy device did not run";
  EXPECT_GT(gPeak.load(), kAudible);
  s->mute = true;
  rt.Frame(kFrame);
  WaitForBuffers(kBuffers);
  EXPECT_EQ(gPeak.load(), 0);
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(AudioDeviceTest, ASecondSystemFallsBackToSilentWithOneLine) {
  testing::internal::CaptureStderr();
  AudioSystem second(false);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(second.silent());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace hh
