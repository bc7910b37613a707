#pragma once

namespace hh {

// The level the player is headed for, shared by the menu, the loading scene
// and the game scene until the save record keeps it. --level N sets it at launch.
class LaunchOptions {
 public:
  static constexpr int kNoLevel = -1;  // the loading scene goes back to the menu

  static int currentLevel() { return currentLevel_; }
  static void SetCurrentLevel(int level) { currentLevel_ = level < 0 ? kNoLevel : level; }
  static bool hasLevel() { return currentLevel_ >= 0; }

 private:
  static inline int currentLevel_ = kNoLevel;
};

}  // namespace hh
