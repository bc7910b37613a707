#include "SessionPrefabs.hpp"

namespace hh {

// Placeholders until the level session lands.
Prefab SessionPrefabs::PausePanel() { return {}; }
std::vector<Prefab> SessionPrefabs::TipPanels() { return {}; }
std::vector<int> SessionPrefabs::TipLevelNumbers() { return {}; }
Prefab SessionPrefabs::LosePanel() { return {}; }
Prefab SessionPrefabs::WatchAdButton() { return {}; }
Prefab SessionPrefabs::WinPanel() { return {}; }
Prefab SessionPrefabs::WinStar() { return {}; }
Prefab SessionPrefabs::LoadingPanel() { return {}; }

}  // namespace hh
