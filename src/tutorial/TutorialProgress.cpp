/*
 * Holds the tutorial's progress in one program-wide State that the setters write and the getters
 * read. The last step is stored as given, so it follows the latest call and not the highest step.
 */
#include "TutorialProgress.hpp"

namespace hh {

namespace {

struct State {
  bool started = false;
  int lastStep = 0;
  bool endPanelOpened = false;
  bool endPanelClosed = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void TutorialProgress::Clear() { Current() = State{}; }

// Differs from Clear only in `started`: both put the step back to 0 and both panel flags to false.
void TutorialProgress::Started() { Current() = State{true, 0, false, false}; }

void TutorialProgress::StepDone(int step) { Current().lastStep = step; }

void TutorialProgress::EndPanelOpened() { Current().endPanelOpened = true; }

void TutorialProgress::EndPanelClosed() { Current().endPanelClosed = true; }

bool TutorialProgress::started() { return Current().started; }

int TutorialProgress::lastStep() { return Current().lastStep; }

bool TutorialProgress::endPanelOpened() { return Current().endPanelOpened; }

bool TutorialProgress::endPanelClosed() { return Current().endPanelClosed; }

}  // namespace hh
