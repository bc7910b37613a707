/*
 * Turns physics contacts into tutorial progress. The pit's two areas raise and lower a flag each
 * on the TutorialManager as a load comes and goes, and each arrival asks it to check step 9. The
 * other reporting areas are looked up in a table by number and tag, and call their step method
 * once.
 */
#include "TutorialTrigger.hpp"

#include <string_view>

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "tutorial/TutorialManager.hpp"

namespace hh {

namespace {

using T = TutorialManager;

// The areas that report once, and what arriving there means.
struct OneTimeArea {
  std::string_view tag;
  int number;
  void (TutorialManager::*step)();
};
constexpr OneTimeArea kOneTimeAreas[] = {
    {"Helicopter", T::kFirstPlaceArea, &T::Step5Done},
    {"Handler", T::kCrateArea, &T::Step7Done},
    {"Helicopter", T::kSecondPlaceArea, &T::Step8Done},
    {"Vehicle", T::kTruckArea, &T::Step12Done},
};

}  // namespace

TutorialManager* TutorialTrigger::Tutorial() { return gameObject().GetComponentInParent<TutorialManager>(); }

void TutorialTrigger::OnTriggerEnter2D(Collider2D& other) {
  TutorialManager* tutorial = Tutorial();
  if (!tutorial) return;
  if (other.CompareTag("Load") && (triggerNumber == T::kPitLeftArea || triggerNumber == T::kPitRightArea)) {
    (triggerNumber == T::kPitLeftArea ? tutorial->condition1 : tutorial->condition2) = true;
    tutorial->CheckStep9Done();
    return;
  }
  // Area 6 has no row here, so entering it reports nothing.
  for (const OneTimeArea& area : kOneTimeAreas) {
    if (area.number != triggerNumber || !other.CompareTag(area.tag)) continue;
    if (triggerUsed) return;
    // Marked before the step is called, so a second contact, say from another collider with the
    // same tag, cannot finish the step twice.
    triggerUsed = true;
    (tutorial->*area.step)();
    return;
  }
}

void TutorialTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag("Load")) return;
  TutorialManager* tutorial = Tutorial();
  if (!tutorial) return;
  if (triggerNumber == T::kPitLeftArea) tutorial->condition1 = false;
  if (triggerNumber == T::kPitRightArea) tutorial->condition2 = false;
}

}  // namespace hh
