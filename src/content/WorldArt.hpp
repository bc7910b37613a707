#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

// One picture of a load, a construction or an effect, as drawn in the world.
struct WorldPicture {
  std::string name;  // e.g. "load.largeCrate", "wall.piece2", "effect.explosion"
  std::string file;  // relative to data/art
  Vec2 size;         // world units
  Vec2 pivot{0.5f, 0.5f};  // fraction of the picture, from its bottom left
};

// The pictures of the level objects, read from data/world/objects.json.
class WorldArt {
 public:
  // Throws std::runtime_error naming the file and the fault.
  static WorldArt Load(const std::filesystem::path& file);
  // From the data folder (Resources::DataRoot()).
  static WorldArt LoadDefault();

  const std::vector<WorldPicture>& pictures() const { return pictures_; }
  // The picture of that name, or null.
  const WorldPicture* Find(const std::string& name) const;

 private:
  std::vector<WorldPicture> pictures_;
};

}  // namespace hh
