/*
 * Looks up typed values in a JSON object cached from the settings file. The getters go through
 * Find, which first makes sure that the cache belongs to the current data directory, and then
 * check the type before they use the value.
 */
#include "Settings.hpp"

#include <filesystem>
#include <iostream>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/device/Storage.hpp"

namespace hh {

namespace {

struct Loaded {
  nlohmann::json values = nlohmann::json::object();
  std::filesystem::path dir;  // where they were read from; empty before the first read
};

Loaded& Cache() {
  static Loaded loaded;
  return loaded;
}

void Read(Loaded& loaded) {
  // Noted before the file is tried, so a missing or broken file is not read again on each lookup.
  loaded.dir = Storage::DataDir();
  loaded.values = nlohmann::json::object();
  auto text = Storage::ReadText(Settings::kFileName);
  if (!text) return;
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_object()) {
    loaded.values = std::move(parsed);
    return;
  }
  std::cerr << "settings: ignoring " << Storage::Path(Settings::kFileName).string()
            << (parsed.is_discarded() ? ": not valid JSON" : ": not a JSON object") << std::endl;
}

// The result points into the cache and is valid only until the next Read.
const nlohmann::json* Find(std::string_view key) {
  Loaded& loaded = Cache();
  if (loaded.dir.empty() || loaded.dir != Storage::DataDir()) Read(loaded);
  auto it = loaded.values.find(key);
  return it == loaded.values.end() ? nullptr : &*it;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  const nlohmann::json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  const nlohmann::json* v = Find(key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

// Only JSON integers count: 3.0 is a floating-point value and gives the fallback.
int Settings::GetInt(std::string_view key, int fallback) {
  const nlohmann::json* v = Find(key);
  if (!v || !v->is_number_integer()) return fallback;
  // An unsigned value above the int range would wrap; treat it as absent.
  if (v->is_number_unsigned()) {
    // The parser stores literals without a minus sign as unsigned, so 3000000000 is turned away
    // here, while -5 takes the signed path below.
    const auto u = v->get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? fallback : static_cast<int>(u);
  }
  const auto i = v->get<int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(i);
}

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

void Settings::Reload() { Read(Cache()); }

}  // namespace hh
