/*
 * Turns the results of one run into a JSON file. Named callbacks wait in one process-wide list;
 * Build lays down the basic fields, calls each callback in turn and stores what it returns under
 * its name, and Write puts the finished object on disk. Callbacks run only inside Build, so
 * whatever they refer to must still exist then, or they must be removed first.
 */
#include "Report.hpp"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace hh {

namespace {

std::vector<std::pair<std::string, Report::Section>>& Sections() {
  static std::vector<std::pair<std::string, Report::Section>> sections;
  return sections;
}

constexpr int kIndent = 2;

}  // namespace

void Report::AddSection(const std::string& name, Section section) {
  for (auto& [n, s] : Sections())
    if (n == name) {
      // Replaced in place, so the section keeps its turn in the report's order.
      s = std::move(section);
      return;
    }
  Sections().emplace_back(name, std::move(section));
}

void Report::RemoveSection(const std::string& name) {
  std::erase_if(Sections(), [&](const auto& entry) { return entry.first == name; });
}

void Report::ClearSections() { Sections().clear(); }

nlohmann::ordered_json Report::Build(const Basics& basics) {
  nlohmann::ordered_json out;
  out["scene"] = basics.scene;
  out["frames"] = basics.frames;
  out["seconds"] = basics.seconds;
  out["seed"] = basics.seed;
  // Filled by the game as it grows; null until then.
  for (const char* later : {"level", "outcome", "stars", "reward", "save"}) out[later] = nullptr;
  out["analytics"] = basics.analytics;
  out["panels"] = basics.panels;
  out["errors"] = basics.errors;
  for (const auto& [name, section] : Sections()) {
    try {
      // An ordered object keeps a key where it was first set: a section named "outcome" fills the
      // null put there above, while a new name goes to the end.
      out[name] = nlohmann::ordered_json(section());
    } catch (const std::exception& e) {
      // A broken section must not hide the rest of the report, the errors above all.
      out["errors"].push_back("report section \"" + name + "\": " + e.what());
    }
  }
  return out;
}

void Report::Write(const std::string& path, const nlohmann::ordered_json& report) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write report " + path);
  out << report.dump(kIndent) << '\n';
  if (!out) throw std::runtime_error("cannot write report " + path);
}

}  // namespace hh
