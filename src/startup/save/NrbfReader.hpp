#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "startup/save/SerializationData.hpp"

namespace hh {

// Reads a save record from bytes in the .NET binary serialization format,
// written by this game or by earlier releases. The bytes are untrusted: no
// type is ever loaded from a name in them, nesting is capped, nothing is
// allocated from a declared length before the bytes left could hold it, and
// the first problem is reported with its byte offset.
//
// The root object must be a class named SerializationData; its members are
// matched by name in any order, unknown members are skipped, missing ones keep
// their defaults, and the arrays are found by object id wherever they stand.
// An array of another length than ours fills what it covers and leaves the
// rest at the defaults. Bytes after the end-of-message record are ignored, as
// the .NET reader does.
class NrbfReader {
 public:
  static constexpr int kMaxNesting = 32;

  struct Result {
    bool ok = false;
    SerializationData record;
    std::string error;  // "offset 153: array length 2147483648 exceeds the 40 bytes left"
    size_t errorOffset = 0;
  };

  static Result Read(std::span<const uint8_t> bytes);
};

}  // namespace hh
