#pragma once
#ifdef __EMSCRIPTEN__

namespace hh {

struct GameSetup;

// The game in a web page. The browser owns the loop: each of its frame
// callbacks plays one frame of the run, so the page never blocks. The run's
// options come from the page's address; when the run ends (a limit, a script,
// an error) its exit code, its problem line and its report are handed to the
// page (`window.helihaul`), where a test can read them.
class BrowserLoop {
 public:
  // Returns at once with the loop handed to the browser, or with the exit code
  // of a run that could not start.
  static int Main(const GameSetup& game);
};

}  // namespace hh

#endif
