#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runner/RunOptions.hpp"

namespace hh {

// The runner's options as a page's address gives them:
// `?level=4&seed=2&script=level0_win&autopilot=1&seconds=30`. Only options
// that choose what the run plays are taken; nothing in an address names a
// file or folder of its own, since anyone can hand a player a link. A script
// is a bare name looked up in the packed scripts folder.
class PageAddress {
 public:
  static constexpr const char* kScriptsDir = "/scripts";

  // Whether a packed script file exists (given its full path).
  using FileExists = std::function<bool(const std::string& path)>;

  // `query` is the part after '?' (a leading '?' is allowed); throws RunError
  // (usage) naming the first bad parameter. `defaults` are command-line flags
  // the page itself sets (its window size, where the report goes); the
  // address's own options come after them and win.
  static RunOptions Parse(std::string_view query, const FileExists& exists,
                          const std::vector<std::string>& defaults = {});

  // %XX and '+' decoded; a broken escape is kept as it stands.
  static std::string Decode(std::string_view text);
};

}  // namespace hh
