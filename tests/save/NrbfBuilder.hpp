#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "startup/save/NrbfTypes.hpp"

namespace hh {

class SerializationData;

// Hand-made streams for the reader tests: records one by one, so a test can
// put members in any order, add ones the game does not know, or break a
// single field.
class NrbfBuilder {
 public:
  struct Member {
    std::string name;
    nrbf::BinaryType type;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className = {};                                  // SystemClass, Class
    int32_t library = 0;                                         // Class
  };

  NrbfBuilder& U8(uint8_t v);
  NrbfBuilder& I32(int32_t v);
  NrbfBuilder& F32(float v);
  NrbfBuilder& Str(std::string_view s);
  NrbfBuilder& Record(nrbf::RecordType t) { return U8(static_cast<uint8_t>(t)); }

  NrbfBuilder& Header(int32_t rootId = 1);
  NrbfBuilder& Library(int32_t id, std::string_view name = "OlderRelease");
  // ClassWithMembersAndTypes up to and including the library id; the values follow.
  NrbfBuilder& ClassWithTypes(int32_t id, std::string_view name, const std::vector<Member>& members,
                              int32_t library = 2);
  NrbfBuilder& Ref(int32_t id);
  NrbfBuilder& BoolArray(int32_t id, const std::vector<bool>& values);
  NrbfBuilder& IntArray(int32_t id, const std::vector<int32_t>& values);
  NrbfBuilder& Grid(int32_t id, int32_t rows, int32_t columns, const std::vector<int32_t>& values);
  NrbfBuilder& End() { return Record(nrbf::RecordType::MessageEnd); }

  // A whole file of the record with the named members in the given order;
  // a name the record does not have becomes an extra Int32 member worth 7.
  static std::vector<uint8_t> RecordFile(const SerializationData& r, const std::vector<std::string>& order);

  std::vector<uint8_t> bytes;
};

}  // namespace hh
