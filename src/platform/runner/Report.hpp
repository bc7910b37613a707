#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hh {

// What a run leaves behind for tools and tests (--report FILE.json). The
// runner fills the basics; game code adds its own sections ("save",
// "outcome", ...) through AddSection, read when the report is written.
class Report {
 public:
  using Section = std::function<nlohmann::json()>;

  struct Basics {
    std::string scene;
    uint64_t frames = 0;
    double seconds = 0.0;
    uint64_t seed = 0;
    nlohmann::ordered_json analytics = nlohmann::ordered_json::array();
    std::vector<std::string> panels;
    std::vector<std::string> errors;
  };

  // A section of the same name as an earlier one, or as a basic field, replaces it.
  static void AddSection(const std::string& name, Section section);
  static void RemoveSection(const std::string& name);
  static void ClearSections();

  // The fields in a fixed order, so that two reports of one run compare as text.
  static nlohmann::ordered_json Build(const Basics& basics);
  // Throws std::runtime_error when the file cannot be written.
  static void Write(const std::string& path, const nlohmann::ordered_json& report);
};

}  // namespace hh
