#pragma once

namespace hh {

// The game's scenes, in the order a player meets them: the splash, the menu,
// the loading screen, the level.
struct SceneNames {
  static constexpr const char* kLaunch = "LaunchScene";
  static constexpr const char* kMenu = "MenuScene";
  static constexpr const char* kLoading = "LoadingScene";
  static constexpr const char* kGame = "GameScene";
};

}  // namespace hh
