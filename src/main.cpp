#include <iostream>

#include "content/SceneCatalog.hpp"
#include "platform/runner/CommandLine.hpp"
#include "platform/runner/Report.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Runner.hpp"
#include "startup/LaunchOptions.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SaveTool.hpp"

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
  hh::CommandLine::RegisterSubcommand(
      "save", [](const std::vector<std::string>& args) { return hh::SaveTool::Run(args, std::cout, std::cerr); },
      "show or import the save file (save show|import ... [--data-dir DIR])");
  hh::GameSetup game;
  game.launchScene = hh::SceneNames::kLaunch;
  game.levelScene = hh::SceneNames::kGame;
  game.registerScenes = hh::SceneCatalog::RegisterAll;
  game.configure = Configure;
  return hh::Runner::Main(argc, argv, game);
}
