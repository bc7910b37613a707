/*
 * Answers the level command: it checks the words, sends sheet on to LevelSheet, and for show runs
 * the game headless for two frames and prints the level as JSON. Run and print are joined by a
 * report section: when the report is written, the section calls Describe while the scene is still
 * alive, and the result stays in a local until the run is over. The section and the scratch folder
 * last for one call.
 */
#include "LevelShow.hpp"

#include <cmath>
#include <filesystem>
#include <ostream>
#include <random>

#include "level/ItemsManager.hpp"
#include "level/LevelSheet.hpp"
#include "level/LevelTables.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/runner/GameSetup.hpp"
#include "platform/runner/Report.hpp"
#include "platform/runner/Runner.hpp"
#include "startup/save/SerializationData.hpp"
#include "vehicles/JeepTrigger.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

constexpr const char* kSection = "levelShow";
constexpr const char* kUsage = "usage: level show N (N a level number 0..99) | level sheet FILE.png";
// The scene starts on the first frame and runs the layout, a timed call of no
// delay, on the second; the report is taken at the end of that frame, before
// a physics step has moved anything the layout placed.
constexpr const char* kFrames = "2";
constexpr double kDecimals = 1e4;  // positions as the level files write them

// Float noise is cut to four decimals in double: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double Round(float v) { return std::round(static_cast<double>(v) * kDecimals) / kDecimals; }
json Point(Vec2 p) { return json::array({Round(p.x), Round(p.y)}); }

bool ParseLevel(const std::string& word, int& level) {
  // The length is checked before std::stoi, so the number cannot overflow: "07" gives 7, while "",
  // "-1" and "100" are refused.
  if (word.empty() || word.size() > 2) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  level = std::stoi(word);
  return level < LevelTables::kLevelCount;
}

}  // namespace

fs::path LevelShow::ScratchFolder() {
  std::random_device seed;
  while (true) {
    fs::path p = fs::temp_directory_path() / ("helihaul-level-" + std::to_string(seed()));
    // create_directory returns false for a folder that already exists, so the loop draws another
    // number until the folder is this call's own; other errors throw.
    if (fs::create_directory(p)) return p;
  }
}

int LevelShow::Run(const std::vector<std::string>& args, const GameSetup& game, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "sheet") return LevelSheet::Run(args[1], game, err);
  if (args.size() != 2 || args[0] != "show") {
    err << "level: " << kUsage << "\n";
    return kProblem;
  }
  int level = 0;
  if (!ParseLevel(args[1], level)) {
    err << "level: N must be a level number 0..99, got \"" << args[1] << "\"\n";
    return kProblem;
  }
  const fs::path scratch = ScratchFolder();
  const fs::path report = scratch / "report.json";
  // Read when the report is written, at the end of the run's last frame.
  json shown;
  // The section itself returns null. Describe's value goes to shown instead, because
  // nlohmann::json sorts its keys while ordered_json keeps them as written.
  Report::AddSection(kSection, [&shown] {
    shown = Describe(Runtime::Current());
    return nlohmann::json();
  });
  const int code = Runner::Main({"--headless", "--size", "320x180", "--level", args[1], "--frames", kFrames,
                                 "--data-dir", scratch.string(), "--report", report.string()},
                                game);
  // The callback holds a reference to the local shown, so it must be gone before this method
  // returns.
  Report::RemoveSection(kSection);
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  if (code != kOk) return code;
  out << shown.dump(2) << "\n";
  return kOk;
}

json LevelShow::Describe(Runtime& runtime) {
  GameObject* builderObject = runtime.FindByName("ItemsManager");
  GameObject* vehicleObject = runtime.FindByName("VehicleManager");
  if (!builderObject || !vehicleObject) return nullptr;
  const ItemsManager& builder = *builderObject->GetComponent<ItemsManager>();
  const VehicleManager& vehicles = *vehicleObject->GetComponent<VehicleManager>();
  const int level = SerializationData::currentData->currentLevel;
  const size_t l = static_cast<size_t>(level);

  json placements = json::array();
  for (const ItemsManager::Placement& p : builder.placements) {
    // A placement without an instance has no transform to read and is left out.
    if (!p.instance) continue;
    const Transform& t = p.instance->transform();
    placements.push_back({{"template", p.isLoad ? "load" : "construction"},
                          {"index", p.index},
                          {"at", Point(t.position())},
                          {"mirrored", t.localScale().x < 0.0f},
                          {"adjustments", p.adjustments}});
  }
  json jeepTriggers = json::array();
  for (const JeepTrigger* trigger : vehicles.jeepTriggers) {
    // A trigger without a speed area is reported with 0, 0.
    const Vec2 speedArea = trigger->speedTrigger ? trigger->speedTrigger->transform().localPosition() : Vec2{};
    jeepTriggers.push_back({{"at", Point(trigger->transform().position())}, {"speedArea", Point(speedArea)}});
  }
  json flag = nullptr;
  if (builder.flag) {
    // On water levels the position is the local one of the flag's first child; elsewhere it is the
    // flag's own world position. The child entry tells the reader which of the two it is.
    const bool water = builder.TerrainNumber(level) == LevelTables::kWaterTerrain;
    const Transform& f = builder.flag->transform();
    flag = {{"at", Point(water ? f.GetChild(0)->localPosition() : f.position())}, {"child", water}};
  }
  return {{"level", level},
          {"terrain", builder.TerrainNumber(level)},
          {"vehicle", builder.VehicleNumber(level)},
          {"levelTime", Round(builder.levelTime[l])},
          {"baseGold", builder.baseGold[l]},
          {"border", Round(builder.levelMaxBorders[l])},
          {"placements", placements},
          {"jeepTriggers", jeepTriggers},
          {"flag", flag}};
}

}  // namespace hh
