/*
 * Drives objects from creation through Awake, OnEnable and Start to destruction, and advances the
 * game one frame at a time. New components and destroyed objects wait in queues until no build,
 * Awake or update loop can still be using them. Within Frame the order is starts, fixed steps,
 * input, Update, scheduler, LateUpdate, destruction, scene switch and drawing. objects_ owns the
 * memory, while components_ and the queues hold raw pointers that must be purged before it is
 * freed.
 */
#include "Runtime.hpp"

#include <algorithm>
#include <stdexcept>

#include "Component.hpp"
#include "GameObject.hpp"

namespace hh {

namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime() : scheduler_(clock_) {
  // Remembers the runtime it displaces, so nested runtimes must be destroyed in reverse order of
  // creation.
  previous_ = gCurrent;
  gCurrent = this;
  objects_.reserve(1024);
  components_.reserve(4096);
  startQueue_.reserve(256);
  destroyQueue_.reserve(64);
}

Runtime::~Runtime() {
  // Only roots are queued, because MarkDestroyed and the later subtree walk reach the children.
  // Modules go after the objects and gCurrent is restored last, so OnDestroy code can still reach
  // both.
  for (auto& o : objects_)
    if (!o->transform().parent() && o->IsAlive()) {
      MarkDestroyed(*o);
      destroyQueue_.push_back(o.get());
    }
  ProcessDestroyQueue();
  objects_.clear();
  modules_.clear();
  gCurrent = previous_;
}

Runtime& Runtime::Current() {
  if (!gCurrent) throw std::logic_error("no runtime is running");
  return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  if (parent) o->transform().SetParent(parent, false);
  return o;
}

GameObject* Runtime::Instantiate(const Prefab& prefab, Transform* parent) {
  BeginBuild();
  GameObject* root = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(*root);
  EndBuild();
  return root;
}

GameObject* Runtime::Instantiate(const Prefab& prefab, Vec2 position, float angle, Transform* parent) {
  BeginBuild();
  GameObject* root = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(*root);
  // Placed after the build but before EndBuild, so that an Awake run by EndBuild already sees the
  // final position and angle.
  root->transform().SetPosition(position);
  root->transform().SetAngle(angle);
  EndBuild();
  return root;
}

void Runtime::EndBuild() {
  // An inner build only lowers the depth; its components wait for the outermost one.
  if (--buildDepth_ > 0) return;
  // Awake may instantiate more templates, which append to the queue.
  for (size_t i = 0; i < awakeQueue_.size(); ++i) {
    Component* c = awakeQueue_[i];
    // An Instantiate made by an Awake brings the depth back to 0 and walks this same queue from
    // the start. awoken_ skips those already done, and the inner clear also ends this outer loop.
    if (c->IsAlive() && c->gameObject().activeInHierarchy()) AwakeComponent(*c);
  }
  awakeQueue_.clear();
  ProcessDestroyQueueIfIdle();
}

// Each condition has a later point that empties the queue: the end of Frame, the pass already
// running, the outermost EndBuild, or the caller of the outermost AwakeComponent.
bool Runtime::CanDestroyNow() const { return !inFrame_ && !destroying_ && buildDepth_ == 0 && awakeDepth_ == 0; }

void Runtime::ProcessDestroyQueueIfIdle() {
  if (CanDestroyNow()) ProcessDestroyQueue();
}

void Runtime::RegisterComponent(Component& c) {
  components_.push_back(&c);
  if (buildDepth_ > 0) {
    awakeQueue_.push_back(&c);
  } else if (c.gameObject().activeInHierarchy()) {
    AwakeComponent(c);
    ProcessDestroyQueueIfIdle();
  }
}

void Runtime::AwakeComponent(Component& c) {
  if (c.awoken_) return;
  // Set before the call, so that a nested walk of the queue cannot awaken the component twice.
  c.awoken_ = true;
  // An Awake that destroys its own object (a second services object standing
  // aside) must not have it freed under its feet: outside a frame the
  // destruction waits until the awakening is over.
  ++awakeDepth_;
  c.Awake();
  // Checked again because Awake may have destroyed or disabled its own component.
  if (c.IsAlive() && c.isActiveAndEnabled()) EnableComponent(c);
  --awakeDepth_;
}

void Runtime::EnableComponent(Component& c) {
  if (c.onEnableCalled_) return;
  // The flag pairs the calls: OnEnable cannot repeat without an OnDisable between, and OnDisable
  // is skipped if OnEnable never ran.
  c.onEnableCalled_ = true;
  c.OnEnable();
  QueueStart(c);
}

void Runtime::DisableComponent(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  c.OnDisable();
}

void Runtime::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void Runtime::FlushStarts() {
  // Indexed with a fresh size each turn, since a Start may create components that join the queue
  // and are started in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    // Cleared before the test, so a component skipped while disabled can be queued again when it
    // is next enabled.
    c->startQueued_ = false;
    if (!c->IsAlive() || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

void Runtime::Destroy(GameObject* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (delay > 0.0f) {
    // Until the delay is over the object stays alive; the scheduler then calls back without a
    // delay.
    scheduler_.DestroyLater(*object, delay);
    return;
  }
  MarkDestroyed(*object);
  destroyQueue_.push_back(object);
  ProcessDestroyQueueIfIdle();
}

void Runtime::Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  // Pending calls and routines are cancelled at once, although the memory may stay until the end
  // of the frame.
  scheduler_.CancelInvokes(*component);
  scheduler_.StopRoutines(*component);
  component->EndLife();
  component->destroyQueued_ = true;
  componentDestroyQueue_.push_back(component);
  ProcessDestroyQueueIfIdle();
}

void Runtime::MarkDestroyed(GameObject& object) {
  object.EndLife();
  object.destroyQueued_ = true;
  for (auto& c : object.components_) {
    scheduler_.CancelInvokes(*c);
    scheduler_.StopRoutines(*c);
    c->EndLife();
  }
  // Children lose their life together with the parent but are not queued themselves, as the queued
  // root leads to them.
  for (Transform* child : object.transform().children()) {
    if (child->gameObject().IsAlive()) MarkDestroyed(child->gameObject());
  }
}

void Runtime::ProcessDestroyQueue() {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
  // Destroy calls made by OnDisable/OnDestroy join the queue being processed;
  // processing them from inside would free objects this loop still walks.
  destroying_ = true;
  // OnDisable and OnDestroy run now, on objects that already read as destroyed;
  // they may destroy more, which joins the queues and is served in this pass.
  size_t objectsDone = 0, componentsDone = 0;
  // Two cursors run until both queues are exhausted, because a handler in either loop may append
  // to either queue.
  while (objectsDone < destroyQueue_.size() || componentsDone < componentDestroyQueue_.size()) {
    for (; objectsDone < destroyQueue_.size(); ++objectsDone) {
      subtreeScratch_.clear();
      destroyQueue_[objectsDone]->GetSubtree(subtreeScratch_);
      for (GameObject* o : subtreeScratch_)
        for (size_t k = 0; k < o->components_.size(); ++k) {
          Component& c = *o->components_[k];
          DisableComponent(c);
          if (c.awoken_) c.OnDestroy();
        }
    }
    for (; componentsDone < componentDestroyQueue_.size(); ++componentsDone) {
      Component* c = componentDestroyQueue_[componentsDone];
      DisableComponent(*c);
      if (c->awoken_) c->OnDestroy();
    }
  }
  // Unhooks each root from a parent that may survive, which would otherwise keep a pointer to a
  // freed child.
  for (GameObject* root : destroyQueue_) root->transform().DetachFromParent();
  auto isQueued = [](const Component* c) { return !c->IsAlive() && (c->owner_->destroyQueued_ || c->destroyQueued_); };
  // The raw pointer lists are purged while the components still exist, because the test reads
  // through each pointer.
  std::erase_if(components_, isQueued);
  std::erase_if(startQueue_, isQueued);
  std::erase_if(awakeQueue_, isQueued);
  for (Component* c : componentDestroyQueue_) {
    if (c->owner_->destroyQueued_) continue;  // goes with its object
    auto& list = c->owner_->components_;
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  componentDestroyQueue_.clear();
  destroyQueue_.clear();
  // The owners go last; freeing them earlier would leave the steps above reading released memory.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyQueued_; });
  destroying_ = false;
}

void Runtime::KeepAcrossScenes(GameObject& object) {
  Transform* t = &object.transform();
  while (t->parent()) t = t->parent();
  // The mark goes on the root because SwitchScene looks at roots alone, so the whole tree is kept.
  t->gameObject().keepAcrossScenes_ = true;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->IsAlive() && o->activeInHierarchy() && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Runtime::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->IsAlive() && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
  return out;
}

GameObject* Runtime::FindByName(std::string_view name) const {
  for (auto& o : objects_)
    if (o->IsAlive() && o->activeInHierarchy() && o->name == name) return o.get();
  return nullptr;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Runtime::LoadScene(const std::string& name) {
  if (!scenes_.count(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
  if (inFrame_) {
    // Only noted here, since switching would free objects the frame is still walking. A later
    // request in the same frame replaces this one.
    pendingScene_ = name;
  } else {
    SwitchScene(name);
  }
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
  if (!scenes_.count(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
  asyncLoad_ = std::make_shared<AsyncOperation>();
  asyncScene_ = name;
  return asyncLoad_;
}

void Runtime::UpdateAsyncLoad() {
  if (!asyncLoad_ || !pendingScene_.empty()) return;
  // The scene is built in one go at the switch; the progress before it lets the
  // loading scene show a few frames of movement instead of a frozen picture.
  constexpr float kProgressPerFrame = 0.3f;
  constexpr float kReadyProgress = 0.9f;
  // From 0, three frames give 0.3, 0.6 and 0.9, and the fourth requests the switch, made at the
  // end of that frame.
  if (asyncLoad_->progress >= kReadyProgress) {
    pendingScene_ = asyncScene_;
  } else {
    asyncLoad_->progress = std::min(kReadyProgress, asyncLoad_->progress + kProgressPerFrame);
  }
}

void Runtime::SwitchScene(const std::string& name) {
  for (auto& o : objects_)
    if (o->IsAlive() && !o->transform().parent() && !o->keepAcrossScenes_) {
      MarkDestroyed(*o);
      destroyQueue_.push_back(o.get());
    }
  // The old scene is fully gone before modules are told and the new one is built; kept roots stay
  // throughout.
  ProcessDestroyQueue();
  for (auto& m : modules_) m->OnSceneUnloaded();
  activeScene_ = name;
  if (asyncLoad_ && asyncScene_ == name) {
    asyncLoad_->progress = 1.0f;
    asyncLoad_->isDone = true;
    // Released before the builder runs, so code awoken by the new scene can begin another
    // asynchronous load.
    asyncLoad_.reset();
  }
  const SceneBuilder& builder = scenes_.at(name);
  BeginBuild();
  builder(*this);
  EndBuild();
}

void Runtime::Frame(float deltaSeconds) {
  inFrame_ = true;
  Clock& c = clock_;
  c.unscaledDeltaTime = deltaSeconds;
  // At a time scale of 0 no fixed steps accrue and scheduled waits stand still, but Update and
  // LateUpdate still run.
  c.deltaTime = deltaSeconds * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += deltaSeconds;
  ++c.frameCount;

  FlushStarts();
  c.accumulator += c.deltaTime;
  int steps = 0;
  // The small tolerance keeps rounding from postponing a step that is due. With a fixed step of
  // 0.02, a delta of 0.05 runs two steps and carries 0.01 over.
  while (c.accumulator + 1e-7 >= c.fixedDeltaTime) {
    if (steps == c.maxStepsPerFrame) {
      // Drops the backlog so that one slow frame does not burden the next: with a cap of 5 and 8
      // steps due, three are discarded.
      c.accumulator = 0.0;
      break;
    }
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
    FlushStarts();
    // Components created during the loop may be appended, but they are passed over until a
    // FlushStarts has started them.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* comp = components_[i];
      if (comp->started_ && comp->IsAlive() && comp->isActiveAndEnabled()) comp->FixedUpdate();
    }
    for (auto& m : modules_) m->FixedStep();
    c.inFixedStep = false;
    c.accumulator -= c.fixedDeltaTime;
    ++steps;
  }

  for (auto& m : modules_) m->PollInput();
  FlushStarts();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* comp = components_[i];
    if (comp->started_ && comp->IsAlive() && comp->isActiveAndEnabled()) comp->Update();
  }
  UpdateAsyncLoad();
  // Timed calls and routines run after every Update and before LateUpdate, which therefore sees
  // their effects.
  scheduler_.Tick();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* comp = components_[i];
    if (comp->started_ && comp->IsAlive() && comp->isActiveAndEnabled()) comp->LateUpdate();
  }
  ProcessDestroyQueue();
  if (!pendingScene_.empty()) {
    // Moved out first because inFrame_ is still set: a LoadScene made while the new scene awakens
    // is stored for the end of the next frame.
    std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    SwitchScene(next);
  }
  inFrame_ = false;
  if (rendering_) RenderFrame();
}

void Runtime::RenderFrame() {
  for (auto& m : modules_) m->Render();
  // Every module finishes drawing before the first one presents.
  for (auto& m : modules_) m->Present();
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Runtime::Current().Instantiate(prefab, parent);
}
GameObject* Instantiate(const Prefab& prefab, Vec2 position, float angle, Transform* parent) {
  return Runtime::Current().Instantiate(prefab, position, angle, parent);
}
void Destroy(GameObject* object, float delay) { Runtime::Current().Destroy(object, delay); }
void Destroy(Component* component) { Runtime::Current().Destroy(component); }

}  // namespace hh
