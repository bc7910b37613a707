/*
 * Parses one text of good, malformed and repeated lines, then checks the values kept and the
 * complaints on standard error.
 */
#include <gtest/gtest.h>

#include "startup/KeyValueStore.hpp"

namespace hh {
namespace {

TEST(KeyValueStoreTest, ReadsKeyEqualsIntegerLinesAndSkipsTheRest) {
  testing::internal::CaptureStderr();
  KeyValueStore store = KeyValueStore::Parse(
      "GameStart=5\n"
      "  Gold = -12 \r\n"
      "\n"
      "no equals sign\n"
      "Level1=three\n"
      "Level2=99999999999\n"  // beyond 32 bits
      "=4\n"
      "Level3=2\n"
      "Level3=1\n"  // the later value wins
      "Language=7");  // no final newline
  std::string log = testing::internal::GetCapturedStderr();

  // GameStart, Gold, Level3 and Language remain; the repeated Level3 counts once.
  EXPECT_EQ(store.size(), 4u);
  EXPECT_EQ(store.GetInt("GameStart"), 5);
  EXPECT_EQ(store.GetInt("Gold"), -12);
  EXPECT_EQ(store.GetInt("Level3"), 1);
  EXPECT_EQ(store.GetInt("Language"), 7);
  EXPECT_FALSE(store.HasKey("Level1"));
  EXPECT_EQ(store.GetInt("Level1"), 0) << "a missing key reads as 0";
  EXPECT_EQ(store.GetInt("Level2", -1), -1);
  // Lines count from 1, and the blank third line is counted without being reported, so the
  // complaints begin at 4.
  EXPECT_EQ(log,
            "prefs.txt:4: not Key=integer, skipped\n"
            "prefs.txt:5: not Key=integer, skipped\n"
            "prefs.txt:6: not Key=integer, skipped\n"
            "prefs.txt:7: not Key=integer, skipped\n");
}

}  // namespace
}  // namespace hh
