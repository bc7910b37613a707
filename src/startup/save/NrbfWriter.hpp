#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace hh {

class SerializationData;

// Writes a record as the .NET binary serializer would: header, library, the
// class with its 22 typed members, the four arrays, end of message.
class NrbfWriter {
 public:
  static constexpr std::string_view kLibraryName = "Helihaul, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  // Replaces the contents of out; reusing one buffer keeps repeated saves
  // from allocating once it has grown to a file's size.
  static void Write(const SerializationData& record, std::vector<uint8_t>& out);
  static std::vector<uint8_t> Write(const SerializationData& record);
};

}  // namespace hh
