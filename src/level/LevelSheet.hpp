#pragma once
#include <iosfwd>
#include <string>

namespace hh {

struct GameSetup;

// "level sheet FILE.png": every level's start, as the player first sees it,
// as a numbered thumbnail on one picture, so the whole game shows at a glance.
class LevelSheet {
 public:
  static int Run(const std::string& file, const GameSetup& game, std::ostream& err);
};

}  // namespace hh
