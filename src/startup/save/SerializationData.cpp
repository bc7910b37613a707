#include "startup/save/SerializationData.hpp"

#include <deque>

namespace hh {

namespace {

// A deque keeps every element where it is as the collection grows.
std::deque<SerializationData>& KeptRecords() {
  static std::deque<SerializationData> records(1);
  return records;
}

}  // namespace

SerializationData* SerializationData::currentData = &KeptRecords().front();

SerializationData* SerializationData::Create() { return Keep(SerializationData{}); }

SerializationData* SerializationData::Keep(const SerializationData& record) {
  KeptRecords().push_back(record);
  return &KeptRecords().back();
}

SerializationData::PartGrid SerializationData::DefaultParts() {
  // Colour numbers into the helicopter palette, one row per helicopter.
  return {{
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
}

}  // namespace hh
