/*
 * Checks how clips are loaded by name from a temporary data root: their length, the sharing of
 * loaded clips and the handling of unusable files. Each test creates its AudioDataRoot and writes
 * the files before it loads them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioDataRoot.hpp"
#include "platform/audio/AudioClip.hpp"

namespace hh {
namespace {

using test::AudioDataRoot;

TEST(AudioClipTest, LengthComesFromTheFileWithNoDevice) {
  AudioDataRoot data;
  data.Write("click.wav", test::MakeWav(1.2f));
  // Two channels double the bytes but not the length; ignoring the channel count would give 1.0 s.
  data.Write("stereo.wav", test::MakeWav(0.5f, 22050, 2));
  // 66150 samples at 44100 per second make 1.5 s.
  data.Write("music.ogg", test::MakeOggVorbisHeaders(44100, 44100 * 3 / 2));

  EXPECT_NEAR(AudioClip::Load("click.wav")->length(), 1.2f, 1e-4f);
  EXPECT_NEAR(AudioClip::Load("stereo.wav")->length(), 0.5f, 1e-4f);
  EXPECT_NEAR(AudioClip::Load("music.ogg")->length(), 1.5f, 1e-4f);
  EXPECT_FALSE(AudioClip::Load("click.wav")->empty());
}

TEST(AudioClipTest, SameNameGivesTheSameClipAndTheExtensionMayBeLeftOut) {
  AudioDataRoot data;
  data.Write("rotor.wav", test::MakeWav(0.25f));
  auto a = AudioClip::Load("rotor.wav");
  EXPECT_EQ(a, AudioClip::Load("rotor.wav"));
  auto bare = AudioClip::Load("rotor");
  EXPECT_NEAR(bare->length(), 0.25f, 1e-4f);
  EXPECT_EQ(bare, AudioClip::Load("rotor"));
}

TEST(AudioClipTest, MissingOrBrokenFileGivesAnEmptyClipAndOneLine) {
  AudioDataRoot data;
  data.Write("broken.wav", "RIFF not really a wave");
  // The literal becomes a std::string through a const char*, which stops at the first zero byte,
  // so the file holds just "OggS".
  data.Write("broken.ogg", "OggS\0\0 too short");
  for (const char* name : {"nowhere.wav", "broken.wav", "broken.ogg"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    auto clip = AudioClip::Load(name);
    auto again = AudioClip::Load(name);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->length(), 0.0f);
    EXPECT_NE(err.find(name), std::string::npos) << err;
    // The count covers both loads, so the second load of a bad file must stay quiet.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(AudioClipTest, OggLengthIsTheLastGranuleOfTheStream) {
  AudioDataRoot data;
  // A page of another logical stream after ours must not be taken for our end.
  std::string bytes = test::MakeOggVorbisHeaders(48000, 96000) + test::OggPage(999999, 0x9999, 1, "xx");
  data.Write("two-streams.ogg", bytes);
  // 96000 samples at 48000 per second make 2 s; the foreign page's 999999 would give about 20.8 s.
  EXPECT_NEAR(AudioClip::Load("two-streams.ogg")->length(), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace hh
