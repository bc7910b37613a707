// libFuzzer target for the save-file reader; see fuzz/README.md.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"

// Whatever the bytes, the reader must neither crash nor point past them, and
// any record it accepts must survive our own writer and reader unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hh::NrbfReader::Result r = hh::NrbfReader::Read(std::span<const uint8_t>(data, size));
  if (!r.ok) {
    if (r.errorOffset > size || r.error.empty()) __builtin_trap();
    return 0;
  }
  // Bytes, not records, are compared: a NaN volume is never equal to itself.
  std::vector<uint8_t> written = hh::NrbfWriter::Write(r.record);
  hh::NrbfReader::Result again = hh::NrbfReader::Read(written);
  if (!again.ok || hh::NrbfWriter::Write(again.record) != written) __builtin_trap();
  return 0;
}
