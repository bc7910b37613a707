/*
 * Reads the level tables from one JSON file and checks them entry by entry, so that a wrong file
 * stops with a message instead of a broken level. Load fetches the text and hands it to Parse,
 * which fills a LevelTables through small readers, one per kind of number. The first fault found
 * ends the parse by an exception, and no half-filled table is returned.
 */
#include "LevelTables.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/device/Resources.hpp"

namespace hh {

namespace {
[[noreturn]] void Fail(const std::string& file, const std::string& what) {
  throw std::runtime_error(file + ": " + what);
}

double Number(const nlohmann::json& entry, const char* key, const std::string& file, int level) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number())
    Fail(file, "level " + std::to_string(level) + ": \"" + key + "\" must be a number");
  return it->get<double>();
}

int WholeNumber(const nlohmann::json& entry, const char* key, const std::string& file, int level, int min,
                int max) {
  double v = Number(entry, key, file, level);
  // A fraction fails the first test: 2.5 cast to int is 2. For terrain the limits are 0..7, so 8
  // fails the last one.
  if (v != static_cast<int>(v) || v < min || v > max)
    Fail(file, "level " + std::to_string(level) + ": \"" + key + "\" must be a whole number " + std::to_string(min) +
                   ".." + std::to_string(max));
  return static_cast<int>(v);
}

float Positive(const nlohmann::json& entry, const char* key, const std::string& file, int level) {
  double v = Number(entry, key, file, level);
  if (!(v > 0.0)) Fail(file, "level " + std::to_string(level) + ": \"" + key + "\" must be above 0");
  return static_cast<float>(v);
}
}  // namespace

LevelTables LevelTables::Load(const std::string& relativePath) {
  auto text = Resources::ReadText(relativePath);
  std::string file = Resources::Path(relativePath).string();
  if (!text) Fail(file, "cannot be read");
  return Parse(*text, file);
}

LevelTables LevelTables::Parse(const std::string& text, const std::string& file) {
  // With exceptions turned off a syntax error gives a discarded value, which lets Fail name the
  // file.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) Fail(file, "is not valid JSON");
  auto levels = root.find("levels");
  // The arrays have a fixed length, so a short or long list is refused before the loop indexes it.
  if (levels == root.end() || !levels->is_array() || levels->size() != kLevelCount)
    Fail(file, "\"levels\" must list exactly " + std::to_string(kLevelCount) + " levels");
  LevelTables t;
  for (int i = 0; i < kLevelCount; ++i) {
    const nlohmann::json& e = (*levels)[static_cast<size_t>(i)];
    if (!e.is_object()) Fail(file, "level " + std::to_string(i) + " must be an object");
    auto n = static_cast<size_t>(i);
    t.terrainNumbers[n] = WholeNumber(e, "terrain", file, i, 0, kTerrainCount - 1);
    t.vehicleNumbers[n] = WholeNumber(e, "vehicle", file, i, 0, kVehicleNumberCount - 1);
    t.levelTime[n] = Positive(e, "levelTime", file, i);
    t.baseGold[n] = WholeNumber(e, "baseGold", file, i, 1, 1000000);
    t.levelMaxBorders[n] = Positive(e, "levelMaxBorders", file, i);
    // Terrain 3 needs vehicle 4 or 6, and these need terrain 3: terrain 3 with vehicle 0 fails,
    // and so does terrain 1 with vehicle 4.
    bool water = t.terrainNumbers[n] == kWaterTerrain;
    bool ships = t.vehicleNumbers[n] == kOneShip || t.vehicleNumbers[n] == kTwoShips;
    if (water != ships)
      Fail(file, "level " + std::to_string(i) + ": ships sail on water levels only, and every water level has ships");
  }
  return t;
}

}  // namespace hh
