#pragma once

namespace hh {

// How far the tutorial got in this run, kept for the run's report: the runner
// cannot reach into the game, so the tutorial notes its progress here and the
// program's report section reads it. A new yes starts the count again.
class TutorialProgress {
 public:
  static void Clear();
  static void Started();
  static void StepDone(int step);
  static void EndPanelOpened();
  static void EndPanelClosed();

  static bool started();
  static int lastStep();  // 0 before step 1, 12 once the truck reached its place
  static bool endPanelOpened();
  static bool endPanelClosed();
};

}  // namespace hh
