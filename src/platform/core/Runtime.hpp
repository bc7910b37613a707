#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AsyncOperation.hpp"
#include "Clock.hpp"
#include "EngineModule.hpp"
#include "Prefab.hpp"
#include "Quaternion.hpp"
#include "Scheduler.hpp"
#include "Vec2.hpp"

namespace hh {

class Component;
class GameObject;
class Transform;

// The scene and object runtime: owns every live object, runs the frame loop,
// the lifecycle calls, the scheduler, scene changes and the engine modules.
// One runtime is current at a time; game code reaches it through the static
// helpers (Time, SceneManager, Instantiate, Destroy...).
class Runtime {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, Vec2 position, float angle = 0.0f, Transform* parent = nullptr);
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  void KeepAcrossScenes(GameObject& object);
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  GameObject* FindByName(std::string_view name) const;  // active objects, creation order
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  // Switches at the end of the current frame (at once when no frame is running).
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }

  // Frame loop.
  void Frame(float deltaSeconds);
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  void RequestQuit() { quitRequested_ = true; }
  // Whether Frame() ends by drawing and showing the frame. A headless run that
  // nobody watches skips it: drawing never changes what happens in the game.
  void SetRendering(bool on) { rendering_ = on; }
  bool rendering() const { return rendering_; }
  // Draws and shows the state the last frame left, as that frame would have.
  void RenderFrame();
  bool quitRequested() const { return quitRequested_; }

  // Modules, called in the order they were added.
  template <class T>
  T* AddModule(std::unique_ptr<T> module) {
    T* raw = module.get();
    modules_.push_back(std::move(module));
    return raw;
  }
  template <class T>
  T* GetModule() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  // While building (a template or a scene), new components are awoken only when
  // the outermost build ends, so that all of them exist before any Awake runs.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

 private:
  friend class GameObject;
  friend class Component;

  void RegisterComponent(Component& c);
  void AwakeComponent(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void QueueStart(Component& c);
  void FlushStarts();
  void MarkDestroyed(GameObject& object);
  void ProcessDestroyQueue();
  // Outside a frame a destroy happens at once, unless a build or an Awake is
  // still running on what it would free.
  bool CanDestroyNow() const;
  void ProcessDestroyQueueIfIdle();
  void SwitchScene(const std::string& name);
  void UpdateAsyncLoad();

  Clock clock_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; the update order
  std::vector<Component*> startQueue_;
  std::vector<Component*> awakeQueue_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<GameObject*> subtreeScratch_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::shared_ptr<AsyncOperation> asyncLoad_;
  std::string asyncScene_;
  int buildDepth_ = 0;
  int awakeDepth_ = 0;
  bool inFrame_ = false;
  bool destroying_ = false;
  bool quitRequested_ = false;
  bool rendering_ = true;
  Runtime* previous_ = nullptr;
};

// Shorthands for game code, on the current runtime.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vec2 position, float angle = 0.0f, Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);

}  // namespace hh
