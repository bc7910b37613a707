// libFuzzer target for the JSON that `save import` reads; see fuzz/README.md.
#include <cstddef>
#include <cstdint>
#include <string>

#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SaveRecordJson.hpp"
#include "startup/save/SaveRecordRules.hpp"
#include "startup/save/SerializationData.hpp"

// Whatever the text, the reader must neither crash nor recurse without end,
// must name a problem when it refuses, and must accept only records the game
// can use, which show as JSON that imports again as the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  hh::SerializationData record;
  std::string error;
  if (!hh::SaveRecordJson::Parse(text, record, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  if (!hh::SaveRecordRules::FirstProblem(record).empty()) __builtin_trap();
  hh::SerializationData again;
  if (!hh::SaveRecordJson::Parse(hh::SaveRecordJson::Format(record), again, error)) __builtin_trap();
  if (hh::NrbfWriter::Write(again) != hh::NrbfWriter::Write(record)) __builtin_trap();
  return 0;
}
