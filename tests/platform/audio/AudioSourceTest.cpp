/*
 * Tests audio playback through a real Runtime and a real AudioSystem, using two generated WAV
 * files, 1.2 s and 0.3 s long. Time moves only when a test runs frames of 0.1 s, so every expected
 * length and position is a count of frames. MakeSource gives a source that is ready but quiet.
 * Tests then compare what the source reports with the number of active voices in the shared
 * system, which also shows voices left behind by a stop.
 */
#include <gtest/gtest.h>

#include "AudioDataRoot.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {
namespace {

constexpr float kFrame = 0.1f;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clips are written before any test can load them. The runtime takes ownership of the
  // system, and audio is only a borrowed pointer into it.
  AudioSourceTest() {
    data.Write("clip.wav", test::MakeWav(1.2f));
    data.Write("blip.wav", test::MakeWav(0.3f));
    audio = rt.AddModule(std::make_unique<AudioSystem>(true));
  }

  // Auto-play is off by default here, so nothing sounds until the test calls Play itself.
  AudioSource* MakeSource(bool playOnAwake = false) {
    auto* s = rt.CreateObject("speaker")->AddComponent<AudioSource>();
    s->playOnAwake = playOnAwake;
    s->clip = AudioClip::Load("clip.wav");
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }

  // Declared before rt, so the files and their folder outlive the runtime when the fixture is torn
  // down.
  test::AudioDataRoot data;
  Runtime rt;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchInFrameTime) {
  struct Case {
    float pitch;
    int framesPlaying;  // 1.2 s / pitch in frames of 0.1 s
  };
  // At pitch 2 the 1.2 s clip lasts 0.6 s, or 6 frames. After 5 of them time() is 5 * 0.1 * 2 =
  // 1.0, because it is the position in the clip and not the time elapsed.
  for (Case c : {Case{1.0f, 12}, Case{2.0f, 6}, Case{0.5f, 24}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* s = MakeSource();
    s->pitch = c.pitch;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Frames(c.framesPlaying - 1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), (c.framesPlaying - 1) * kFrame * c.pitch, 1e-4f);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    // Sources from earlier cases still exist in the same runtime, so zero also shows that those
    // ended.
    EXPECT_EQ(audio->activeVoices(), 0);
  }
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndItsTimeWraps) {
  AudioSource* s = MakeSource();
  s->loop = true;
  s->Play();
  // 31 frames are 3.1 s, which is two full passes of 1.2 s plus 0.7 s.
  Frames(31);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.7f, 1e-3f);
  s->loop = false;  // the current pass is the last
  // The pass stands at 0.7 s, so five frames take it to its end at 1.2 s.
  Frames(5);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopPauseAndPlayAgain) {
  AudioSource* s = MakeSource();
  s->Play();
  Frames(3);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // Two seconds is longer than the clip, so a source that went on counting while paused would be
  // over by now.
  Frames(20);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
  s->Play();  // from the start again
  EXPECT_EQ(s->time(), 0.0f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(s->isPaused());
  EXPECT_EQ(audio->activeVoices(), 0);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStops) {
  AudioSource* disabled = MakeSource();
  AudioSource* deactivated = MakeSource();
  AudioSource* destroyed = MakeSource();
  // Each source holds a looping clip and a one-shot, which makes the six voices below. Looping
  // rules out that the clips simply ran out.
  for (AudioSource* s : {disabled, deactivated, destroyed}) {
    s->loop = true;
    s->Play();
    s->PlayOneShot(AudioClip::Load("blip.wav"));
  }
  EXPECT_EQ(audio->activeVoices(), 6);
  disabled->SetEnabled(false);
  deactivated->gameObject().SetActive(false);
  rt.Destroy(&destroyed->gameObject());
  EXPECT_FALSE(disabled->isPlaying());
  EXPECT_FALSE(deactivated->isPlaying());
  EXPECT_EQ(audio->activeVoices(), 0);

  disabled->Play();  // a disabled source stays quiet
  EXPECT_FALSE(disabled->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnable) {
  AudioSource* s = nullptr;
  // playOnAwake keeps its default here, unlike in MakeSource. The clip is assigned after
  // AddComponent, so playback can only start once the scene builder has set it.
  rt.RegisterScene("S", [&](Runtime& r) {
    s = r.CreateObject("music")->AddComponent<AudioSource>();
    s->clip = AudioClip::Load("clip.wav");
    s->group = AudioGroup::Music;
  });
  rt.LoadScene("S");
  EXPECT_TRUE(s->isPlaying());
  Frames(5);
  s->SetEnabled(false);
  s->SetEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutTakingItsPlace) {
  AudioSource* s = MakeSource();
  auto blip = AudioClip::Load("blip.wav");
  s->PlayOneShot(blip, 0.5f);
  s->PlayOneShot(blip);
  EXPECT_EQ(s->clip, AudioClip::Load("clip.wav"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->activeVoices(), 2);
  s->Play();
  // Three frames are exactly the 0.3 s of the blip, while the clip still has 0.9 s to go.
  Frames(3);
  EXPECT_EQ(audio->activeVoices(), 1);  // the one-shots are over, the clip is not
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, EmptyOrMissingClipsPlayNothing) {
  AudioSource* s = MakeSource();
  // Capturing stderr keeps output about the missing file out of the test log.
  testing::internal::CaptureStderr();
  s->clip = AudioClip::Load("not-there.wav");
  testing::internal::GetCapturedStderr();
  s->Play();
  s->PlayOneShot(nullptr);
  s->PlayOneShot(s->clip);
  EXPECT_FALSE(s->isPlaying());
  s->clip = nullptr;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->activeVoices(), 0);
}

TEST_F(AudioSourceTest, MixerIsReachedThroughTheSystem) {
  ASSERT_EQ(AudioSystem::Find(), audio);
  EXPECT_TRUE(audio->silent());
  EXPECT_TRUE(AudioSystem::Find()->mixer().SetFloat("musicVolume", -10.0f));
  float db = 0.0f;
  EXPECT_TRUE(audio->mixer().GetFloat("musicVolume", db));
  EXPECT_EQ(db, -10.0f);
}

}  // namespace
}  // namespace hh
