#pragma once

namespace hh {

class Runtime;

// The level scene: the session and the controllers beside it, wired to each
// other and to their templates, the world behind the level (camera,
// backdrops, the vehicle manager's start area) and the level screen's
// controls. Everything a level start needs is set here, once per visit.
struct GameScene {
  static void Build(Runtime& runtime);
};

}  // namespace hh
