#pragma once
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vec2.hpp"

namespace hh {

// Shared reading of the content description files (models, vehicles): a fault
// throws std::runtime_error with a message the loader prefixes with its file.
class ContentJson {
 public:
  static nlohmann::json ReadFile(const std::filesystem::path& file);
  // A point written as [x, y].
  static Vec2 Point(const nlohmann::json& value);
  static std::vector<Vec2> Points(const nlohmann::json& value);
};

}  // namespace hh
