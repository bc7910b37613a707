#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

// The coal gauge on the locomotive: a background picture and a fill picture
// centred on it, which the game scales up from its bottom edge as coal comes in.
struct VehicleGauge {
  std::string background;  // relative to data/art
  std::string fill;
  Vec2 position;  // centre, world units about the body's centre
  Vec2 size;      // of the background
  Vec2 fillSize;  // of the fill when full
};

// How one vehicle is drawn and where its parts go. Points are world units
// about the body's centre, y up; the centre sits at `pivot` (fraction of the
// picture from its bottom left). Vehicles face right.
struct VehicleLook {
  std::string name;
  std::string kind;  // "truck", "jeep", "attackJeep", "ship", "locomotive", "wagon"
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  std::string body;
  std::string wheel;  // empty for the ship
  float wheelRadius = 0.0f;
  std::vector<Vec2> wheels;
  std::string wreck;  // drawn with its wheels; empty where there is none
  std::vector<Vec2> collider;  // convex
  bool hasGauge = false;
  VehicleGauge gauge;
  float waterline = 0.0f;  // the ship's, about its centre
  float deck = 0.0f;       // the ship's, where loads stand
};

// The level vehicles' pictures and shapes, read from data/vehicles/vehicles.json.
class VehicleArt {
 public:
  static constexpr size_t kMaxColliderPoints = 8;

  // Throws std::runtime_error naming the file and the fault.
  static VehicleArt Load(const std::filesystem::path& file);
  // From the data folder (Resources::DataRoot()).
  static VehicleArt LoadDefault();

  const std::vector<VehicleLook>& vehicles() const { return vehicles_; }
  // The vehicle of that name, or null.
  const VehicleLook* Find(const std::string& name) const;

 private:
  std::vector<VehicleLook> vehicles_;
};

}  // namespace hh
