#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hh {

// The ordered names renderers sort by, back to front. Content sets the list
// once at start; renderers refer to layers by name.
class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  // Position in the list; throws std::invalid_argument for a name not in it,
  // so that a typo in content is seen at once rather than as a wrong order.
  static int IndexOf(std::string_view name);
  // Bumped by Set, so that renderers know to look their layer up again.
  static unsigned revision();
};

}  // namespace hh
