/*
 * Turns level files into LevelFile values and caches them for the rest of the run. Get builds the
 * name, reads the text and passes it to Parse, which runs the section parsers and puts the file
 * name in front of any error they throw. Template indices and step order are checked here, so
 * ItemsManager can run a layout without testing them again. One name table serves both ParseStep
 * and OpName.
 */
#include "level/LevelFile.hpp"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/ContentJson.hpp"
#include "level/ItemsManager.hpp"
#include "level/LevelTables.hpp"
#include "platform/device/Resources.hpp"

namespace hh {
namespace {

using nlohmann::json;

constexpr int kFileNameDigits = 2;

// Names the missing key in the error. The result refers into object, so object must outlive it.
const json& Field(const json& object, const char* name) {
  if (!object.is_object() || !object.contains(name)) throw std::runtime_error(std::string("missing \"") + name + "\"");
  return object.at(name);
}

LevelFile::TintForm TintFormNamed(const std::string& name) {
  if (name == "all") return LevelFile::TintForm::All;
  if (name == "secondAndThird") return LevelFile::TintForm::SecondAndThird;
  if (name == "second") return LevelFile::TintForm::Second;
  if (name == "own") return LevelFile::TintForm::Own;
  throw std::runtime_error("unknown tint form \"" + name + "\"");
}

LevelFile::Step ParsePlace(const json& step) {
  LevelFile::Step s;
  s.op = LevelFile::Op::Place;
  // With both keys present "load" wins; with neither, the error names "construction".
  s.isLoad = step.contains("load");
  s.index = Field(step, s.isLoad ? "load" : "construction").get<int>();
  // RunLayout indexes the template arrays directly, so the limits are their sizes: loads 0 to 5,
  // constructions 0 to 20.
  const int count = s.isLoad ? ItemsManager::kLoadCount : ItemsManager::kConstructionCount;
  if (s.index < 0 || s.index >= count) throw std::runtime_error("template index " + std::to_string(s.index) + " out of range");
  s.at = ContentJson::Point(Field(step, "at"));
  return s;
}

// The operations by their names in the files.
struct OpNamed {
  LevelFile::Op op;
  const char* name;
};
// An operation absent from this table is refused by ParseStep and gets an empty OpName.
constexpr OpNamed kOpNames[] = {
    {LevelFile::Op::Place, "place"},          {LevelFile::Op::Tint, "tint"},
    {LevelFile::Op::JeepFlag, "jeepFlag"},    {LevelFile::Op::Disarm, "disarm"},
    {LevelFile::Op::MoveLoseArea, "moveLoseArea"}, {LevelFile::Op::Mirror, "mirror"},
    {LevelFile::Op::MoveFirstChild, "moveFirstChild"}, {LevelFile::Op::ExplosiveParts, "explosiveParts"},
    {LevelFile::Op::JeepTrigger, "jeepTrigger"}, {LevelFile::Op::Goal, "goal"},
};

LevelFile::Step ParseStep(const json& step) {
  const std::string op = Field(step, "op").get<std::string>();
  const OpNamed* named = nullptr;
  for (const OpNamed& n : kOpNames)
    if (op == n.name) named = &n;
  if (!named) throw std::runtime_error("unknown operation \"" + op + "\"");
  if (named->op == LevelFile::Op::Place) return ParsePlace(step);
  LevelFile::Step s;
  s.op = named->op;
  switch (s.op) {
    case LevelFile::Op::Tint: s.form = TintFormNamed(Field(step, "form").get<std::string>()); break;
    case LevelFile::Op::MoveLoseArea:
    case LevelFile::Op::MoveFirstChild: s.at = ContentJson::Point(Field(step, "to")); break;
    case LevelFile::Op::ExplosiveParts: s.value = Field(step, "type").get<int>(); break;
    case LevelFile::Op::JeepTrigger: s.at = ContentJson::Point(Field(step, "speedArea")); break;
    // JeepFlag, Disarm and Mirror need no argument, and Goal takes its data from the file's
    // separate "goal" entry.
    default: break;
  }
  return s;
}

void ParseLayout(const json& layout, LevelFile& file) {
  bool placed = false;
  for (const json& step : layout) {
    LevelFile::Step s = ParseStep(step);
    // An adjustment before any placement would have nothing to act on.
    if (s.op == LevelFile::Op::Place) placed = true;
    else if (s.op != LevelFile::Op::Goal && !placed) throw std::runtime_error("an adjustment comes before any placement");
    file.layout.push_back(s);
  }
  // Emptiness is tested first because back() needs an element. Goal may also appear earlier; only
  // the last step is checked.
  if (file.layout.empty() || file.layout.back().op != LevelFile::Op::Goal)
    throw std::runtime_error("the layout must end with the goal");
}

void ParseGround(const json& ground, LevelFile& file) {
  for (const json& outline : ground) {
    std::vector<Vec2> points = ContentJson::Points(outline);
    if (points.size() < 3) throw std::runtime_error("a ground outline needs three points or more");
    file.ground.push_back(std::move(points));
  }
}

// Needs file.terrain to be set already. The presence of "childX" picks the form, and the check
// against the terrain stops MoveGoal from moving the wrong part of the flag.
void ParseGoal(const json& goal, LevelFile& file) {
  file.waterGoal = goal.contains("childX");
  if (file.waterGoal) file.flagChildX = goal.at("childX").get<float>();
  else file.flag = ContentJson::Point(Field(goal, "flag"));
  if (file.waterGoal != (file.terrain == LevelTables::kWaterTerrain))
    throw std::runtime_error("a water level's goal is the flag's child x, a ground level's the flag's position");
}

}  // namespace

// Pads to two digits: 7 gives levels/level07.json and 12 gives levels/level12.json.
std::string LevelFile::FileName(int level) {
  std::string digits = std::to_string(level);
  if (digits.size() < kFileNameDigits) digits.insert(0, kFileNameDigits - digits.size(), '0');
  return "levels/level" + digits + ".json";
}

LevelFile LevelFile::Parse(const std::string& text, const std::string& fileName) {
  try {
    const json root = json::parse(text);
    LevelFile file;
    file.level = Field(root, "level").get<int>();
    file.terrain = Field(root, "terrain").get<int>();
    if (file.terrain < 0 || file.terrain >= LevelTables::kTerrainCount) throw std::runtime_error("terrain out of range");
    ParseGround(Field(root, "ground"), file);
    for (const json& area : Field(root, "loseAreas"))
      file.loseAreas.push_back({ContentJson::Point(Field(area, "at")), ContentJson::Point(Field(area, "size")),
                                Field(area, "type").get<int>()});
    ParseGoal(Field(root, "goal"), file);
    ParseLayout(Field(root, "layout"), file);
    return file;
  } catch (const std::exception& e) {
    // The JSON library's exceptions derive from std::exception, so syntax and type errors gain the
    // file name just as the checks above do.
    throw std::runtime_error(fileName + ": " + e.what());
  }
}

const LevelFile& LevelFile::Get(int level) {
  static std::array<std::unique_ptr<LevelFile>, LevelTables::kLevelCount> cache;
  // at() throws for a level outside the table, negative ones included, since the cast makes them
  // huge.
  std::unique_ptr<LevelFile>& slot = cache.at(static_cast<size_t>(level));
  if (!slot) {
    const std::string name = FileName(level);
    std::optional<std::string> text = Resources::ReadText(name);
    if (!text) throw std::runtime_error(name + ": cannot be read");
    LevelFile file = Parse(*text, name);
    // Refuses a file stored under another level's number.
    if (file.level != level) throw std::runtime_error(name + ": holds level " + std::to_string(file.level));
    // Filled only after the checks pass, so a failed load is tried again on the next call. A
    // filled slot is not replaced, which keeps returned references valid.
    slot = std::make_unique<LevelFile>(std::move(file));
  }
  return *slot;
}

// The names are string literals, so ItemsManager can keep the pointers in its placements without
// copying.
const char* LevelFile::OpName(Op op) {
  for (const OpNamed& n : kOpNames)
    if (n.op == op) return n.name;
  return "";
}

}  // namespace hh
