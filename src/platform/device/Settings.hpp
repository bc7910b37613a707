#pragma once
#include <string>
#include <string_view>

namespace hh {

// The player's or tester's settings.json in the data directory, read on first
// use and again whenever the data directory changes. A missing file means no
// settings; a broken one too, with one warning on stderr, so a typo never stops
// the game. A key whose value has another type reads as the default.
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool GetBool(std::string_view key, bool fallback = false);
  static int GetInt(std::string_view key, int fallback = 0);
  static bool Has(std::string_view key);

  // Reads the file again, e.g. after a test or a tool rewrote it.
  static void Reload();
};

}  // namespace hh
