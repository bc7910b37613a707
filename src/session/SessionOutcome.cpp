/*
 * Keeps one outcome for the whole program in a function-local static that the methods reach
 * through Current(); a win, a loss or a clear replaces kind, stars and reward together, so no
 * field is left over from an earlier attempt.
 */
#include "SessionOutcome.hpp"

namespace hh {

namespace {

struct State {
  SessionOutcome::Kind kind = SessionOutcome::Kind::None;
  int stars = 0;
  int reward = 0;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void SessionOutcome::Clear() { Current() = State{}; }

void SessionOutcome::Win(int stars, int reward) { Current() = State{Kind::Win, stars, reward}; }

void SessionOutcome::Lose() { Current() = State{Kind::Lose, 0, 0}; }

SessionOutcome::Kind SessionOutcome::kind() { return Current().kind; }

const char* SessionOutcome::Name() {
  switch (Current().kind) {
    case Kind::Win:
      return "win";
    case Kind::Lose:
      return "lose";
    case Kind::None:
      break;
  }
  return nullptr;
}

int SessionOutcome::stars() { return Current().stars; }

int SessionOutcome::reward() { return Current().reward; }

}  // namespace hh
