#pragma once
#include <memory>
#include <string>

#include "AsyncOperation.hpp"

namespace hh {

// Scene changes of the current runtime, by scene name.
class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& ActiveScene();
};

}  // namespace hh
