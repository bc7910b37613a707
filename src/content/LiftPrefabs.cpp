#include "LiftPrefabs.hpp"

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/LiftLoadTrigger.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

using Kit = WorldPrefabKit;
constexpr const char* kUp = LiftLoadTrigger::kUpParameter;

// Every lift moves at this pace, so that a rise is over well inside the
// two-second lock that follows it.
constexpr float kLiftSpeed = 2.0f;  // units a second
// A pulley turns this far for each unit its cable runs.
constexpr float kPulleyDegreesPerUnit = -160.0f;
constexpr float kPulleyRadius = 0.3f;
// The control lamp: red while the way is shut, green while the lift is up.
constexpr Color kLampShut = Color::Hex(0xe5484d);
constexpr Color kLampOpen = Color::Hex(0x4cd964);
constexpr const char* kMotorSound = "lift_motor";

// The place where a load counts, over a platform's top: as wide as the
// platform less its end caps, and tall enough that a load set down (or still
// on the hook) is inside it.
constexpr float kLoadSpotHeight = 0.6f;
constexpr float kPlatformCaps = 0.4f;

// An animator with only the "liftUp" bool: the load spot's own, which the
// lift trigger sets with the others.
Animator& AddUpRecord(GameObject& o) {
  auto* animator = o.AddComponent<Animator>();
  animator->AddBool(kUp);
  return *animator;
}

// The load spot on a platform whose top is at the spot object's origin.
BoxCollider2D* AddLoadSpot(GameObject& spot, float platformWidth) {
  return Kit::AddBox(spot, {platformWidth - kPlatformCaps, kLoadSpotHeight}, {0.0f, kLoadSpotHeight / 2.0f}, true);
}

// --- the lift gate (constructions[3]) --------------------------------------------
// A striped beam across the way, hung on cables from two masts. It lies low,
// just above the road or the water, and the lose area in front of it stops the
// vehicle; a load set down on the beam hoists it (load and all) high enough
// for a truck or a ship to pass beneath. The origin is the beam's top, down;
// place it so the beam's foot is at or below the vehicle's deck. On water
// levels it works the same way for the ships.
constexpr Vec2 kGateSize{3.0f, 0.44f};
constexpr Vec2 kGateRise{0.0f, 3.2f};
constexpr float kMastX = 1.85f;
constexpr float kMastFoot = -4.0f;  // into the ground or the water, which hide it
constexpr float kMastTop = 4.0f;
constexpr float kCableX = 1.55f;
constexpr float kCableTop = kMastTop - kPulleyRadius;
constexpr Vec2 kGateControlAt{kMastX + 0.45f, -1.6f};
constexpr Vec2 kControlLampAt{0.0f, 0.5f};
// From the water floor (or the road) up past the top of the tallest vehicle,
// just in front of the beam.
constexpr Vec2 kGateLoseArea{1.5f, 3.6f};
constexpr Vec2 kGateLoseAreaAt{-(kGateSize.x / 2.0f + kGateLoseArea.x / 2.0f), -1.2f};

}  // namespace

Prefab LiftPrefabs::LiftGate(const WorldArt& art) {
  Sprite beam = Kit::SpriteOf(art, "lift.gate");
  Sprite mast = Kit::SpriteOf(art, "lift.tower");
  Sprite pulley = Kit::SpriteOf(art, "lift.pulley");
  Sprite cable = Kit::SpriteOf(art, "lift.cable");
  Sprite control = Kit::SpriteOf(art, "lift.control");
  Sprite lamp = Kit::SpriteOf(art, "lift.lamp");
  return Prefab{"LiftGate", [=](GameObject& root) {
                  for (float side : {-1.0f, 1.0f})
                    Kit::AddPicture(Kit::Child(root, side < 0 ? "LeftMast" : "RightMast", {side * kMastX, kMastFoot}),
                                    mast, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
                  // The cables run from the pulleys down to the beam, however high it is.
                  Transform* cables[2];
                  for (int i = 0; i < 2; ++i) {
                    GameObject& c = Kit::Child(root, i == 0 ? "LeftCable" : "RightCable",
                                               {(i == 0 ? -1.0f : 1.0f) * kCableX, kCableTop});
                    Kit::AddPicture(c, cable);
                    c.transform().SetLocalScale({1.0f, kCableTop});
                    cables[i] = &c.transform();
                  }

                  GameObject& gate = Kit::Child(root, "Gate", {});
                  Kit::AddPicture(gate, beam);
                  Kit::AddMovingBody(gate);
                  Kit::AddBox(gate, kGateSize, {0.0f, -kGateSize.y / 2.0f}, false);
                  Animator& gateMotion = Kit::AddTravel(gate, {}, kGateRise, kLiftSpeed, {kUp}, [cables](Vec2 at) {
                    for (Transform* c : cables) c->SetLocalScale({1.0f, kCableTop - at.y});
                  });
                  GameObject& spot = Kit::Child(gate, "LoadSpot", {});
                  AddLoadSpot(spot, kGateSize.x);
                  AddUpRecord(spot);

                  const float turn = kPulleyDegreesPerUnit * kGateRise.y;
                  GameObject& left = Kit::Child(root, "LeftPulley", {-kMastX, kMastTop});
                  Kit::AddPicture(left, pulley);
                  Animator& leftTurn = Kit::AddTurn(left, -turn, kLiftSpeed / kGateRise.y, {kUp});
                  GameObject& right = Kit::Child(root, "RightPulley", {kMastX, kMastTop});
                  Kit::AddPicture(right, pulley);
                  Animator& rightTurn = Kit::AddTurn(right, turn, kLiftSpeed / kGateRise.y, {kUp});

                  GameObject& box = Kit::Child(root, "Control", kGateControlAt);
                  Kit::AddPicture(box, control);
                  Kit::AddSound(box, kMotorSound);
                  SpriteRenderer& light = Kit::AddPicture(Kit::Child(box, "Lamp", kControlLampAt), lamp);
                  light.sortingOrder = 1;
                  Animator& base = Kit::AddLamp(box, light, kUp, kLampShut, kLampOpen);

                  GameObject& area = Kit::Child(root, "LoseArea", kGateLoseAreaAt);
                  BoxCollider2D* lose = Kit::AddBox(area, kGateLoseArea, {}, true);
                  area.AddComponent<LoseTrigger>();

                  auto* lift = spot.AddComponent<LiftLoadTrigger>();
                  lift->liftUp = &gateMotion;
                  lift->liftLeft = &leftTurn;
                  lift->liftRight = &rightTurn;
                  lift->liftBase = &base;
                  lift->loseTrigger = lose;
                }};
}

}  // namespace hh
