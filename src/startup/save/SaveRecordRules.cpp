/*
 * Checks a record against the values the game can use, and can set the offending fields back to
 * their defaults. Walk holds the list of fields and their limits and hands each to a Pass, which
 * counts the problems, keeps the text of the first and, in repair mode, overwrites the value.
 * FirstProblem and Repair run the same Walk and differ only in that mode, so a limit changed there
 * applies to both.
 */
#include "startup/save/SaveRecordRules.hpp"

#include <cmath>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/device/Resources.hpp"

#include "startup/save/SerializationData.hpp"

namespace hh {

namespace {

// No int32_t exceeds this, so as an upper bound it always holds; Int also takes it as the sign to
// word its message without a range.
constexpr int32_t kNoLimit = std::numeric_limits<int32_t>::max();
constexpr int32_t kBackToMenuLevel = -1;

// A field's name and, for array cells, its indices; spelled out only when
// something is wrong, so a clean record costs no string building.
struct Field {
  const char* name;
  // -1 means no index, so {"levels", 3} reads "levels[3]" and a plain field gets no brackets.
  int row = -1;
  int column = -1;
  std::string Text() const {
    std::string s = name;
    if (row >= 0) s += "[" + std::to_string(row) + "]";
    if (column >= 0) s += "[" + std::to_string(column) + "]";
    return s;
  }
};

// One walk over the fields serves both checking and mending.
class Pass {
 public:
  explicit Pass(bool repair) : repair_(repair) {}

  // Both bounds are inclusive. The fallback is not checked, so a default must itself lie within
  // lo..hi or a repaired record would fail again.
  void Int(Field name, int32_t& v, int32_t fallback, int32_t lo, int32_t hi) {
    if (v >= lo && v <= hi) return;
    Note(name, std::to_string(v) + (hi == kNoLimit ? " is below " + std::to_string(lo)
                                                   : " is outside " + std::to_string(lo) + ".." + std::to_string(hi)));
    if (repair_) v = fallback;
  }

  void Day(Field name, int32_t& v, int32_t fallback) {
    // 500 stands for no day and is accepted although it lies outside 1..366; 0 and 367 are both
    // refused.
    if ((v >= 1 && v <= SaveRecordRules::kLastDayOfYear) || v == SerializationData::kNoDay) return;
    Note(name, std::to_string(v) + " is neither a day 1..366 nor 500");
    if (repair_) v = fallback;
  }

  void Owned(Field name, bool& owned) {
    if (owned) return;
    Note(name, "helicopter 0 is free and always owned");
    if (repair_) owned = true;
  }

  void Volume(Field name, float& v, float fallback) {
    // Only NaN and the infinities are caught; a finite volume of any size passes.
    if (std::isfinite(v)) return;
    Note(name, "the volume is not a number");
    if (repair_) v = fallback;
  }

  int count() const { return count_; }
  const std::string& first() const { return first_; }

 private:
  void Note(const Field& name, const std::string& what) {
    // The count goes up for every problem, in checking mode too, but only the first one in Walk's
    // order has its text kept.
    if (count_++ == 0) first_ = name.Text() + ": " + what;
  }

  bool repair_;
  int count_ = 0;
  std::string first_;
};

// Fields for which every value is usable, such as showTips and the single flags, are not visited.
// The record is taken as non-const because a repairing Pass writes to it.
void Walk(SerializationData& r, Pass& p) {
  const SerializationData d;
  const int lastHelicopter = SerializationData::kHelicopterCount - 1;
  // The default parts use colours up to 17, so they stay in range only while ColourCount gives at
  // least 18.
  const int lastColour = SaveRecordRules::ColourCount() - 1;
  p.Int({"gameStarts"}, r.gameStarts, d.gameStarts, 0, kNoLimit);
  p.Owned({"helicoptersUnlocked", 0}, r.helicoptersUnlocked[0]);
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
    for (int c = 0; c < SerializationData::kPartColumns; ++c)
      p.Int({"helicopterParts", h, c}, r.helicopterParts[h][c], d.helicopterParts[h][c], 0,
            lastColour);
  p.Int({"currentLevel"}, r.currentLevel, d.currentLevel, kBackToMenuLevel, SaveRecordRules::kLastLevel);
  p.Day({"lastDay1"}, r.lastDay1, d.lastDay1);
  p.Day({"lastDay2"}, r.lastDay2, d.lastDay2);
  p.Int({"language"}, r.language, d.language, 0, SaveRecordRules::kLastLanguage);
  p.Int({"soundsOnOff"}, r.soundsOnOff, d.soundsOnOff, 0, 1);
  p.Int({"musicOnOff"}, r.musicOnOff, d.musicOnOff, 0, 1);
  p.Volume({"musicVolume"}, r.musicVolume, d.musicVolume);
  p.Volume({"soundsVolume"}, r.soundsVolume, d.soundsVolume);
  p.Int({"adCounter"}, r.adCounter, d.adCounter, 0, kNoLimit);
  p.Int({"gold"}, r.gold, d.gold, 0, kNoLimit);
  for (int i = 0; i < SerializationData::kLevelCount; ++i)
    p.Int({"levels", i}, r.levels[i], d.levels[i], 0, SaveRecordRules::kMostStars);
  p.Int({"currentHelicopter"}, r.currentHelicopter, d.currentHelicopter, 0, lastHelicopter);
  p.Int({"statusEEA"}, r.statusEEA, d.statusEEA, 0, SaveRecordRules::kLastConsentStatus);
}

}  // namespace

int SaveRecordRules::ColourCount() {
  // Runs on the first call only; the result, fallback included, holds until the process ends, and
  // the message is printed at most once.
  static const int count = [] {
    constexpr const char* kPalette = "helicopters/palette.json";
    std::optional<std::string> text = Resources::ReadText(kPalette);
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // leads to the fallback.
    nlohmann::json palette = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The order matters: indexing is valid only once the value is known to be an object with that
    // key. A palette of 20 colours allows 0..19, while one of 10 is turned down in favour of 18.
    if (palette.is_object() && palette.contains("colors") && palette["colors"].is_array() &&
        palette["colors"].size() >= static_cast<size_t>(kFallbackColourCount))
      return static_cast<int>(palette["colors"].size());
    std::cerr << "save: " << kPalette << " not found or not a palette; part colours are kept to 0.."
              << kFallbackColourCount - 1 << "\n";
    return kFallbackColourCount;
  }();
  return count;
}

std::string SaveRecordRules::FirstProblem(const SerializationData& record) {
  // Walk needs a record it may write to, so the check runs on a copy even though this Pass changes
  // nothing.
  SerializationData copy = record;
  Pass p(false);
  Walk(copy, p);
  return p.first();
}

int SaveRecordRules::Repair(SerializationData& record, std::string* firstProblem) {
  Pass p(true);
  Walk(record, p);
  // Written even when nothing was wrong, so the caller's string becomes empty rather than keeping
  // old text.
  if (firstProblem) *firstProblem = p.first();
  return p.count();
}

}  // namespace hh
