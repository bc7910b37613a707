#pragma once
#include <vector>

#include "platform/core/Prefab.hpp"

namespace hh {

// The panels over a level and the pieces they are made of.
struct SessionPrefabs {
  static Prefab PausePanel();
  static std::vector<Prefab> TipPanels();  // one per tip, tip 0 with the video button
  static std::vector<int> TipLevelNumbers();
  static Prefab LosePanel();
  static Prefab WatchAdButton();
  static Prefab WinPanel();
  static Prefab WinStar();
  static Prefab LoadingPanel();
};

}  // namespace hh
