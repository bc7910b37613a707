#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

// One level's terrain, lose areas, goal and layout, read from
// data/levels/levelNN.json (the format is described at the top of
// tools/levels/make_levels.py). Positions are world positions: the level root
// sits at the origin.
class LevelFile {
 public:
  struct LoseArea {
    Vec2 at;
    Vec2 size;
    int type = 0;
  };

  enum class Op { Place, Tint, JeepFlag, Disarm, MoveLoseArea, Mirror, MoveFirstChild, ExplosiveParts, JeepTrigger, Goal };
  // Which sprite renderers of the last placed object a tint reaches.
  enum class TintForm { All, SecondAndThird, Second, Own };

  // One layout operation; the adjustments act on the object the last Place made.
  struct Step {
    Op op = Op::Goal;
    bool isLoad = false;  // Place: loads[index], else constructions[index]
    int index = 0;
    Vec2 at{};            // Place: world position; moves: local position; JeepTrigger: speed area
    int value = 0;        // ExplosiveParts: the type
    TintForm form = TintForm::All;
  };

  int level = 0;
  int terrain = 0;
  std::vector<std::vector<Vec2>> ground;
  std::vector<LoseArea> loseAreas;
  bool waterGoal = false;
  Vec2 flag{};            // ground levels: the flag's world position
  float flagChildX = 0;   // water levels: the flag's first child's local x
  std::vector<Step> layout;

  // The file of that level, read on first use and kept: a level start only
  // looks it up. Throws std::runtime_error naming the file and the fault.
  static const LevelFile& Get(int level);
  static LevelFile Parse(const std::string& text, const std::string& fileName);
  static std::string FileName(int level);
  // The operation's name in the files ("tint", "jeepTrigger", ...).
  static const char* OpName(Op op);
};

}  // namespace hh
