#pragma once
#include <array>

#include "platform/core/Color.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// The level vehicles by template index: three trucks, the jeep, the ship, the
// train. Each template places itself where the levels expect it: trucks, the
// jeep and the train with their front at x = -5 and their wheels on the road
// at y = -3.8, the ship centred at x = 13 with its keel on the water floor.
struct VehiclePrefabs {
  static constexpr int kTruck0 = 0;
  static constexpr int kTruck1 = 1;
  static constexpr int kTruck2 = 2;
  static constexpr int kJeep = 3;
  static constexpr int kShip = 4;
  static constexpr int kTrain = 5;

  static constexpr float kFrontX = -5.0f;
  static constexpr float kRoadY = -3.8f;
  static constexpr float kWaterFloorY = -3.0f;
  static constexpr float kShipCentreX = 13.0f;
  static constexpr const char* kVehicleTag = "Vehicle";
  // The ship's bridge stands on its stern, about the ship's centre as the art
  // draws it; everything ahead of it to the bow is clear deck.
  static constexpr Vec2 kShipBridgeMin{-5.2f, -0.13f};
  static constexpr Vec2 kShipBridgeMax{-4.0f, 0.92f};
  // Enough coal for the train to reach the coal the levels leave near the start.
  static constexpr int kTrainStartingFuel = 20;
  // The speed-up button's face in the level screen, for the train to restore.
  static constexpr Color kButtonBaseColor = Color::Hex(0xf2a33a);

  static std::array<Prefab, 6> Vehicles();
  // An attacking jeep of a jeep trigger construction, as a child of `parent`
  // with its wheels standing on `floorY` (local) around x: tagged "Obstacle",
  // motors off until its jeep trigger sets it off.
  static GameObject& AttackingJeep(GameObject& parent, float x, float floorY);
};

}  // namespace hh
