/*
 * Holds the one process-wide list of layer names and finds a name's position in it by a linear
 * search; a revision count tells holders of a cached position when to search again.
 */
#include "platform/render/SortingLayers.hpp"

#include <stdexcept>

namespace hh {

namespace {
struct State {
  std::vector<std::string> names{"Background", "Default", "Foreground", "Effects"};
  unsigned revision = 0;
};
State& Layers() {
  static State state;
  return state;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (names.empty()) throw std::invalid_argument("sorting layers: the list is empty");
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (names[i] == names[j]) throw std::invalid_argument("sorting layers: \"" + names[i] + "\" is listed twice");
  // Reached only after every check has passed, so a rejected list leaves the names and the
  // revision as they were.
  Layers().names = std::move(names);
  ++Layers().revision;
}

const std::vector<std::string>& SortingLayers::names() { return Layers().names; }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& list = Layers().names;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  throw std::invalid_argument("unknown sorting layer \"" + std::string(name) + "\"");
}

unsigned SortingLayers::revision() { return Layers().revision; }

}  // namespace hh
