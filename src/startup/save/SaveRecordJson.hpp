#pragma once
#include <string>

namespace hh {

class SerializationData;

// The record as JSON for players and support: every field by its name, in
// record order, the part colours as 12 rows of 6.
class SaveRecordJson {
 public:
  static std::string Format(const SerializationData& record);
  // Checks the JSON strictly (every field present, no unknown field, right
  // types and array lengths, values the game can use); on a problem, error
  // names it and record is left untouched.
  static bool Parse(const std::string& text, SerializationData& record, std::string& error);
};

}  // namespace hh
