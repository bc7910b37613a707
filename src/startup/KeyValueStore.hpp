#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace hh {

// The small store of whole numbers that earlier releases kept progress in:
// "prefs.txt" in the data directory, one `Key=integer` per line. The launch
// reads it once to carry the progress over into the save record, then clears it.
class KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.txt";

  // The store as the file holds it; no file is an empty store. Lines that are
  // not `Key=integer` are skipped, each with one line on stderr.
  static KeyValueStore Read();
  static KeyValueStore Parse(std::string_view text, std::string_view sourceName = kFileName);

  // A missing key reads as `fallback`.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  bool HasKey(std::string_view key) const;
  bool empty() const { return values_.empty(); }
  size_t size() const { return values_.size(); }

  // Clears every key, on disk too: the file goes. False, with the reason, when it cannot.
  bool DeleteAll(std::string* error = nullptr);

 private:
  std::map<std::string, int32_t, std::less<>> values_;
};

}  // namespace hh
