/*
 * Loads JSON content and converts its coordinate arrays to vectors; reading errors carry the
 * file's path, while Point's size error does not.
 */
#include "ContentJson.hpp"

#include <fstream>
#include <stdexcept>

namespace hh {

nlohmann::json ContentJson::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

Vec2 ContentJson::Point(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2) throw std::runtime_error("a point must be [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<Vec2> ContentJson::Points(const nlohmann::json& value) {
  std::vector<Vec2> points;
  // An empty array or null yields an empty list; one malformed point throws, so no partial list is
  // returned.
  for (const nlohmann::json& p : value) points.push_back(Point(p));
  return points;
}

}  // namespace hh
