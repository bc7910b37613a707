/*
 * Turns the JSON list of world pictures into a vector, in file order, and looks pictures up in it
 * by name. Load parses the document and passes each entry through ReadPicture, which checks it.
 * The first fault ends the load with an exception, so a caller gets the whole list or nothing.
 */
#include "content/WorldArt.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "platform/device/Resources.hpp"

namespace hh {
namespace {

using nlohmann::json;

Vec2 ReadPair(const json& value, const char* what) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw std::runtime_error(std::string(what) + " must be [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

WorldPicture ReadPicture(const json& p) {
  WorldPicture picture;
  // Read outside the try because the handler below needs the name for its message.
  picture.name = p.at("name").get<std::string>();
  try {
    picture.file = p.at("file").get<std::string>();
    picture.size = ReadPair(p.at("size"), "size");
    picture.pivot = ReadPair(p.at("pivot"), "pivot");
  } catch (const std::exception& e) {
    // Load puts the path in front of this in turn, so the message reads like "<path>: load.ram:
    // size must be [x, y]".
    throw std::runtime_error(picture.name + ": " + e.what());
  }
  if (picture.size.x <= 0 || picture.size.y <= 0) throw std::runtime_error(picture.name + ": size must be positive");
  return picture;
}

}  // namespace

WorldArt WorldArt::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
  WorldArt art;
  try {
    json doc = json::parse(in);
    std::unordered_set<std::string> names;
    for (const json& p : doc.at("pictures")) {
      WorldPicture picture = ReadPicture(p);
      // A second picture under one name would silently shadow the first.
      if (!names.insert(picture.name).second) throw std::runtime_error(picture.name + ": named twice");
      art.pictures_.push_back(std::move(picture));
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  return art;
}

WorldArt WorldArt::LoadDefault() { return Load(Resources::Path("world/objects.json")); }

// The pointer leads into pictures_, so it must not be used once this object is gone.
const WorldPicture* WorldArt::Find(const std::string& name) const {
  for (const WorldPicture& p : pictures_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace hh
