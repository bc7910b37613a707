#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "content/WorldPrefabs.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SortingLayers.hpp"

namespace hh::testing {

// A headless level with physics and silent audio, and tagged probes to push
// into the world objects' areas. There is no level session: the objects'
// reports go nowhere, and the tests read the objects' own state.
class WorldScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  static constexpr Vec2 kParked{-500.0f, 500.0f};  // far from everything
  static constexpr Vec2 kProbeSize{0.2f, 0.2f};

  WorldScene() {
    HelicopterActivator::UIManagerScript = nullptr;
    // The game scene's layers: some templates draw behind the ground.
    SortingLayers::Set({"Background", "Scenery", "Terrain", "Default", "Foreground", "Effects"});
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kStep);
  }
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

  // A weightless body with one trigger box under a tag, parked until moved in.
  GameObject* Probe(const std::string& tag, Vec2 size = kProbeSize) {
    GameObject* o = rt.CreateObject(tag + " probe");
    o->tag = tag;
    o->transform().SetPosition(kParked);
    o->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return o;
  }
  // In for one step, then out again for one, so that the next visit is a new entry.
  void Visit(GameObject* probe, Vec2 at) {
    probe->transform().SetPosition(at);
    Steps(1);
    probe->transform().SetPosition(kParked);
    Steps(1);
  }

  GameObject* Place(const Prefab& prefab, Vec2 at) { return rt.Instantiate(prefab, at); }

  Runtime rt;
  PhysicsWorld* world = rt.AddModule(std::make_unique<PhysicsWorld>());
  AudioSystem* audio = rt.AddModule(std::make_unique<AudioSystem>(true));
  std::array<Prefab, 6> loads = WorldPrefabs::Loads();
  std::array<Prefab, 21> constructions = WorldPrefabs::Constructions();
};

}  // namespace hh::testing
