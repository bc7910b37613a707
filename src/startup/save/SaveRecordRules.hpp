#pragma once
#include <string>

namespace hh {

class SerializationData;

// The values the game can use for each field: indices that stay inside their
// tables, counts that are not negative, days that are days. The save tool
// refuses a record that breaks them; loading mends such fields instead, so a
// single odd value does not cost the player the rest of the record.
class SaveRecordRules {
 public:
  static constexpr int kLastLevel = 99;
  static constexpr int kLastLanguage = 12;
  static constexpr int kLastConsentStatus = 4;
  static constexpr int kLastDayOfYear = 366;
  static constexpr int kMostStars = 3;
  // The colours a part can take are the garage's palette, read from
  // data/helicopters/palette.json once; a game without it falls back to the
  // 18 colours every release has had.
  static int ColourCount();
  static constexpr int kFallbackColourCount = 18;

  // The first field out of range, as "levels[3]: 4 is outside 0..3", or "".
  static std::string FirstProblem(const SerializationData& record);
  // Sets every field out of range back to its default; returns how many it
  // changed and describes the first in firstProblem.
  static int Repair(SerializationData& record, std::string* firstProblem = nullptr);
};

}  // namespace hh
