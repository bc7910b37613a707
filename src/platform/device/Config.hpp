#pragma once
#include <string>
#include <string_view>

namespace hh {

// The game's own fixed configuration, data/config/helihaul.json: the outside
// links the menus open and the advertising identifiers. Read once; a missing
// or broken file is reported once on stderr and every key then reads empty.
class Config {
 public:
  static constexpr const char* kResource = "config/helihaul.json";

  // Empty when the key is absent or not a string.
  static std::string GetString(std::string_view key);
  static void Reload();
};

}  // namespace hh
