/*
 * Pins down what a default-constructed SerializationData holds and how long the records it hands
 * out stay valid. The value checks use a plain local record, so they depend on neither currentData
 * nor the disk. The last test goes through the static currentData, Create and Keep instead, where
 * callers hold raw pointers.
 */
#include <gtest/gtest.h>

#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

TEST(SerializationDataTest, AFreshRecordIsAFirstStart) {
  SerializationData r;
  EXPECT_TRUE(r.helicoptersUnlocked[0]);
  for (int h = 1; h < SerializationData::kHelicopterCount; ++h) EXPECT_FALSE(r.helicoptersUnlocked[h]) << h;
  EXPECT_EQ(r.currentHelicopter, 0);
  EXPECT_EQ(r.gold, 0);
  for (int stars : r.levels) EXPECT_EQ(stars, 0);
  EXPECT_EQ(r.language, 0);
  EXPECT_EQ(r.lastDay1, 500);
  EXPECT_EQ(r.lastDay2, 500);
  EXPECT_EQ(r.statusEEA, 0);
  EXPECT_TRUE(r.rateRemind);
  EXPECT_FALSE(r.rateRemindOn);
  EXPECT_EQ(r.gameStarts, 0);
  EXPECT_EQ(r.currentLevel, 0);
  EXPECT_EQ(r.musicVolume, 80.0f);
  EXPECT_EQ(r.soundsVolume, 80.0f);
  EXPECT_EQ(r.soundsOnOff, 0);
  EXPECT_EQ(r.musicOnOff, 0);
  EXPECT_EQ(r.adCounter, 0);
  for (bool shown : r.showTips) EXPECT_FALSE(shown);
  EXPECT_FALSE(r.facebook);
  EXPECT_FALSE(r.tutorial);
  EXPECT_FALSE(r.cookies);
}

TEST(SerializationDataTest, DefaultColoursFillExactlyEachHelicoptersParts) {
  // One row per helicopter, one colour per part; the zeros at the end of a row are padding, not
  // colours.
  const SerializationData::PartGrid want = {{
      {15, 5, 3, 0, 0, 0},
      {1, 15, 3, 0, 0, 0},
      {7, 8, 3, 0, 0, 0},
      {13, 11, 10, 3, 0, 0},
      {8, 8, 2, 3, 0, 0},
      {14, 14, 17, 3, 0, 0},
      {12, 12, 17, 12, 3, 0},
      {2, 3, 8, 11, 3, 0},
      {12, 5, 14, 17, 3, 0},
      {10, 13, 17, 3, 14, 14},
      {13, 8, 13, 6, 3, 6},
      {8, 7, 13, 17, 3, 3},
  }};
  SerializationData r;
  EXPECT_EQ(r.helicopterParts, want);
  const int parts[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h) {
    EXPECT_EQ(SerializationData::PartCount(h), parts[h]);
    // Columns past the part count must stay 0: helicopter 3 has 4 parts, so its check starts at
    // column 4.
    for (int p = parts[h]; p < SerializationData::kPartColumns; ++p) EXPECT_EQ(r.helicopterParts[h][p], 0);
  }
}

TEST(SerializationDataTest, CurrentRecordIsThereBeforeTheLaunchAndMadeRecordsStayPut) {
  ASSERT_NE(SerializationData::currentData, nullptr);
  SerializationData* a = SerializationData::Create();
  a->gold = 5;
  // Storage that moved or was reused as more records are made would break the pointer held in a.
  for (int i = 0; i < 100; ++i) SerializationData::Create();
  EXPECT_EQ(a->gold, 5);
  EXPECT_EQ(SerializationData::Keep(*a)->gold, 5);
}

}  // namespace
}  // namespace hh
