#pragma once

namespace hh {

// How the level on screen ended, kept for the run's report. The runner cannot
// reach into the game, so the session notes the outcome here and the program's
// report sections read it. A new attempt (restart, next level) clears it.
class SessionOutcome {
 public:
  enum class Kind { None, Win, Lose };

  static void Clear();
  static void Win(int stars, int reward);
  static void Lose();

  static Kind kind();
  // "win", "lose", or null while the attempt is still open.
  static const char* Name();
  static int stars();   // 1..3 after a win, else 0
  static int reward();  // the gold paid by the win, else 0
};

}  // namespace hh
