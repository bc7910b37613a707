#include <iostream>

#include "autopilot/Autopilot.hpp"
#include "content/SceneCatalog.hpp"
#include "level/LevelShow.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/runner/CommandLine.hpp"
#include "platform/runner/Report.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Runner.hpp"
#include "session/SessionOutcome.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SaveRecordJson.hpp"
#include "startup/save/SaveTool.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"
#include "tutorial/TutorialProgress.hpp"

namespace {

void Configure(const hh::RunOptions& options) {
  // A run that skips the launch scene still plays with the player's record,
  // so that a save moment later on does not replace it with a fresh one.
  bool startsAtLaunch = options.scene ? *options.scene == hh::SceneNames::kLaunch : !options.level;
  if (!startsAtLaunch) hh::Serializer::LoadData();
  if (options.level) hh::SerializationData::currentData->currentLevel = *options.level;

  // The level being played: the record's, while a level is on screen.
  hh::Report::AddSection("level", []() -> nlohmann::json {
    if (!hh::Runtime::HasCurrent() || hh::Runtime::Current().activeScene() != hh::SceneNames::kGame) return nullptr;
    return hh::SerializationData::currentData->currentLevel;
  });
  // How the last attempt at a level ended; null while it is still open.
  hh::Report::AddSection("outcome", []() -> nlohmann::json {
    const char* name = hh::SessionOutcome::Name();
    return name ? nlohmann::json(name) : nlohmann::json();
  });
  hh::Report::AddSection("stars", []() -> nlohmann::json {
    if (hh::SessionOutcome::kind() != hh::SessionOutcome::Kind::Win) return nullptr;
    return hh::SessionOutcome::stars();
  });
  hh::Report::AddSection("reward", []() -> nlohmann::json {
    if (hh::SessionOutcome::kind() != hh::SessionOutcome::Kind::Win) return nullptr;
    return hh::SessionOutcome::reward();
  });
  // How far the first level's tutorial got; null when it was not started.
  hh::Report::AddSection("tutorial", []() -> nlohmann::json {
    if (!hh::TutorialProgress::started()) return nullptr;
    return {{"lastStep", hh::TutorialProgress::lastStep()},
            {"endPanelOpened", hh::TutorialProgress::endPanelOpened()},
            {"endPanelClosed", hh::TutorialProgress::endPanelClosed()}};
  });
  // The record in play, and whether the last save of the run reached the file:
  // null when it did (or nothing was saved), else why not.
  hh::Report::AddSection("save", []() -> nlohmann::json {
    nlohmann::json save = nlohmann::json::parse(hh::SaveRecordJson::Format(*hh::SerializationData::currentData));
    const std::string& failure = hh::Serializer::LastSaveError();
    save["lastSaveError"] = failure.empty() ? nlohmann::json() : nlohmann::json(failure);
    return save;
  });
}

}  // namespace

int main(int argc, char** argv) {
  hh::GameSetup game;
  game.launchScene = hh::SceneNames::kLaunch;
  game.levelScene = hh::SceneNames::kGame;
  game.registerScenes = hh::SceneCatalog::RegisterAll;
  game.configure = Configure;
  game.makeAutopilot = hh::Autopilot::Make;
  hh::CommandLine::RegisterSubcommand(
      "save", [](const std::vector<std::string>& args) { return hh::SaveTool::Run(args, std::cout, std::cerr); },
      "show or import the save file (save show|import ... [--data-dir DIR])");
  hh::CommandLine::RegisterSubcommand(
      "level",
      [&game](const std::vector<std::string>& args) { return hh::LevelShow::Run(args, game, std::cout, std::cerr); },
      "what a level holds once its layout has run, as JSON (level show N), or every level start on one picture (level sheet FILE.png)");
  return hh::Runner::Main(argc, argv, game);
}
