// What a level costs: its start (the session's start sequence with the level
// build, then the level's own layout), a steady frame of play (physics, logic
// and a headless 1280x720 render) on the fullest levels (the level roots that
// hold the most, and 45 and 72, the fullest of the levels given placement by
// placement), the same frame under a full-screen panel, the frame without
// drawing as a headless run has it, and the launch up to an interactive menu.
// Heap allocations are counted for the whole process, SDL's and the C++
// library's included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "content/SceneCatalog.hpp"
#include "level/ItemsManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Storage.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/SimulatedAdvertising.hpp"
#include "platform/ui/Ui.hpp"
#include "session/UIManager.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "support/HeapCounter.hpp"

namespace hh {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kSettleFrames = 300;  // five seconds: the turned rotor pictures are all cached by then
constexpr int kLaunchFrameLimit = 600;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The engine modules of a headless run, on the game's scenes.
struct Game {
  Runtime rt;

  Game() {
    static const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "helihaul-bench-level";
    std::filesystem::create_directories(dataDir);
    Storage::SetDataDir(dataDir);
    GraphicsOptions graphics;
    graphics.headless = true;
    rt.AddModule(std::make_unique<Graphics>(graphics));
    rt.AddModule(std::make_unique<Input>())->SetReadSystemEvents(false);
    rt.AddModule(std::make_unique<Ui>());
    rt.AddModule(std::make_unique<PhysicsWorld>());
    rt.AddModule(std::make_unique<AudioSystem>(true));
    Services::SetAdvertising(rt.AddModule(std::make_unique<SimulatedAdvertising>()));
    SerializationData::currentData = SerializationData::Create();
    SceneCatalog::RegisterAll(rt);
  }
  ~Game() { Services::SetAdvertising(nullptr); }
  TextureCache& textures() { return rt.GetModule<Graphics>()->textures(); }
};

// The game scene as a headless run has it, on one level.
struct LevelScene : Game {
  UIManager* session = nullptr;
  ItemsManager* builder = nullptr;

  explicit LevelScene(int level) {
    SerializationData::currentData->currentLevel = level;
    rt.LoadScene(SceneNames::kGame);
    for (int i = 0; i < kSettleFrames; ++i) rt.Frame(kFrameSeconds);
    session = rt.FindByName("UIManager")->GetComponent<UIManager>();
    builder = rt.FindByName("ItemsManager")->GetComponent<ItemsManager>();
  }
  // The level's tip, open or closed, settled for a second.
  void ShowTip(bool open) {
    if (open && !session->tipPanel) session->InstantiateTipPanel();
    if (!open && session->tipPanel) session->DestroyTipPanel();
    for (int i = 0; i < 60; ++i) rt.Frame(kFrameSeconds);
  }
};

// A restart of the level: the whole start sequence, then the layout that the
// sequence schedules for the next frame, run here at once so the figure is
// the level's own cost and not a frame's.
void BM_LevelStart(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  LevelScene scene(level);
  for (auto _ : state) {
    auto begin = Clock::now();
    scene.session->RunOnStart();
    scene.builder->CancelInvoke();
    scene.builder->SetItemsLevel(level);
    state.SetIterationTime(Seconds(begin, Clock::now()));
    // Out of the timing: the old level's objects leave at the end of a frame.
    scene.rt.Frame(kFrameSeconds);
  }
}

// Steady frames: pictures rasterised again mean a cache that thrashes, heap
// allocations a frame that is not steady.
void RunSteadyFrames(benchmark::State& state, LevelScene& scene) {
  const int rasterisedBefore = scene.textures().rasterisations();
  const long long allocationsBefore = bench::HeapAllocations();
  for (auto _ : state) scene.rt.Frame(kFrameSeconds);
  state.counters["rasterised/frame"] =
      benchmark::Counter(scene.textures().rasterisations() - rasterisedBefore, benchmark::Counter::kAvgIterations);
  state.counters["mallocs/frame"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
}

// A frame of play with the helicopter hovering on its pad and the level at rest.
void BM_LevelFrame(benchmark::State& state) {
  LevelScene scene(static_cast<int>(state.range(0)));
  scene.ShowTip(false);
  RunSteadyFrames(state, scene);
}

// The same under the level's tip, a full-screen panel over the running world.
void BM_PanelFrame(benchmark::State& state) {
  LevelScene scene(static_cast<int>(state.range(0)));
  scene.ShowTip(true);
  RunSteadyFrames(state, scene);
}

// A frame as a headless run without screenshots has it: all of the game, no
// drawing. The rate is game seconds per second of wall time.
void BM_LevelSimulate(benchmark::State& state) {
  LevelScene scene(static_cast<int>(state.range(0)));
  scene.ShowTip(false);
  scene.rt.SetRendering(false);
  for (auto _ : state) scene.rt.Frame(kFrameSeconds);
  state.counters["x real time"] = benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

// One construction template placed under the level root, as a layout places
// it: what each adds to a level start.
void BM_PlaceConstruction(benchmark::State& state) {
  LevelScene scene(0);
  const Prefab& prefab = scene.builder->constructions[static_cast<size_t>(state.range(0))];
  constexpr Vec2 kOutOfTheWay{40.0f, 0.0f};
  for (auto _ : state) {
    auto begin = Clock::now();
    GameObject* placed = scene.rt.Instantiate(prefab, kOutOfTheWay, 0.0f, &scene.builder->currentItems->transform());
    state.SetIterationTime(Seconds(begin, Clock::now()));
    scene.rt.Destroy(placed);
    scene.rt.Frame(kFrameSeconds);
  }
}

// From the end of the launch's pause to a menu that takes input: the frame
// that builds and draws the menu, and the one that starts it. The pause
// itself is the splash's to use; its slowest frame is reported beside.
void BM_LaunchToMenu(benchmark::State& state) {
  double slowestPauseFrame = 0.0;
  for (auto _ : state) {
    Game game;
    game.rt.LoadScene(SceneNames::kLaunch);
    double afterPause = 0.0;
    int menuFrames = 0;
    for (int i = 0; i < kLaunchFrameLimit && menuFrames < 2; ++i) {
      const bool inPause = game.rt.activeScene() != SceneNames::kMenu;
      auto begin = Clock::now();
      game.rt.Frame(kFrameSeconds);
      const double took = Seconds(begin, Clock::now());
      if (game.rt.activeScene() == SceneNames::kMenu) {
        afterPause += took;
        ++menuFrames;
      } else if (inPause && game.rt.clock().time > kFrameSeconds) {
        slowestPauseFrame = std::max(slowestPauseFrame, took);
      }
    }
    if (menuFrames < 2) state.SkipWithError("the launch never reached the menu");
    state.SetIterationTime(afterPause);
  }
  state.counters["slowest pause frame ms"] = slowestPauseFrame * 1e3;
}

// Level 0 is the one played first and has a tip; 44, 46 and 72 have the
// longest roads, 73 the most placements, 45 and 72 the fullest given layouts,
// 89 and 98 the busiest scenery.
BENCHMARK(BM_LevelStart)->Arg(0)->Arg(44)->Arg(45)->Arg(72)->Arg(73)->Arg(89)->Arg(98)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(44)->Arg(45)->Arg(72)->Arg(73)->Arg(89)->Arg(98)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelFrame)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelSimulate)->Arg(44)->Arg(73)->Arg(98)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceConstruction)->DenseRange(0, 20)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
