#ifdef __EMSCRIPTEN__
#include "BrowserLoop.hpp"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/runner/PageAddress.hpp"
#include "platform/runner/RunError.hpp"
#include "platform/runner/Runner.hpp"

namespace hh {

namespace {

constexpr const char* kReportPath = "/tmp/helihaul-report.json";

// The run lives as long as the page: the last frame stays on the canvas after it ends.
std::unique_ptr<Runner>& TheRunner() {
  static std::unique_ptr<Runner> runner;
  return runner;
}

std::string ReadReport() {
  std::ifstream in(kReportPath, std::ios::binary);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// One line on the console, as the command line prints it, then the page learns how the run ended.
void Publish(int exitCode, std::string problem) {
  if (!problem.empty()) {
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    std::cerr << "helihaul: " << problem << std::endl;
  }
  std::string report = ReadReport();
  EM_ASM({ Module.helihaulEnded($0, UTF8ToString($1), UTF8ToString($2)); }, exitCode, problem.c_str(), report.c_str());
}

int ExitCodeOf(const std::exception& e) {
  if (const auto* run = dynamic_cast<const RunError*>(&e)) return run->exitCode();
  return RunError::kFailure;
}

// A run that got going writes its report with what stopped it.
void EndAfter(const std::exception& e) {
  Runner* runner = TheRunner().get();
  if (!runner || !runner->started()) return;
  try {
    runner->End({e.what()});
  } catch (const std::exception& second) {
    std::cerr << "helihaul: " << second.what() << std::endl;
  }
}

void Frame() {
  int exitCode = Runner::kOk;
  std::string problem;
  try {
    if (TheRunner()->Step()) return;
    TheRunner()->End({});
  } catch (const std::exception& e) {
    exitCode = ExitCodeOf(e);
    problem = e.what();
    EndAfter(e);
  }
  emscripten_cancel_main_loop();
  Publish(exitCode, problem);
}

}  // namespace

int BrowserLoop::Main(const GameSetup& game) {
  try {
    // The canvas fills the window, so the first frame is drawn at the window's size.
    int width = EM_ASM_INT({ return Math.max(1, Math.floor(window.innerWidth)); });
    int height = EM_ASM_INT({ return Math.max(1, Math.floor(window.innerHeight)); });
    std::vector<std::string> defaults = {"--size=" + std::to_string(width) + "x" + std::to_string(height),
                                         std::string("--report=") + kReportPath};
    auto exists = [](const std::string& path) {
      std::error_code ec;
      return std::filesystem::is_regular_file(path, ec);
    };
    RunOptions options = PageAddress::Parse(emscripten_run_script_string("window.location.search"), exists, defaults);
    TheRunner() = std::make_unique<Runner>(std::move(options), game);
    TheRunner()->Begin();
  } catch (const std::exception& e) {
    EndAfter(e);
    Publish(ExitCodeOf(e), e.what());
    return ExitCodeOf(e);
  }
  emscripten_set_main_loop(&Frame, 0, 0);
  return Runner::kOk;
}

}  // namespace hh

#endif
