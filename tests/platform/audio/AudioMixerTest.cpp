/*
 * Checks how decibels turn into gain, and how the mixer's named volume parameters each steer one
 * group and refuse bad input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioMixer.hpp"

namespace hh {
namespace {

TEST(AudioMixerTest, DecibelsMapToGain) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB / 20), so -20 dB gives 0.1. From -80 dB down it is cut to exactly 0, while
  // -79.9 dB still leaves about 0.0001.
  for (Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-79.9f, 1.0116e-4f},
                 Case{-80.0f, 0.0f}, Case{-120.0f, 0.0f}}) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5f);
  }
}

TEST(AudioMixerTest, GroupsFollowTheirOwnParameter) {
  AudioMixer mixer;
  EXPECT_FLOAT_EQ(mixer.Gain(AudioGroup::Music), 1.0f);
  ASSERT_TRUE(mixer.SetFloat("musicVolume", -80.0f));
  ASSERT_TRUE(mixer.SetFloat("soundsVolume", -20.0f));
  EXPECT_EQ(mixer.Gain(AudioGroup::Music), 0.0f);
  EXPECT_NEAR(mixer.Gain(AudioGroup::Sounds), 0.1f, 1e-6f);
  float out = 1.0f;
  ASSERT_TRUE(mixer.GetFloat("musicVolume", out));
  EXPECT_EQ(out, -80.0f);
}

TEST(AudioMixerTest, UnknownNamesAndNonNumbersAreRefused) {
  AudioMixer mixer;
  float out = 42.0f;
  EXPECT_FALSE(mixer.SetFloat("masterVolume", -10.0f));
  // Names are case-sensitive: "musicVolume" exists, "MusicVolume" does not.
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", -10.0f));
  EXPECT_FALSE(mixer.GetFloat("", out));
  // A failed read leaves the caller's variable untouched.
  EXPECT_EQ(out, 42.0f);
  EXPECT_FALSE(mixer.SetFloat("soundsVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(mixer.SetFloat("soundsVolume", std::numeric_limits<float>::infinity()));
  ASSERT_TRUE(mixer.GetFloat("soundsVolume", out));
  // Both refused values left the parameter at its initial 0 dB.
  EXPECT_EQ(out, 0.0f);
}

}  // namespace
}  // namespace hh
