#include "content/SceneCatalog.hpp"
#include "platform/runner/Report.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Runner.hpp"
#include "startup/LaunchOptions.hpp"
#include "startup/SceneNames.hpp"

namespace {

void Configure(const hh::RunOptions& options) {
  if (options.level) hh::LaunchOptions::SetCurrentLevel(*options.level);
  hh::Report::AddSection("level", []() -> nlohmann::json {
    if (!hh::LaunchOptions::hasLevel()) return nullptr;
    return hh::LaunchOptions::currentLevel();
  });
}

}  // namespace

int main(int argc, char** argv) {
  hh::GameSetup game;
  game.launchScene = hh::SceneNames::kLaunch;
  game.levelScene = hh::SceneNames::kGame;
  game.registerScenes = hh::SceneCatalog::RegisterAll;
  game.configure = Configure;
  return hh::Runner::Main(argc, argv, game);
}
