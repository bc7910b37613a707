#include "LiftPrefabs.hpp"

#include <functional>

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ChestTrigger.hpp"
#include "world/Lift2xLoadTrigger.hpp"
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
constexpr float kMastClear = 0.35f;  // from the beam's end to the mast
constexpr float kMastFoot = -4.0f;   // into the ground or the water, which hide it
constexpr float kMastTop = 4.0f;
constexpr float kCableInset = -0.05f;  // the cables hang just outside the beam's ends
constexpr float kControlBesideMast = 0.45f;
constexpr float kControlBelowBeam = -1.6f;
constexpr Vec2 kControlLampAt{0.0f, 0.5f};
// From the water floor (or the road) up past the top of the tallest vehicle,
// just in front of the beam.
constexpr Vec2 kGateLoseArea{1.5f, 3.6f};
constexpr Vec2 kGateLoseAreaAt{-(kGateSize.x / 2.0f + kGateLoseArea.x / 2.0f), -1.2f};

// --- the two-spot gate (constructions[4]) ----------------------------------------
// A long beam with two load spots, low over the road: one load lifts it a
// level, still too low for a truck; a load on each spot lifts it two levels,
// clear of every vehicle. It guards no lose area: a truck that arrives early
// waits at the beam. The origin is the road under the beam's middle; the levels
// place it usually with a drawbridge further on.
constexpr float kTwoSpotRestAbove = 1.45f;  // the beam's top, down, above the road
constexpr Vec2 kTwoSpotStep{0.0f, 1.3f};
constexpr float kSpotX = 1.5f;
constexpr float kSpotWidth = 2.4f;
constexpr const char* kLevelOne = Lift2xLoadTrigger::kLevelOne;
constexpr const char* kLevelTwo = Lift2xLoadTrigger::kLevelTwo;

// --- the chest gate (constructions[12]) ------------------------------------------
// A lift gate over the ships' water whose load waits beside it: a chest on a
// shelf high on the right mast. Carried onto the beam it hoists the gate like
// any load, but it must never touch dry land (the level is lost) and sinks out
// of reach if it is dropped in the water; a barrel from the ships does the job
// as well. The origin is the shelf's level, 5 above the beam's top.
constexpr Vec2 kChestGateRest{0.0f, -5.0f};
constexpr Vec2 kChestShelf{1.5f, 0.2f};
constexpr Vec2 kChestShelfAt{2.55f, -1.3f};
constexpr float kChestMass = 2.0f;
constexpr float kChestFriction = 0.9f;
constexpr float kChestInset = 0.1f;  // the lid's curve and the corners stand a little proud
constexpr float kChestFeel = 0.12f;  // its trigger reaches past the solid shape

// --- the pit lifts (constructions[0] and [15]) ---------------------------------------
// A deck at the bottom of a pit in the road, on a ram; a weigh pan hangs high
// over the pit from a gantry, clear of the traffic. A load set into the pan
// brings the deck up flush with the road, and the vehicle drives over it; the
// lose area at the bottom of the pit is on while the deck is down. The level
// cuts the pit: kPitWidth wide (the deck spans it) and kPitDepth deep, its
// middle at the road's height. The spiked form has a row of spikes in the pit
// that comes up under the deck with its first movement and stays dangerous.
// Positions below are from the middle of the pit at road height.
constexpr float kPitWidth = 3.2f;
constexpr float kPitDepth = 2.6f;
constexpr Vec2 kDeckSize{3.0f, 0.44f};
static_assert(kDeckSize.x < kPitWidth, "the deck rises clear of the pit's walls");
constexpr Vec2 kDeckDown{0.0f, -kPitDepth + kDeckSize.y};
constexpr Vec2 kDeckRise{0.0f, kPitDepth - kDeckSize.y};
constexpr float kGantryX = 2.2f;
constexpr float kGantryFoot = -2.0f;
constexpr float kCrossbarY = 6.0f;
constexpr Vec2 kPanAt{0.0f, 5.0f};     // the floor of the weigh pan
constexpr Vec2 kPanSink{0.0f, -0.3f};  // how far the pan gives under a load
constexpr float kPanSinkSpeed = 0.6f;
constexpr Vec2 kPanFloor{1.7f, 0.1f};
constexpr Vec2 kPanLip{0.12f, 0.4f};
constexpr float kPanLipX = 0.92f;
constexpr float kPanRodX = 0.88f;
constexpr Vec2 kPitControlAt{-kGantryX, 0.4f};
constexpr Vec2 kPitLoseArea{3.0f, 1.2f};
constexpr Vec2 kPitLoseAreaAt{0.0f, -1.9f};
constexpr Vec2 kPitFloorAt{0.0f, -kPitDepth};
// The spikes hide below the pit floor until the deck first moves.
constexpr Vec2 kSpikesDown{0.0f, -kPitDepth - 0.9f};
constexpr Vec2 kSpikesRise{0.0f, 0.9f};
constexpr float kSpikesSpeed = 1.5f;
constexpr Vec2 kSpikeArea{2.9f, 0.7f};
constexpr Vec2 kSpikeAreaAt{0.0f, -kPitDepth + 0.45f};

// The pan's solid floor and lips, and the load spot inside it.
void AddPan(GameObject& pan, const Sprite& picture) {
  Kit::AddPicture(pan, picture);
  Kit::AddMovingBody(pan);
  Kit::AddBox(pan, kPanFloor, {0.0f, -kPanFloor.y / 2.0f}, false);
  for (float side : {-1.0f, 1.0f}) Kit::AddBox(pan, kPanLip, {side * kPanLipX, kPanLip.y / 2.0f}, false);
  Kit::AddBox(pan, {2.0f * kPanLipX - kPanLip.x, kLoadSpotHeight}, {0.0f, kLoadSpotHeight / 2.0f}, true);
}

Prefab MakePitLift(const WorldArt& art, const char* name, Vec2 pitMiddle, bool spiked) {
  Sprite deck = Kit::SpriteOf(art, "lift.platform");
  Sprite piston = Kit::SpriteOf(art, "lift.piston");
  Sprite floor = Kit::SpriteOf(art, "lift.pitFloor");
  Sprite post = Kit::SpriteOf(art, "lift.tower");
  Sprite crossbar = Kit::SpriteOf(art, "lift.crossbar");
  Sprite pan = Kit::SpriteOf(art, "lift.pan");
  Sprite rod = Kit::SpriteOf(art, "lift.cable");
  Sprite pulley = Kit::SpriteOf(art, "lift.pulley");
  Sprite control = Kit::SpriteOf(art, "lift.control");
  Sprite lamp = Kit::SpriteOf(art, "lift.lamp");
  Sprite spikes = Kit::SpriteOf(art, "lift.spikes");
  return Prefab{
      name, [=](GameObject& root) {
        auto at = [pitMiddle](Vec2 p) { return pitMiddle + p; };
        // In this order: the post, then the pit floor, which a jeep level's tint reaches.
        Kit::AddPicture(Kit::Child(root, "LeftPost", at({-kGantryX, kGantryFoot})), post, Kit::kBehindGroundLayer,
                        Kit::kBehindGroundOrder);
        Kit::AddPicture(Kit::Child(root, "PitFloor", at(kPitFloorAt)), floor);
        Kit::AddPicture(Kit::Child(root, "RightPost", at({kGantryX, kGantryFoot})), post, Kit::kBehindGroundLayer,
                        Kit::kBehindGroundOrder);
        Kit::AddPicture(Kit::Child(root, "Crossbar", at({0.0f, kCrossbarY})), crossbar, Kit::kBehindGroundLayer,
                        Kit::kBehindGroundOrder + 1);

        GameObject& deckObject = Kit::Child(root, "Deck", {});
        Kit::AddPicture(deckObject, deck);
        Kit::AddMovingBody(deckObject);
        Kit::AddBox(deckObject, kDeckSize, {0.0f, -kDeckSize.y / 2.0f}, false);
        Animator& deckMotion = Kit::AddTravel(deckObject, at(kDeckDown), kDeckRise, kLiftSpeed, {kUp});
        Kit::AddPicture(Kit::Child(deckObject, "Ram", {0.0f, -kDeckSize.y}), piston, Kit::kBehindGroundLayer,
                        Kit::kBehindGroundOrder);

        GameObject& panObject = Kit::Child(root, "Pan", {});
        AddPan(panObject, pan);
        Animator& own = Kit::AddTravel(panObject, at(kPanAt), kPanSink, kPanSinkSpeed, {kUp});
        // The pan's hangers reach behind it down to where it sinks to.
        for (float side : {-1.0f, 1.0f}) {
          GameObject& r = Kit::Child(root, "Hanger", at({side * kPanRodX, kCrossbarY}));
          Kit::AddPicture(r, rod, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
          r.transform().SetLocalScale({1.0f, kCrossbarY - kPanAt.y - kPanSink.y});
        }

        const float turn = kPulleyDegreesPerUnit * kDeckRise.y;
        Animator* turns[2];
        for (int i = 0; i < 2; ++i) {
          const float side = i == 0 ? -1.0f : 1.0f;
          GameObject& p = Kit::Child(root, i == 0 ? "LeftPulley" : "RightPulley", at({side * kGantryX, kCrossbarY}));
          Kit::AddPicture(p, pulley, Kit::kWorldLayer, 1);
          turns[i] = &Kit::AddTurn(p, side * turn, kLiftSpeed / kDeckRise.y, {kUp});
        }

        GameObject& box = Kit::Child(root, "Control", at(kPitControlAt));
        Kit::AddPicture(box, control);
        Kit::AddSound(box, kMotorSound);
        SpriteRenderer& light = Kit::AddPicture(Kit::Child(box, "Lamp", kControlLampAt), lamp, Kit::kWorldLayer, 1);
        Animator& base = Kit::AddLamp(box, light, kUp, kLampShut, kLampOpen);

        GameObject& area = Kit::Child(root, "LoseArea", at(kPitLoseAreaAt));
        BoxCollider2D* lose = Kit::AddBox(area, kPitLoseArea, {}, true);
        area.AddComponent<LoseTrigger>();

        auto* lift = panObject.AddComponent<LiftLoadTrigger>();
        lift->liftUp = &deckMotion;
        lift->liftLeft = turns[0];
        lift->liftRight = turns[1];
        lift->liftBase = &base;
        lift->loseTrigger = lose;
        if (!spiked) return;

        lift->type = LiftLoadTrigger::kWithSpikes;
        GameObject& row = Kit::Child(root, "Spikes", {});
        Kit::AddPicture(row, spikes, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
        lift->spikes = &Kit::AddTravel(row, at(kSpikesDown), kSpikesRise, kSpikesSpeed, {kUp});
        GameObject& spikeArea = Kit::Child(root, "SpikeArea", at(kSpikeAreaAt));
        BoxCollider2D* sharp = Kit::AddBox(spikeArea, kSpikeArea, {}, true);
        sharp->SetEnabled(false);
        spikeArea.AddComponent<LoseTrigger>()->type = LoseTrigger::kExplodes;
        lift->loseTrigger2 = sharp;
      }};
}

// The parts of a gate that its load spots drive.
struct GateParts {
  GameObject* beam;
  Animator* motion;
  Animator* leftTurn;
  Animator* rightTurn;
  Animator* base;
};
using GateSpots = std::function<void(GameObject& root, const GateParts& parts)>;

// A beam hung on cables between two masts, that rises by levels. The single
// gate has one level ("liftUp"), the two-spot gate two ("liftUp1", "liftUp2").
Prefab MakeGate(const WorldArt& art, const char* name, const Sprite& beam, Vec2 rest, GateSpots addSpots) {
  Sprite mast = Kit::SpriteOf(art, "lift.tower");
  Sprite pulley = Kit::SpriteOf(art, "lift.pulley");
  Sprite cable = Kit::SpriteOf(art, "lift.cable");
  Sprite control = Kit::SpriteOf(art, "lift.control");
  Sprite lamp = Kit::SpriteOf(art, "lift.lamp");
  const bool twoLevels = beam.size.x > kGateSize.x;
  const float half = beam.size.x / 2.0f;
  const float mastX = half + kMastClear;
  const float cableX = half - kCableInset;
  const Vec2 step = twoLevels ? kTwoSpotStep : kGateRise;
  return Prefab{
      name, [=](GameObject& root) {
        const float mastTop = rest.y + kMastTop;
        const float cableTop = mastTop - kPulleyRadius;
        for (float side : {-1.0f, 1.0f})
          Kit::AddPicture(Kit::Child(root, side < 0 ? "LeftMast" : "RightMast", {side * mastX, rest.y + kMastFoot}),
                          mast, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
        // The cables run from the pulleys down to the beam, however high it is.
        Transform* cables[2];
        for (int i = 0; i < 2; ++i) {
          GameObject& c =
              Kit::Child(root, i == 0 ? "LeftCable" : "RightCable", {(i == 0 ? -1.0f : 1.0f) * cableX, cableTop});
          Kit::AddPicture(c, cable);
          c.transform().SetLocalScale({1.0f, cableTop - rest.y});
          cables[i] = &c.transform();
        }

        GameObject& gate = Kit::Child(root, "Gate", {});
        Kit::AddPicture(gate, beam);
        Kit::AddMovingBody(gate);
        Kit::AddBox(gate, beam.size, {0.0f, -beam.size.y / 2.0f}, false);
        auto follow = [cables, cableTop](Vec2 at) {
          for (Transform* c : cables) c->SetLocalScale({1.0f, cableTop - at.y});
        };
        Animator& motion = twoLevels ? Kit::AddTravel(gate, rest, step, kLiftSpeed, {kLevelOne, kLevelTwo}, follow)
                                     : Kit::AddTravel(gate, rest, step, kLiftSpeed, {kUp}, follow);

        const float turn = kPulleyDegreesPerUnit * step.y;
        const float levelsPerSecond = kLiftSpeed / step.y;
        Animator* turns[2];
        for (int i = 0; i < 2; ++i) {
          const float side = i == 0 ? -1.0f : 1.0f;
          GameObject& p = Kit::Child(root, i == 0 ? "LeftPulley" : "RightPulley", {side * mastX, mastTop});
          Kit::AddPicture(p, pulley);
          turns[i] = twoLevels ? &Kit::AddTurn(p, -side * turn, levelsPerSecond, {kLevelOne, kLevelTwo})
                               : &Kit::AddTurn(p, -side * turn, levelsPerSecond, {kUp});
        }

        GameObject& box = Kit::Child(root, "Control", {mastX + kControlBesideMast, rest.y + kControlBelowBeam});
        Kit::AddPicture(box, control);
        Kit::AddSound(box, kMotorSound);
        SpriteRenderer& light = Kit::AddPicture(Kit::Child(box, "Lamp", kControlLampAt), lamp, Kit::kWorldLayer, 1);
        Animator& base = Kit::AddLamp(box, light, kUp, kLampShut, kLampOpen);

        addSpots(root, GateParts{&gate, &motion, turns[0], turns[1], &base});
      }};
}

// The single gate's load spot on its beam, and the lose area in front of it.
void AddGateSpot(GameObject& root, const GateParts& parts, Vec2 rest) {
  GameObject& spot = Kit::Child(*parts.beam, "LoadSpot", {});
  AddLoadSpot(spot, kGateSize.x);
  AddUpRecord(spot);
  GameObject& area = Kit::Child(root, "LoseArea", rest + kGateLoseAreaAt);
  BoxCollider2D* lose = Kit::AddBox(area, kGateLoseArea, {}, true);
  area.AddComponent<LoseTrigger>();
  auto* lift = spot.AddComponent<LiftLoadTrigger>();
  lift->liftUp = parts.motion;
  lift->liftLeft = parts.leftTurn;
  lift->liftRight = parts.rightTurn;
  lift->liftBase = parts.base;
  lift->loseTrigger = lose;
}

}  // namespace

Prefab LiftPrefabs::PitLift(const WorldArt& art) {
  // Placed by the weigh pan (y 1.3 .. 4.31); the road is 5 below it.
  return MakePitLift(art, "PitLift", {-kPanAt.x, -kPanAt.y}, false);
}

Prefab LiftPrefabs::SpikedPitLift(const WorldArt& art) {
  // Placed by the middle of the pit at road height (y -4.1 .. -2.07).
  return MakePitLift(art, "SpikedPitLift", {}, true);
}

Prefab LiftPrefabs::LiftGate(const WorldArt& art) {
  Sprite beam = Kit::SpriteOf(art, "lift.gate");
  return MakeGate(art, "LiftGate", beam, {},
                  [](GameObject& root, const GateParts& parts) { AddGateSpot(root, parts, {}); });
}

Prefab LiftPrefabs::ChestGate(const WorldArt& art) {
  Sprite beam = Kit::SpriteOf(art, "lift.gate");
  Sprite shelf = Kit::SpriteOf(art, "lift.crossbar");
  shelf.size = kChestShelf;
  Sprite chest = Kit::SpriteOf(art, "load.chest");
  return MakeGate(art, "ChestGate", beam, kChestGateRest, [shelf, chest](GameObject& root, const GateParts& parts) {
    AddGateSpot(root, parts, kChestGateRest);
    GameObject& board = Kit::Child(root, "Shelf", kChestShelfAt);
    Kit::AddPicture(board, shelf);
    Kit::AddBox(board, kChestShelf, {}, false);

    GameObject& box = Kit::Child(root, "Chest", kChestShelfAt + Vec2{0.0f, kChestShelf.y / 2.0f + chest.size.y / 2.0f});
    box.tag = LiftLoadTrigger::kLoadTag;
    Kit::AddPicture(box, chest);
    box.AddComponent<Rigidbody2D>()->SetMass(kChestMass);
    // The solid shape first: the chest lets go of it in water and takes it back on the ground.
    Kit::AddBox(box, chest.size - Vec2{kChestInset, kChestInset}, {}, false)->SetFriction(kChestFriction);
    Kit::AddBox(box, chest.size + Vec2{kChestFeel, kChestFeel}, {}, true);
    box.AddComponent<ChestTrigger>();
  });
}

Prefab LiftPrefabs::TwoSpotGate(const WorldArt& art) {
  Sprite beam = Kit::SpriteOf(art, "lift2.platform");
  return MakeGate(art, "TwoSpotGate", beam, {0.0f, kTwoSpotRestAbove}, [](GameObject&, const GateParts& parts) {
    for (float side : {-1.0f, 1.0f}) {
      GameObject& spot = Kit::Child(*parts.beam, side < 0 ? "LeftSpot" : "RightSpot", {side * kSpotX, 0.0f});
      AddLoadSpot(spot, kSpotWidth);
      AddUpRecord(spot);
      auto* lift = spot.AddComponent<Lift2xLoadTrigger>();
      lift->liftUp = parts.motion;
      lift->liftLeft = parts.leftTurn;
      lift->liftRight = parts.rightTurn;
      lift->liftBase = parts.base;
    }
  });
}

}  // namespace hh
