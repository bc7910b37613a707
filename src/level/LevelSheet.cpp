/*
 * Runs the game headless once per level, keeps a screenshot of each run in a scratch folder, and
 * joins the pictures into one contact sheet. The first run that fails ends the loop, and its exit
 * code is returned without a sheet being written. The scratch folder is removed after success and
 * failure alike.
 */
#include "level/LevelSheet.hpp"

#include <exception>
#include <filesystem>
#include <ostream>
#include <vector>

#include "level/LevelShow.hpp"
#include "level/LevelTables.hpp"
#include "platform/runner/GameSetup.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Runner.hpp"
#include "platform/ui/ContactSheet.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kUsage = 2;
constexpr int kFailure = 1;
constexpr int kColumns = 10;
constexpr const char* kThumbnail = "320x180";
// The layout runs on the second frame; the third shows what it placed.
constexpr const char* kFrames = "3";

}  // namespace

int LevelSheet::Run(const std::string& file, const GameSetup& game, std::ostream& err) {
  if (fs::path(file).extension() != ".png") {
    err << "level: sheet needs a .png file, got \"" << file << "\"\n";
    return kUsage;
  }
  // Tips stay closed: a tip panel over the start would hide the level.
  GameSetup quiet = game;
  // The game's own configure goes first: it may load the record, and tips closed before that would
  // be open again.
  quiet.configure = [&game](const RunOptions& options) {
    if (game.configure) game.configure(options);
    SerializationData::currentData->showTips.fill(true);
  };
  const fs::path scratch = LevelShow::ScratchFolder();
  int code = kOk;
  std::vector<ContactSheet::Entry> entries;
  for (int level = 0; level < LevelTables::kLevelCount && code == kOk; ++level) {
    const std::string n = std::to_string(level);
    const fs::path shot = scratch / ("level" + n + ".png");
    // Each level gets its own data folder, so no run starts from a record that an earlier one
    // saved.
    code = Runner::Main({"--headless", "--size", kThumbnail, "--level", n, "--frames", kFrames, "--data-dir",
                         (scratch / ("data" + n)).string(), "--screenshot", shot.string()},
                        quiet);
    entries.push_back({shot, "level " + n});
  }
  if (code == kOk) {
    try {
      ContactSheet::Write(entries, kColumns, file);
    } catch (const std::exception& e) {
      err << "level: " << e.what() << "\n";
      code = kFailure;
    }
  }
  std::error_code ignored;
  // An error here is dropped, so a failed cleanup does not change the exit code.
  fs::remove_all(scratch, ignored);
  return code;
}

}  // namespace hh
