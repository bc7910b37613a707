/*
 * Reads the vehicle descriptions from JSON into VehicleLook records and refuses the whole file at
 * the first bad entry. Load passes each entry to ReadVehicle, which checks the wheels, the
 * collider and the gauge as it goes. Errors gain context on the way out, first the vehicle's name
 * and then the file.
 */
#include "content/VehicleArt.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/ContentJson.hpp"
#include "platform/device/Resources.hpp"

namespace hh {
namespace {

using nlohmann::json;

constexpr size_t kMinColliderPoints = 3;


// Positive when the path o, a, b turns left, negative when it turns right, zero when straight:
// (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The physics makes one convex polygon of the body, so a ring that turns both
// ways would come out as its hull, not the shape that was drawn.
bool IsConvex(const std::vector<Vec2>& ring) {
  // The direction of the first real turn, 0 until one is found; later turns must match it, so
  // either winding is accepted.
  int sign = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    float turn = Cross(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]);
    // Points along a straight edge, or repeated ones, say nothing about direction.
    if (turn == 0.0f) continue;
    int s = turn > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // Still 0 if every point lies on one line, which encloses no area and is rejected.
  return sign != 0;
}

VehicleGauge ReadGauge(const json& g) {
  VehicleGauge gauge;
  gauge.background = g.at("background").get<std::string>();
  gauge.fill = g.at("fill").get<std::string>();
  gauge.position = ContentJson::Point(g.at("position"));
  gauge.size = ContentJson::Point(g.at("size"));
  gauge.fillSize = ContentJson::Point(g.at("fillSize"));
  if (gauge.fillSize.x > gauge.size.x || gauge.fillSize.y > gauge.size.y)
    throw std::runtime_error("the gauge's fill is larger than its background");
  return gauge;
}

VehicleLook ReadVehicle(const json& v) {
  VehicleLook look;
  look.name = v.at("name").get<std::string>();
  // The name is read before this, since the handler below puts it in front of the message.
  try {
    look.kind = v.at("kind").get<std::string>();
    look.size = ContentJson::Point(v.at("size"));
    look.pivot = ContentJson::Point(v.at("pivot"));
    look.body = v.at("body").get<std::string>();
    look.wheel = v.value("wheel", "");
    look.wheelRadius = v.value("wheelRadius", 0.0f);
    if (v.contains("wheels")) look.wheels = ContentJson::Points(v.at("wheels"));
    // An entry without wheels may leave out both the picture and the radius.
    if (!look.wheels.empty() && (look.wheel.empty() || look.wheelRadius <= 0.0f))
      throw std::runtime_error("wheels need a wheel picture and a radius");
    look.wreck = v.value("wreck", "");
    look.collider = ContentJson::Points(v.at("collider"));
    if (look.collider.size() < kMinColliderPoints || look.collider.size() > VehicleArt::kMaxColliderPoints)
      throw std::runtime_error("the collider needs 3 to 8 points");
    if (!IsConvex(look.collider)) throw std::runtime_error("the collider is not convex");
    look.hasGauge = v.contains("gauge");
    if (look.hasGauge) look.gauge = ReadGauge(v.at("gauge"));
    look.waterline = v.value("waterline", 0.0f);
    look.deck = v.value("deck", 0.0f);
  } catch (const std::exception& e) {
    throw std::runtime_error(look.name + ": " + e.what());
  }
  return look;
}

}  // namespace

VehicleArt VehicleArt::Load(const std::filesystem::path& file) {
  VehicleArt out;
  json doc = ContentJson::ReadFile(file);
  try {
    for (const json& v : doc.at("vehicles")) out.vehicles_.push_back(ReadVehicle(v));
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  return out;
}

VehicleArt VehicleArt::LoadDefault() { return Load(Resources::Path("vehicles/vehicles.json")); }

// The pointer refers into this object's own list, so copy the look if it must outlive the
// VehicleArt. With duplicate names the first in the file wins.
const VehicleLook* VehicleArt::Find(const std::string& name) const {
  for (const VehicleLook& v : vehicles_)
    if (v.name == name) return &v;
  return nullptr;
}

}  // namespace hh
