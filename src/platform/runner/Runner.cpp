#include "Runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/audio/AudioSystem.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Storage.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/runner/BrowserLoop.hpp"
#include "platform/runner/CommandLine.hpp"
#include "platform/runner/InterfaceProbe.hpp"
#include "platform/runner/RunError.hpp"
#include "platform/runner/ScriptPlayer.hpp"
#include "platform/services/FileAnalytics.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/SettingsConsent.hpp"
#include "platform/services/SimulatedAdvertising.hpp"
#include "platform/ui/Ui.hpp"

namespace hh {

namespace {

// Frame times are float; a limit of exactly N frames' worth must not need N+1.
constexpr double kTimeSlack = 1e-6;
constexpr const char* kProgram = "helihaul: ";
constexpr float kFirstWindowFrameSeconds = 1.0f / 60.0f;
constexpr double kMicrosecondsPerSecond = 1e6;

// One line on stderr, whatever the message holds: a script line or a file
// name may carry bytes that would move the cursor or recolour the terminal.
void PrintProblem(const std::string& message) {
  std::string line;
  for (unsigned char c : message) {
    if (c == '\n' || c == '\t') {
      line += ' ';
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[sizeof "\\xff"];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      line += escaped;
    } else {
      line += static_cast<char>(c);
    }
  }
  std::cerr << kProgram << line << std::endl;
}

// SDL stays up for exactly as long as the run's objects and modules exist.
struct SdlSession {
  explicit SdlSession(Uint32 flags) {
    if (SDL_Init(flags) != 0) throw RunError::Failure(std::string("cannot start SDL: ") + SDL_GetError());
  }
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace

struct Runner::Session {
  explicit Session(Uint32 sdlFlags) : sdl(sdlFlags) {}
  // The services outlive no run: nothing may reach them once the session is gone.
  ~Session() {
    Services::SetAdvertising(nullptr);
    Services::SetAnalytics(nullptr);
    Services::SetConsent(nullptr);
  }

  SdlSession sdl;  // first in, last out
  FileAnalytics analytics;
  SettingsConsent consent;
  Runtime runtime;
  Graphics* graphics = nullptr;
  Input* input = nullptr;
  Ui* ui = nullptr;
  std::unique_ptr<ScriptPlayer> player;
  std::unique_ptr<Pilot> autopilot;
  std::vector<std::string> shotsThisFrame;
  std::vector<double> pendingShotTimes;  // sorted
  bool lastFrameShot = false;
  bool sound = false;
  Uint64 lastCounter = 0;
};

Runner::Runner(RunOptions options, GameSetup game) : options_(std::move(options)), game_(std::move(game)) {}

Runner::~Runner() = default;

int Runner::Main(int argc, char** argv, const GameSetup& game) {
#ifdef __EMSCRIPTEN__
  // In a page the options come from its address.
  if (argc <= 1) return BrowserLoop::Main(game);
#endif
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Main(args, game);
}

int Runner::Main(const std::vector<std::string>& args, const GameSetup& game) {
  // A file-size limit must not kill the game at a save with no word: with
  // the signal ignored the write fails, and a failed save is reported and
  // retried like one on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  RunOptions options;
  try {
    options = CommandLine::Parse(args);
  } catch (const RunError& e) {
    PrintProblem(e.what());
    return e.exitCode();
  }
  if (options.help) {
    std::cout << CommandLine::HelpText();
    return kOk;
  }
  try {
    if (!options.subcommand.empty()) return (*CommandLine::FindSubcommand(options.subcommand))(options.subcommandArgs);
    Runner runner(std::move(options), game);
    runner.Run();
    return kOk;
  } catch (const RunError& e) {
    PrintProblem(e.what());
    return e.exitCode();
  } catch (const std::exception& e) {
    PrintProblem(e.what());
    return RunError::kFailure;
  } catch (...) {
    PrintProblem("the game stopped on an unknown error");
    return RunError::kFailure;
  }
}

std::string Runner::TimedScreenshotPath(const std::string& screenshot, double seconds) {
  constexpr std::string_view kPng = ".png";
  std::string base = screenshot.empty() ? "screenshot" : screenshot.substr(0, screenshot.size() - kPng.size());
  constexpr size_t kNumberChars = 32;
  char number[kNumberChars];
  std::snprintf(number, sizeof number, "%g", seconds);
  return base + "-" + number + std::string(kPng);
}

void Runner::Run() {
  try {
    Begin();
    while (Step()) {
    }
  } catch (const std::exception& e) {
    // A run that never got going (a bad flag value found late) leaves no report behind.
    if (!running_) throw;
    try {
      End({e.what()});
    } catch (const std::exception& second) {
      PrintProblem(second.what());
    }
    throw;
  }
  End({});
}

void Runner::Begin() {
  if (!options_.script.empty()) script_ = Script::Load(options_.script);
  Start();
}

void Runner::End(const std::vector<std::string>& errors) { Finish(errors); }

void Runner::Start() {
  Random::Seed(options_.seed);
  Device::SetHeadless(options_.headless);
  if (options_.today) Device::SetToday(*options_.today);
  if (!options_.dataDir.empty()) {
    std::string problem;
    if (!Storage::SetDataDir(options_.dataDir, &problem))
      throw RunError::Usage("cannot use --data-dir " + options_.dataDir + ": " + problem);
  }
  // Two games saving into one folder would each replace the other's files.
  // The second one still plays (a tool's screenshot run, a double start),
  // but writes nothing there.
  if (std::string problem; !Storage::LockDataDir(&problem)) {
    PrintProblem(problem + "; this one plays without saving");
    Storage::RefuseWrites(problem);
  }
  Uint32 flags = options_.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
  session_ = std::make_unique<Session>(flags);
  // A machine without a sound device still plays, silently.
  session_->sound = options_.soundOn();
  if (session_->sound && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << kProgram << "playing without sound: " << SDL_GetError() << std::endl;
    session_->sound = false;
  }
  Runtime& rt = session_->runtime;
  if (game_.registerScenes) game_.registerScenes(rt);

  std::string first = options_.scene ? *options_.scene : options_.level ? game_.levelScene : game_.launchScene;
  if (!rt.HasScene(first)) throw RunError::Usage("unknown scene \"" + first + "\"");

  AddModules();
  if (game_.configure) game_.configure(options_);

  session_->pendingShotTimes = options_.screenshotTimes;
  std::sort(session_->pendingShotTimes.begin(), session_->pendingShotTimes.end());
  if (script_) session_->player = std::make_unique<ScriptPlayer>(*script_, rt, *session_->input, ScriptScreen());
  if (options_.autopilot) {
    if (!game_.makeAutopilot) throw RunError::Usage("--autopilot: this game cannot fly itself");
    session_->autopilot = game_.makeAutopilot(options_, {rt, *session_->input, ScriptScreen()});
  }
  running_ = true;
  rt.LoadScene(first);
  session_->lastCounter = SDL_GetPerformanceCounter();
}

void Runner::AddModules() {
  Session& s = *session_;
  Runtime& rt = s.runtime;
  GraphicsOptions graphics;
  graphics.headless = options_.headless;
  graphics.width = options_.width;
  graphics.height = options_.height;
  s.graphics = rt.AddModule(std::make_unique<Graphics>(graphics));
  s.input = rt.AddModule(std::make_unique<Input>());
  s.input->SetReadSystemEvents(!options_.headless);
  s.ui = rt.AddModule(std::make_unique<Ui>());
  rt.AddModule(std::make_unique<PhysicsWorld>());
  rt.AddModule(std::make_unique<AudioSystem>(!s.sound));
  Services::SetAdvertising(rt.AddModule(std::make_unique<SimulatedAdvertising>()));
  Services::SetAnalytics(&s.analytics);
  Services::SetConsent(&s.consent);
}

ScriptPlayer::Screen Runner::ScriptScreen() {
  ScriptPlayer::Screen screen;
  Session& s = *session_;
  screen.locate = [&s](const std::string& name) -> std::optional<Vec2> {
    std::optional<Vec2> centre = InterfaceProbe::Centre(s.runtime, name);
    if (!centre) return std::nullopt;
    return s.ui->metrics().CanvasToPixels(*centre);
  };
  screen.toPixels = [&s](Vec2 p) { return s.ui->metrics().CanvasToPixels(p); };
  screen.deltaToPixels = [&s](Vec2 d) {
    float scale = s.ui->metrics().scaleFactor();
    return Vec2{d.x * scale, -d.y * scale};  // canvas y is up, pixel y down
  };
  screen.screenshot = [&s](const std::string& path) { s.shotsThisFrame.push_back(path); };
  screen.log = [](const std::string& line) { std::cerr << line << std::endl; };
  return screen;
}

bool Runner::ShouldStop() const {
  Runtime& rt = session_->runtime;
  if (rt.quitRequested()) return true;
  if (options_.frames && rt.clock().frameCount >= static_cast<uint64_t>(*options_.frames)) return true;
  if (options_.seconds && rt.clock().unscaledTime + kTimeSlack >= *options_.seconds) return true;
  if (options_.frames || options_.seconds) return false;
  // A window stays open after its script, until the player closes it.
  if (session_->autopilot && (options_.headless || options_.fixedFrames)) return session_->autopilot->finished();
  if (session_->player && (options_.headless || options_.fixedFrames)) return session_->player->finished();
  return options_.headless && rt.clock().unscaledTime + kTimeSlack >= kDefaultHeadlessSeconds;
}

float Runner::NextFrameSeconds() {
  if (options_.headless || options_.fixedFrames) return kHeadlessFrameSeconds;
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - session_->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  session_->lastCounter = now;
  if (session_->runtime.clock().frameCount == 0) return kFirstWindowFrameSeconds;
  return static_cast<float>(std::min(seconds, static_cast<double>(kMaxFrameSeconds)));
}

void Runner::BeforeFrame(float dt) {
  Session& s = *session_;
  const Clock& clock = s.runtime.clock();
  double endOfFrame = clock.unscaledTime + dt;
  while (!s.pendingShotTimes.empty() && endOfFrame + kTimeSlack >= s.pendingShotTimes.front()) {
    s.shotsThisFrame.push_back(TimedScreenshotPath(options_.screenshot, s.pendingShotTimes.front()));
    s.pendingShotTimes.erase(s.pendingShotTimes.begin());
  }
  bool last = (options_.frames && clock.frameCount + 1 >= static_cast<uint64_t>(*options_.frames)) ||
              (options_.seconds && endOfFrame + kTimeSlack >= *options_.seconds) ||
              (!options_.frames && !options_.seconds && !s.player && !s.autopilot && options_.headless &&
               endOfFrame + kTimeSlack >= kDefaultHeadlessSeconds);
  if (last && !options_.screenshot.empty()) {
    s.shotsThisFrame.push_back(options_.screenshot);
    s.lastFrameShot = true;
  }
  if (!s.shotsThisFrame.empty()) s.graphics->RequestScreenshot(s.shotsThisFrame.front());
}

bool Runner::ShouldDraw() const {
  Session& s = *session_;
  if (!options_.headless || !s.shotsThisFrame.empty()) return true;
  // Counted from the first frame, which is frame 1 once it has run.
  const uint64_t frame = s.runtime.clock().frameCount + 1;
  return options_.renderEvery && frame % static_cast<uint64_t>(*options_.renderEvery) == 0;
}

bool Runner::Step() {
  Session& s = *session_;
  if (s.player) s.player->BeforeFrame();
  if (s.autopilot) s.autopilot->BeforeFrame();
  if (ShouldStop()) return false;
  float dt = NextFrameSeconds();
  BeforeFrame(dt);
  s.runtime.SetRendering(ShouldDraw());
  s.runtime.Frame(dt);
  if (std::string problem = s.graphics->TakeScreenshotError(); !problem.empty()) throw RunError::Failure(problem);
  // One frame can be asked for under several names (a timed picture and a script's).
  for (size_t i = 1; i < s.shotsThisFrame.size(); ++i) {
    std::error_code ec;
    std::filesystem::copy_file(s.shotsThisFrame.front(), s.shotsThisFrame[i],
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) throw RunError::Failure("cannot write screenshot " + s.shotsThisFrame[i] + ": " + ec.message());
  }
  s.shotsThisFrame.clear();
  if (s.player) s.player->AfterFrame(dt);
  if (s.autopilot) s.autopilot->AfterFrame(dt);
  return true;
}

void Runner::Finish(const std::vector<std::string>& errors) {
  if (!session_) return;
  Session& s = *session_;
  if (!options_.screenshot.empty() && !s.lastFrameShot && s.graphics) {
    // The run ended without knowing in advance which frame was its last (the
    // script ran out, the window closed): the state it left is that frame.
    // Drawn again in full: a frozen world under a panel may be a few frames old.
    s.graphics->frozen().Forget();
    s.runtime.RenderFrame();
    std::string problem;
    if (!s.graphics->SaveScreenshotNow(options_.screenshot, &problem)) throw RunError::Failure(problem);
  }
  for (double t : s.pendingShotTimes)
    std::cerr << kProgram << "the run ended before --screenshot-at " << t << std::endl;
  if (options_.report.empty()) return;
  Report::Basics basics;
  basics.scene = s.runtime.activeScene();
  basics.frames = s.runtime.clock().frameCount;
  // Float frame times add up to 4.0000002 and the like; the report speaks in microseconds.
  basics.seconds = std::round(s.runtime.clock().time * kMicrosecondsPerSecond) / kMicrosecondsPerSecond;
  basics.seed = options_.seed;
  basics.errors = errors;
  basics.panels = InterfaceProbe::OpenPanels(s.runtime);
  for (const FileAnalytics::Event& e : s.analytics.Events())
    basics.analytics.push_back({{"event", e.name}, {"param", e.param}, {"value", e.value}, {"frame", e.frame}});
  Report::Write(options_.report, Report::Build(basics));
}

}  // namespace hh
