#pragma once
#include <cmath>
#include <memory>
#include <string_view>

#include "../session/SessionFixture.hpp"
#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh::testing {

// The game scene with physics, in level 0, flown by the chosen helicopter:
// the real driver, model, buttons and level templates. The helicopter is put
// where a test needs it, high over the road, before the truck gets anywhere.
class PlayedLevel : public SessionFixture {
 protected:
  explicit PlayedLevel(int width = 1280, int height = 720) : SessionFixture(width, height) {
    rt.AddModule(std::make_unique<PhysicsWorld>());
  }

  void Play(int helicopterIndex, int level = 0) {
    record().currentHelicopter = helicopterIndex;
    record().showTips.fill(true);  // no tip over the level
    record().tutorial = true;      // nor the first level's tutorial question
    if (helicopter) {
      StartLevel(level);
      Frame();
      return;
    }
    Begin(level);
    Frame();
  }

  Rigidbody2D& Heli() { return *helicopter->helicopterRb; }
  float Tilt() { return std::remainder(helicopter->currentHelicopter->transform().angle(), 360.0f); }
  void Stick(Vec2 v) { helicopter->helicopterJoystick->inputVector = v; }

  // At rest in the air, level, wherever it was.
  void PutHelicopter(Vec2 at) {
    Rigidbody2D& heli = Heli();
    heli.transform().SetPosition(at);
    heli.transform().SetAngle(0.0f);
    heli.SetVelocity({});
    heli.SetAngularVelocity(0.0f);
  }
  Vec2 HookArea() {
    const Transform& hook = helicopter->handlerTrigger->transform();
    return hook.TransformPoint(helicopter->handlerTrigger->GetComponent<BoxCollider2D>()->offset());
  }

  GameObject* PlaceConstruction(int index, Vec2 at) {
    return rt.Instantiate(items->constructions[static_cast<size_t>(index)], at, 0.0f, &items->currentItems->transform());
  }
  GameObject* PlaceLoad(int index, Vec2 at) {
    return rt.Instantiate(items->loads[static_cast<size_t>(index)], at, 0.0f, &items->currentItems->transform());
  }

  // A finger held down on a control, and lifted again.
  void PressDown(std::string_view name) {
    input->InjectPointerDown(1, Pixels(Centre(name)));
    Frame();
  }
  void LiftFinger() {
    input->InjectPointerUp(1);
    Frame();
  }
};

}  // namespace hh::testing
