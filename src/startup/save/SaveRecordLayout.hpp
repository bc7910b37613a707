/*
 * Describes the save record as a constant table that pairs each field's name with its kind and,
 * for single values, a pointer to the member. Code that walks kMembers can read or write a field
 * through its entry without naming it, and Find goes from a name to its position. The order of the
 * entries is the order in which fields are written.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "startup/save/SerializationData.hpp"

namespace hh {

// How each field of the record is stored: the save file's writer and reader
// and the save tool all walk this one table, so the member names, their order
// and their types cannot drift apart.
enum class SaveMemberKind : uint8_t {
  // The first three kinds fit any field of their type. Each array kind stands for one particular
  // field, so a second array of the same shape needs a kind of its own.
  Int32,
  Single,
  Boolean,
  HelicopterFlags,  // 12 bool
  PartGrid,         // 12 x 6 int32
  LevelStars,       // 100 int32
  TipFlags,         // 18 bool
};

struct SaveMember {
  std::string_view name;
  SaveMemberKind kind;
  // At most one of these is set, the one matching kind; entries of the array kinds leave all three
  // null.
  int32_t SerializationData::*int32Field = nullptr;
  float SerializationData::*singleField = nullptr;
  bool SerializationData::*boolField = nullptr;
};

struct SaveRecordLayout {
  using D = SerializationData;
  // Must equal the number of rows below. Too small does not compile, but too large does, and adds
  // nameless Int32 entries with a null pointer.
  static constexpr int kMemberCount = 22;
  static constexpr std::string_view kClassName = "SerializationData";
  static constexpr std::string_view kPartGridTypeName = "System.Int32[,]";

  // The pointers are positional: a Single entry needs one nullptr before its member and a Boolean
  // entry two.
  static constexpr std::array<SaveMember, kMemberCount> kMembers = {{
      {"gameStarts", SaveMemberKind::Int32, &D::gameStarts},
      {"helicoptersUnlocked", SaveMemberKind::HelicopterFlags},
      {"helicopterParts", SaveMemberKind::PartGrid},
      {"currentLevel", SaveMemberKind::Int32, &D::currentLevel},
      {"lastDay1", SaveMemberKind::Int32, &D::lastDay1},
      {"lastDay2", SaveMemberKind::Int32, &D::lastDay2},
      {"language", SaveMemberKind::Int32, &D::language},
      {"soundsOnOff", SaveMemberKind::Int32, &D::soundsOnOff},
      {"musicOnOff", SaveMemberKind::Int32, &D::musicOnOff},
      {"musicVolume", SaveMemberKind::Single, nullptr, &D::musicVolume},
      {"soundsVolume", SaveMemberKind::Single, nullptr, &D::soundsVolume},
      {"adCounter", SaveMemberKind::Int32, &D::adCounter},
      {"gold", SaveMemberKind::Int32, &D::gold},
      {"levels", SaveMemberKind::LevelStars},
      {"showTips", SaveMemberKind::TipFlags},
      {"currentHelicopter", SaveMemberKind::Int32, &D::currentHelicopter},
      {"statusEEA", SaveMemberKind::Int32, &D::statusEEA},
      {"rateRemind", SaveMemberKind::Boolean, nullptr, nullptr, &D::rateRemind},
      {"rateRemindOn", SaveMemberKind::Boolean, nullptr, nullptr, &D::rateRemindOn},
      {"facebook", SaveMemberKind::Boolean, nullptr, nullptr, &D::facebook},
      {"tutorial", SaveMemberKind::Boolean, nullptr, nullptr, &D::tutorial},
      {"cookies", SaveMemberKind::Boolean, nullptr, nullptr, &D::cookies},
  }};

  // Index into kMembers, or -1.
  static constexpr int Find(std::string_view name) {
    // The match is exact, including case, so "Gold" gives -1.
    for (int i = 0; i < kMemberCount; ++i)
      if (kMembers[i].name == name) return i;
    return -1;
  }
};

}  // namespace hh
