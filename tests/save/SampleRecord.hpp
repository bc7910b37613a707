#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "startup/save/SaveRecordLayout.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

// A record in which every field, every array entry and every grid cell
// differs from the defaults, so a lost or swapped field cannot go unnoticed.
inline SerializationData EveryFieldChanged() {
  SerializationData r;
  r.gameStarts = 100;
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h) {
    r.helicoptersUnlocked[h] = h == 0 || h % 2 == 1;  // helicopter 0 is always owned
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

// The record's member names in file order, less the ones dropped.
inline std::vector<std::string> MemberNamesExcept(const std::vector<std::string>& drop) {
  std::vector<std::string> names;
  for (const SaveMember& m : SaveRecordLayout::kMembers)
    if (std::find(drop.begin(), drop.end(), m.name) == drop.end()) names.emplace_back(m.name);
  return names;
}

// What a reader should make of r's file when the named members are missing.
inline SerializationData WithDefaults(SerializationData r, const std::vector<std::string>& names) {
  const SerializationData fresh;
  for (const std::string& name : names) {
    const SaveMember& m = SaveRecordLayout::kMembers[SaveRecordLayout::Find(name)];
    switch (m.kind) {
      case SaveMemberKind::Int32:
        r.*m.int32Field = fresh.*m.int32Field;
        break;
      case SaveMemberKind::Single:
        r.*m.singleField = fresh.*m.singleField;
        break;
      case SaveMemberKind::Boolean:
        r.*m.boolField = fresh.*m.boolField;
        break;
      case SaveMemberKind::HelicopterFlags:
        r.helicoptersUnlocked = fresh.helicoptersUnlocked;
        break;
      case SaveMemberKind::PartGrid:
        r.helicopterParts = fresh.helicopterParts;
        break;
      case SaveMemberKind::LevelStars:
        r.levels = fresh.levels;
        break;
      case SaveMemberKind::TipFlags:
        r.showTips = fresh.showTips;
        break;
    }
  }
  return r;
}

}  // namespace hh
