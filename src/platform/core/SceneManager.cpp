/*
 * Forwards scene requests to the current runtime, so each call throws std::logic_error when no
 * runtime is running.
 */
#include "SceneManager.hpp"

#include "Runtime.hpp"

namespace hh {

void SceneManager::LoadScene(const std::string& name) { Runtime::Current().LoadScene(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Runtime::Current().LoadSceneAsync(name);
}
const std::string& SceneManager::ActiveScene() { return Runtime::Current().activeScene(); }

}  // namespace hh
