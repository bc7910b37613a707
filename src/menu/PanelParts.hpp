#pragma once
#include <vector>

#include "platform/core/GameObject.hpp"

namespace hh {

// The parts of a panel template by their place in its hierarchy order (depth
// first, the panel itself first, inactive parts included so that hiding one
// never renumbers the rest): the way the menu addresses a panel's texts,
// buttons, pictures and rectangles.
class PanelParts {
 public:
  explicit PanelParts(GameObject& panel) : panel_(panel) {}

  // Null when the template has fewer parts of that kind.
  template <class T>
  T* Find(int index) const {
    std::vector<T*> parts = panel_.GetComponentsInChildren<T>(true);
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : nullptr;
  }
  // A part the template must have: a missing one is a mistake of the template.
  template <class T>
  T& Get(int index) const {
    T* part = Find<T>(index);
    if (!part) throw std::logic_error(panel_.name + " lacks part " + std::to_string(index));
    return *part;
  }

 private:
  GameObject& panel_;
};

}  // namespace hh
