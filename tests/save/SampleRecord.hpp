#pragma once
#include "startup/save/SerializationData.hpp"

namespace hh {

// A record in which every field, every array entry and every grid cell
// differs from the defaults, so a lost or swapped field cannot go unnoticed.
inline SerializationData EveryFieldChanged() {
  SerializationData r;
  r.gameStarts = 100;
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h) {
    r.helicoptersUnlocked[h] = h % 2 == 1;
    for (int p = 0; p < SerializationData::kPartColumns; ++p) r.helicopterParts[h][p] = (h * 7 + p * 5 + 1) % 18;
  }
  r.currentLevel = 57;
  r.lastDay1 = 12;
  r.lastDay2 = 366;
  r.language = 12;
  r.soundsOnOff = 1;
  r.musicOnOff = 1;
  r.musicVolume = 12.345678f;
  r.soundsVolume = 0.1f;
  r.adCounter = 3;
  r.gold = 2147483000;
  for (int i = 0; i < SerializationData::kLevelCount; ++i) r.levels[i] = (i * 13 + 1) % 4;
  for (int i = 0; i < SerializationData::kTipCount; ++i) r.showTips[i] = i % 3 != 0;
  r.currentHelicopter = 11;
  r.statusEEA = 4;
  r.rateRemind = false;
  r.rateRemindOn = true;
  r.facebook = true;
  r.tutorial = true;
  r.cookies = true;
  return r;
}

}  // namespace hh
