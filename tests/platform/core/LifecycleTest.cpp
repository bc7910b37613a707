/*
 * Tests the order in which the runtime calls components, and when objects appear, vanish or
 * survive. Probes write each callback to a shared log, and the tests compare the whole log, so an
 * extra or misplaced call fails as surely as a missing one. Objects come from scene builders, from
 * prefabs or from direct calls between frames, and the moment of Awake differs between these. The
 * last tests cover scene changes, hierarchy lookups and transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {
namespace {

// Global so that entries remain readable after the probe that wrote them is destroyed. The fixture
// empties it before each test.
std::vector<std::string> gLog;

class Probe : public Component {
 public:
  std::string label;
  void Awake() override { gLog.push_back(label + ".Awake"); }
  void OnEnable() override { gLog.push_back(label + ".OnEnable"); }
  void Start() override { gLog.push_back(label + ".Start"); }
  void FixedUpdate() override { gLog.push_back(label + ".FixedUpdate"); }
  void Update() override { gLog.push_back(label + ".Update"); }
  void OnDisable() override { gLog.push_back(label + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(label + ".OnDestroy"); }
};

// The label is set only after AddComponent returns. Inside a scene or prefab builder, or on an
// inactive object, Awake comes later and sees it. On an active object made between frames Awake
// has already run with no label, which is why some tests clear the log after their setup.
Probe* AddProbe(GameObject* o, std::string label) {
  auto* p = o->AddComponent<Probe>();
  p->label = std::move(label);
  return p;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  Runtime rt;
};

TEST_F(LifecycleTest, SceneObjectsAreAllCreatedBeforeAnyStarts) {
  rt.RegisterScene("S", [](Runtime& r) {
    // The label is set after AddComponent, so a premature Awake would log ".Awake".
    AddProbe(r.CreateObject("a"), "a");
    AddProbe(r.CreateObject("b"), "b");
  });
  rt.LoadScene("S");
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  gLog.clear();
  // A frame of 0.02 s holds exactly one physics step, so FixedUpdate appears once per probe,
  // between Start and Update.
  rt.Frame(0.02f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                            "b.Update"}));
}

TEST_F(LifecycleTest, InstantiatedDuringPlayIsCreatedAtOnceAndStartsBeforeItsNextCall) {
  // The builder labels the probe before Instantiate wakes it, so the log reads "p.Awake".
  Prefab prefab{"thing", [](GameObject& root) { AddProbe(&root, "p"); }};
  GameObject* made = nullptr;
  class Spawner : public Component {
   public:
    const Prefab* prefab = nullptr;
    GameObject** made = nullptr;
    void Update() override {
      // Spawns only once, since the pointer is shared with the test and stays set in later frames.
      if (!*made) {
        *made = Instantiate(*prefab);
        gLog.push_back("after Instantiate");
      }
    }
  };
  auto* s = rt.CreateObject("spawner")->AddComponent<Spawner>();
  s->prefab = &prefab;
  s->made = &made;
  rt.Frame(0.01f);  // no physics step this frame
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.Awake", "p.OnEnable", "after Instantiate"}));
  gLog.clear();
  // The two frames of 0.01 s add up to one step of 0.02 s. Start must come before that step, not
  // merely before Update.
  rt.Frame(0.01f);  // one physics step now
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndSkipCalls) {
  GameObject* parent = rt.CreateObject("parent");
  parent->SetActive(false);
  // The child is active itself but sits under an inactive parent, and that alone must hold back
  // its Awake.
  GameObject* child = rt.CreateObject("child", &parent->transform());
  AddProbe(child, "c");
  rt.Frame(0.02f);
  EXPECT_TRUE(gLog.empty());
  parent->SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  gLog.clear();
  // Awake has run by now, so switching off gives only OnDisable.
  parent->SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyedObjectReadsEmptyAtOnceAndGoesAtFrameEnd) {
  class Killer : public Component {
   public:
    GameObject* victim = nullptr;
    Ref<GameObject> seen;
    bool emptyRightAfter = false;
    void Update() override {
      if (!victim) return;
      seen = victim;
      Destroy(victim);
      // The Ref must read empty as soon as Destroy is called, although the object's OnDisable and
      // OnDestroy run only at the end of the frame.
      emptyRightAfter = !seen;
      victim = nullptr;
      gLog.push_back("destroyed");
    }
  };
  GameObject* victim = rt.CreateObject("victim");
  GameObject* child = rt.CreateObject("child", &victim->transform());
  AddProbe(child, "c");
  Ref<Probe> childProbe = child->GetComponent<Probe>();
  // Created after the victim, so the child's probe gets its Update before the killer acts.
  auto* k = rt.CreateObject("killer")->AddComponent<Killer>();
  k->victim = victim;
  // Drops the entries from setup, where Awake ran before the label was set.
  gLog.clear();
  rt.Frame(0.01f);
  EXPECT_TRUE(k->emptyRightAfter);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(rt.FindByName("victim"), nullptr);
  // c updated before the killer ran, then went at the end of the frame.
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.Start", "c.Update", "destroyed", "c.OnDisable", "c.OnDestroy"}));
  // Only the killer is left, because the child went with its parent.
  EXPECT_EQ(rt.objects().size(), 1u);
  // Using an empty Ref throws instead of reaching freed memory.
  EXPECT_THROW(childProbe->label.size(), std::logic_error);
}

TEST_F(LifecycleTest, DestroyFromOnDestroyOutsideAFrameJoinsTheSamePass) {
  class Chain : public Component {
   public:
    GameObject* next = nullptr;
    // Each object destroys the next from its own OnDestroy, so the runtime's destroy pass has to
    // accept new victims while it is running.
    void OnDestroy() override {
      gLog.push_back(gameObject().name + " gone");
      if (next) Destroy(next);
      // A component added to a dying object must never wake. If it did, the log below would hold
      // an extra Awake entry.
      gameObject().AddComponent<Probe>()->label = "late";
    }
  };
  GameObject* a = rt.CreateObject("a");
  GameObject* b = rt.CreateObject("b");
  GameObject* c = rt.CreateObject("c");
  a->AddComponent<Chain>()->next = b;
  b->AddComponent<Chain>()->next = c;
  c->AddComponent<Chain>();
  gLog.clear();
  // No frame runs in this test, so all three objects must be gone by the time this call returns.
  Destroy(a);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a gone", "b gone", "c gone"}));
  EXPECT_TRUE(rt.objects().empty());
}

// A second services object destroys itself in its Awake; outside a frame
// (scene builds, objects made between frames) the object must outlive that
// Awake and go right after it.
TEST_F(LifecycleTest, AnObjectThatDestroysItselfInAwakeGoesOnlyAfterTheAwake) {
  class StandAside : public Component {
   public:
    void Awake() override {
      // Destroy must return with the object still usable, since the next line reads its name.
      Destroy(&gameObject());
      gLog.push_back(gameObject().name + " still here after its Destroy");
    }
    void OnDestroy() override { gLog.push_back(gameObject().name + " gone"); }
  };
  // Covers an Awake run by the scene build, while the object "made" below covers one run straight
  // from AddComponent.
  rt.RegisterScene("S", [](Runtime& r) { r.CreateObject("built")->AddComponent<StandAside>(); });
  rt.LoadScene("S");
  rt.CreateObject("made")->AddComponent<StandAside>();
  EXPECT_EQ(gLog, (std::vector<std::string>{"built still here after its Destroy", "built gone",
                                            "made still here after its Destroy", "made gone"}));
  EXPECT_TRUE(rt.objects().empty());
}

TEST_F(LifecycleTest, SceneChangeKeepsTheSurvivorAndDestroysTheRest) {
  // Held as Refs so that the checks after the scene change can tell a destroyed object from a
  // living one without touching a stale pointer.
  Ref<GameObject> survivorChild, other;
  rt.RegisterScene("A", [&](Runtime& r) {
    GameObject* s = r.CreateObject("services");
    s->tag = "GlobalFunctions";
    survivorChild = r.CreateObject("inner", &s->transform());
    // Only the parent is marked to be kept, and its child has to survive with it.
    r.KeepAcrossScenes(*s);
    other = r.CreateObject("menu");
  });
  rt.RegisterScene("B", [](Runtime& r) { r.CreateObject("level"); });
  rt.LoadScene("A");
  rt.Frame(0.02f);
  rt.LoadScene("B");
  rt.Frame(0.02f);
  EXPECT_EQ(rt.activeScene(), "B");
  EXPECT_FALSE(other);
  EXPECT_TRUE(survivorChild);
  ASSERT_NE(rt.FindWithTag("GlobalFunctions"), nullptr);
  EXPECT_EQ(rt.FindWithTag("GlobalFunctions")->name, "services");
  EXPECT_NE(rt.FindByName("level"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenSwitches) {
  rt.RegisterScene("A", [](Runtime&) {});
  rt.RegisterScene("B", [](Runtime&) {});
  rt.LoadScene("A");
  auto op = rt.LoadSceneAsync("B");
  std::vector<float> progress;
  // The limit of ten frames makes a load that never finishes fail the assertion below instead of
  // hanging the test.
  for (int i = 0; i < 10 && !op->isDone; ++i) {
    rt.Frame(0.016f);
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(rt.activeScene(), "B");
  EXPECT_GE(progress.size(), 3u);
  // Equal neighbours are allowed, so progress may stand still but must never go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(LifecycleTest, HierarchyLookupsAreDepthFirstAndIncludeInactive) {
  GameObject* root = rt.CreateObject("panel");
  AddProbe(root, "0");
  GameObject* a = rt.CreateObject("a", &root->transform());
  GameObject* a1 = rt.CreateObject("a1", &a->transform());
  GameObject* b = rt.CreateObject("b", &root->transform());
  AddProbe(a1, "1");
  AddProbe(b, "2");
  // Also makes a1 inactive through its parent, so probe "1" drops out when inactive objects are
  // excluded.
  a->SetActive(false);
  std::vector<std::string> order;
  for (Probe* p : root->GetComponentsInChildren<Probe>()) order.push_back(p->label);
  // The subtree of a comes before its sibling b, and the root's own component comes first.
  EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2"}));
  order.clear();
  for (Probe* p : root->GetComponentsInChildren<Probe>(false)) order.push_back(p->label);
  EXPECT_EQ(order, (std::vector<std::string>{"0", "2"}));
  // The path starts below the transform that is searched, so "panel" is not part of it.
  EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
  GameObject* p = rt.CreateObject("p");
  p->transform().SetPosition({10, 0});
  p->transform().SetAngle(90);
  p->transform().SetLocalScale({2, 2});
  GameObject* c = rt.CreateObject("c", &p->transform());
  c->transform().SetLocalPosition({1, 0});
  // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
  // 0) to (10, 2).
  EXPECT_NEAR(c->transform().position().x, 10.0f, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 2.0f, 1e-4);
  c->transform().SetParent(nullptr);  // keeps its world pose
  EXPECT_NEAR(c->transform().position().y, 2.0f, 1e-4);
  EXPECT_NEAR(c->transform().angle(), 90.0f, 1e-4);
  // The child had a local scale of 1 under a parent of scale 2. To look the same without the
  // parent, it has to take on the 2 itself.
  EXPECT_NEAR(c->transform().localScale().x, 2.0f, 1e-4);
}

}  // namespace
}  // namespace hh
