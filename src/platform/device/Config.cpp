/*
 * Parses a JSON resource into a process-wide cache on the first lookup and answers string queries
 * from it.
 */
#include "Config.hpp"

#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/device/Resources.hpp"

namespace hh {

namespace {

struct Loaded {
  nlohmann::json values = nlohmann::json::object();
  bool read = false;
};

Loaded& Cache() {
  static Loaded loaded;
  return loaded;
}

void Read(Loaded& loaded) {
  // Set before the attempt, so a failed read is not repeated on each lookup.
  loaded.read = true;
  loaded.values = nlohmann::json::object();
  auto text = Resources::ReadText(Config::kResource);
  if (!text) {
    std::cerr << "config: cannot read " << Resources::Path(Config::kResource).string() << std::endl;
    return;
  }
  // With exceptions off, malformed text gives a discarded value, which is no object and so is
  // ignored just like a JSON array.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    std::cerr << "config: ignoring " << Resources::Path(Config::kResource).string() << ": not a JSON object" << std::endl;
    return;
  }
  loaded.values = std::move(parsed);
}

}  // namespace

std::string Config::GetString(std::string_view key) {
  Loaded& loaded = Cache();
  if (!loaded.read) Read(loaded);
  auto it = loaded.values.find(key);
  return it != loaded.values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Config::Reload() { Read(Cache()); }

}  // namespace hh
