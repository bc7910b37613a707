/*
 * Reads the helicopter models and the colour palette from two JSON files into plain structs, and
 * answers questions about layer order, pivots and colours. Load turns each entry into a model or
 * colour, and a fault found in an entry is thrown again with the file's path in front. Nothing is
 * returned unless both files were read in full.
 */
#include "content/HelicopterModels.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/ContentJson.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "platform/device/Resources.hpp"

namespace hh {
namespace {

using nlohmann::json;

constexpr int kHexDigits = 6;
constexpr int kHexBase = 16;


// Keys read with at() are required and throw when absent; those read with value() fall back to a
// default.
HelicopterModel ReadModel(const json& m) {
  HelicopterModel model;
  model.index = m.at("index").get<int>();
  model.name = m.at("name").get<std::string>();
  model.ability = m.value("ability", "none");
  model.size = ContentJson::Point(m.at("size"));
  model.pivot = ContentJson::Point(m.at("pivot"));
  for (const json& l : m.at("layers")) {
    HelicopterLayer layer;
    layer.file = l.at("file").get<std::string>();
    layer.tinted = l.value("tinted", false);
    layer.part = l.value("part", -1);
    layer.role = l.value("role", "");
    if (layer.tinted && layer.part < 0) throw std::runtime_error(model.name + ": a tinted layer needs its part");
    model.layers.push_back(layer);
  }
  model.crash = m.at("crash").get<std::string>();
  model.rotors = ContentJson::Points(m.at("rotors"));
  const json& tail = m.at("tailRotor");
  // The key itself must be present; null is how a model says that it has no tail rotor.
  model.hasTailRotor = !tail.is_null();
  if (model.hasTailRotor) model.tailRotor = ContentJson::Point(tail);
  model.hook = ContentJson::Point(m.at("hook"));
  model.hookTrigger = ContentJson::Point(m.at("hookTrigger"));
  model.bombs = ContentJson::Points(m.at("bombs"));
  model.bullets = ContentJson::Points(m.at("bullets"));
  model.rockets = ContentJson::Points(m.at("rockets"));
  model.collider = ContentJson::Points(m.at("collider"));
  return model;
}

Color ReadColor(const std::string& hex) {
  if (hex.size() != kHexDigits + 1 || hex[0] != '#') throw std::runtime_error("colour " + hex + " is not #rrggbb");
  size_t used = 0;
  unsigned long rgb = std::stoul(hex.substr(1), &used, kHexBase);
  // stoul stops quietly at the first character that is not a hex digit: "#12g456" would give 0x12
  // with used = 2, so it is refused here.
  if (used != kHexDigits) throw std::runtime_error("colour " + hex + " is not #rrggbb");
  return Color::Hex(static_cast<uint32_t>(rgb));
}

}  // namespace

// Each index is a position in `layers`. With layers fixed, rotor, part 1, part 0, the result is 3,
// 2, 1, 0 when the rotors are tinted and 3, 2, 0, 1 otherwise. Part numbers must lie below
// partCount() to be reached.
std::vector<size_t> HelicopterModel::ColouringOrder() const {
  std::vector<size_t> order;
  for (int p = 0; p < partCount(); ++p)
    for (size_t i = 0; i < layers.size(); ++i)
      if (layers[i].tinted && layers[i].part == p) order.push_back(i);
  const bool rotorsTinted = index >= HelicopterActivator::kSpecialColourFrom;
  if (rotorsTinted)
    for (size_t i = 0; i < layers.size(); ++i)
      if (!layers[i].role.empty()) order.push_back(i);
  for (size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].tinted && !(rotorsTinted && !layers[i].role.empty())) order.push_back(i);
  return order;
}

// Counts tinted layers, not distinct part numbers.
int HelicopterModel::partCount() const {
  int count = 0;
  for (const HelicopterLayer& layer : layers) count += layer.tinted ? 1 : 0;
  return count;
}

// Divides by the picture's size, so neither side may be zero. With pivot.x 0.5 and a width of 4, a
// point at x = 1 gives 0.75.
Vec2 HelicopterModel::PivotAt(Vec2 point) const {
  return {pivot.x + point.x / size.x, pivot.y + point.y / size.y};
}

HelicopterModels HelicopterModels::Load(const std::filesystem::path& modelsFile,
                                        const std::filesystem::path& paletteFile) {
  HelicopterModels out;
  json models = ContentJson::ReadFile(modelsFile);
  try {
    for (const json& m : models.at("models")) out.models_.push_back(ReadModel(m));
  } catch (const std::exception& e) {
    throw std::runtime_error(modelsFile.string() + ": " + e.what());
  }
  json palette = ContentJson::ReadFile(paletteFile);
  try {
    for (const json& c : palette.at("colors")) {
      // PaletteColor uses the number as a position in the vector, so a gap, a duplicate or a
      // swapped entry is refused.
      if (c.at("index").get<size_t>() != out.palette_.size())
        throw std::runtime_error("colours must be numbered 0, 1, 2... in order");
      out.palette_.push_back(ReadColor(c.at("hex").get<std::string>()));
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(paletteFile.string() + ": " + e.what());
  }
  return out;
}

HelicopterModels HelicopterModels::LoadDefault() {
  return Load(Resources::Path("helicopters/models.json"), Resources::Path("helicopters/palette.json"));
}

Color HelicopterModels::PaletteColor(int number) const {
  if (number < 0 || number >= static_cast<int>(palette_.size())) return Color::White();
  return palette_[static_cast<size_t>(number)];
}

}  // namespace hh
