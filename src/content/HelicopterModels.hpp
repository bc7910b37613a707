#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// One picture of a model. Every layer of a model has the same canvas, so they
// are stacked at the same position; tinted layers carry one recolourable part.
struct HelicopterLayer {
  std::string file;  // relative to data/art
  bool tinted = false;
  int part = -1;     // the part number, for tinted layers
  std::string role;  // "rotor", "tailRotor", or empty for fixed layers
};

// How one helicopter model is put together. Points are world units relative
// to the centre of mass, which sits at `pivot` (fraction of the picture from
// its bottom left).
struct HelicopterModel {
  int index = 0;
  std::string name;
  std::string ability;  // "none", "lightning", "bombs", "machineGun", "hook", "rockets"
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  std::vector<HelicopterLayer> layers;  // in draw order
  std::string crash;
  std::vector<Vec2> rotors;
  bool hasTailRotor = false;
  Vec2 tailRotor;
  Vec2 hook;
  Vec2 hookTrigger;
  std::vector<Vec2> bombs;
  std::vector<Vec2> bullets;
  std::vector<Vec2> rockets;
  std::vector<Vec2> collider;

  int partCount() const;
  // The layers in the order the colouring addresses a model's renderers: the
  // tinted parts part by part, then (on the models whose rotors wear part 5's
  // colour) the rotor layers, then the fixed layers. Indices into `layers`.
  std::vector<size_t> ColouringOrder() const;
  // The fraction of the picture, from its bottom left, at a point about the
  // centre of mass: the sprite pivot that turns a layer about that point.
  Vec2 PivotAt(Vec2 point) const;
};

// The helicopter models and the palette their parts are tinted from, read
// from data/helicopters/models.json and palette.json.
class HelicopterModels {
 public:
  // Throws std::runtime_error naming the file and the fault.
  static HelicopterModels Load(const std::filesystem::path& modelsFile, const std::filesystem::path& paletteFile);
  // From the data folder (Resources::DataRoot()).
  static HelicopterModels LoadDefault();

  const std::vector<HelicopterModel>& models() const { return models_; }
  const std::vector<Color>& palette() const { return palette_; }
  // The palette colour, or white for a number outside it.
  Color PaletteColor(int number) const;

 private:
  std::vector<HelicopterModel> models_;
  std::vector<Color> palette_;
};

}  // namespace hh
