#pragma once
#include <array>

#include "platform/core/Prefab.hpp"
#include "platform/core/Vec2.hpp"
#include "tutorial/TutorialManager.hpp"

namespace hh {

// The tutorial's panels, arrows, hint and the areas it places in the first
// level. The places fit level 0: the pad at x 0, the truck's front at x -5,
// the large crate at (11, -2.8), the pit at x 30..32.4 (its floor at -5.8,
// the road at -3.8), the flag at (60, -3.49).
struct TutorialPrefabs {
  // Hands the tutorial every template below.
  static void Furnish(TutorialManager& tutorial);

  static Prefab QuestionPanel();
  static Prefab EndPanel();
  static Prefab SlideTip();
  static std::array<Prefab, TutorialManager::kCanvasArrowCount> CanvasArrows();
  static std::array<Prefab, TutorialManager::kTerrainArrowCount> TerrainArrows();
  static std::array<Prefab, TutorialManager::kTriggerCount> Triggers();
  static Prefab TruckColliders();

  // The end panel's frame as the template has it, for every language but the two widened ones.
  static constexpr Vec2 kEndFrame{600.0f, 450.0f};
};

}  // namespace hh
