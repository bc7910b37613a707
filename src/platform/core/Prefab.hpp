#pragma once
#include <functional>
#include <string>

namespace hh {

class GameObject;

// An object template: a name and the code that assembles the template's root
// (components, children, art, numbers). Templates live in content/ and are
// instantiated through Runtime::Instantiate.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

}  // namespace hh
