#pragma once
#include <array>
#include <cstdint>

namespace hh {

// Everything the game keeps between runs. Game code reads and changes the
// current record's fields directly; Serializer writes it to the save file.
// The field order is also the member order in the save file.
class SerializationData {
 public:
  static constexpr int kHelicopterCount = 12;
  static constexpr int kPartColumns = 6;
  static constexpr int kLevelCount = 100;
  static constexpr int kTipCount = 18;
  static constexpr int32_t kNoDay = 500;
  static constexpr float kFullVolume = 80.0f;

  using PartGrid = std::array<std::array<int32_t, kPartColumns>, kHelicopterCount>;

  int32_t gameStarts = 0;
  std::array<bool, kHelicopterCount> helicoptersUnlocked = {true};
  PartGrid helicopterParts = DefaultParts();
  int32_t currentLevel = 0;
  int32_t lastDay1 = kNoDay;
  int32_t lastDay2 = kNoDay;
  int32_t language = 0;
  int32_t soundsOnOff = 0;
  int32_t musicOnOff = 0;
  float musicVolume = kFullVolume;
  float soundsVolume = kFullVolume;
  int32_t adCounter = 0;
  int32_t gold = 0;
  std::array<int32_t, kLevelCount> levels = {};
  std::array<bool, kTipCount> showTips = {};
  int32_t currentHelicopter = 0;
  int32_t statusEEA = 0;
  bool rateRemind = true;
  bool rateRemindOn = false;
  bool facebook = false;
  bool tutorial = false;
  bool cookies = false;

  // The current record. Never null: until the launch makes or reads one it
  // points at a record with the defaults, so early readers see sane values.
  static SerializationData* currentData;

  // A new record with the defaults. Records made here live until the process
  // ends, so a pointer to one never dangles after the current record changes.
  static SerializationData* Create();
  static SerializationData* Keep(const SerializationData& record);

  // Helicopter h has h/3+3 parts; the cells after them stay 0.
  static constexpr int PartCount(int helicopter) { return helicopter / 3 + 3; }
  static PartGrid DefaultParts();

  bool operator==(const SerializationData&) const = default;
};

}  // namespace hh
