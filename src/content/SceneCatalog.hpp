#pragma once

namespace hh {

class Runtime;

// Assembles the game's scenes (named in SceneNames) for the runtime.
class SceneCatalog {
 public:
  static void RegisterAll(Runtime& runtime);

 private:
  static void BuildLaunch(Runtime& runtime);
  static void BuildMenu(Runtime& runtime);
  static void BuildLoading(Runtime& runtime);
  static void BuildGame(Runtime& runtime);
};

}  // namespace hh
