/*
 * Gives physics tests a small world, helpers that build objects in it and a log of trigger
 * reports. Each test gets its own Runtime with one PhysicsWorld, and time passes only through
 * Steps. Listen puts a TriggerLog on an object and ties it to the fixture's log; Events and Count
 * then read that log without the step numbers, so tests can compare what happened without fixing
 * when.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh::testing {

// Writes every trigger report it hears as "<step> <own object> <kind> <other object>".
class TriggerLog : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

 private:
  void Write(const char* kind, Collider2D& other) {
    uint64_t step = PhysicsWorld::Find()->stepCount();
    // log is used without a check, so it must be set before the first report arrives. Listen does
    // this right after adding the component.
    log->push_back(std::to_string(step) + " " + gameObject().name + " " + kind + " " + other.gameObject().name);
  }
};

// A runtime with only physics in it, stepped one fixed step per frame.
class PhysicsScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  Runtime rt;
  // The Runtime owns the module and world only borrows it. rt must be declared first, because this
  // initialiser uses it.
  PhysicsWorld* world = rt.AddModule(std::make_unique<PhysicsWorld>());
  std::vector<std::string> log;

  void Steps(int n) {
    // Each frame lasts exactly one step, so n steps are n * 0.02 s: 50 steps make one second.
    for (int i = 0; i < n; ++i) rt.Frame(kStep);
  }

  // A static slab whose top is at y = top.
  GameObject* Ground(float top = 0.0f, float width = 200.0f) {
    GameObject* g = rt.CreateObject("ground");
    // The slab is 1 thick, so its centre lies half a unit below the wanted top.
    g->transform().SetPosition({0.0f, top - 0.5f});
    g->AddComponent<BoxCollider2D>()->SetSize({width, 1.0f});
    return g;
  }

  GameObject* Box(const std::string& name, Vec2 at, Vec2 size, float mass = 1.0f, Transform* parent = nullptr) {
    GameObject* o = rt.CreateObject(name, parent);
    // The position is in world space even when a parent is given, as for a wheel placed under a
    // car.
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetMass(mass);
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
  }

  GameObject* Ball(const std::string& name, Vec2 at, float radius, float mass = 1.0f, Transform* parent = nullptr) {
    GameObject* o = rt.CreateObject(name, parent);
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetMass(mass);
    o->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return o;
  }

  // A static trigger box with no body of its own.
  GameObject* Zone(const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = rt.CreateObject(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return o;
  }

  TriggerLog* Listen(GameObject* o) {
    auto* l = o->AddComponent<TriggerLog>();
    l->log = &log;
    return l;
  }

  // The log without the step numbers.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    // The step number holds no space, so the first space ends it: "12 hook enter load" becomes
    // "hook enter load".
    for (const std::string& line : log) out.push_back(line.substr(line.find(' ') + 1));
    return out;
  }
  size_t Count(const std::string& event) const {
    size_t n = 0;
    // The whole text must match, and each match adds 1.
    for (const std::string& e : Events()) n += e == event;
    return n;
  }
};

}  // namespace hh::testing
