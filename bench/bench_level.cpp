// What a level costs: its start (the session's start sequence with the level
// build, then the level's own layout) and a steady frame of play (physics,
// logic and a headless 1280x720 render) on the level roots that hold the most,
// and on levels 45 and 72, the fullest of the levels given placement by placement.
#include <benchmark/benchmark.h>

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

namespace hh {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kSettleFrames = 300;  // five seconds: the turned rotor pictures are all cached by then

// The game scene as a headless run has it, on one level.
struct LevelScene {
  Runtime rt;
  UIManager* session = nullptr;
  ItemsManager* builder = nullptr;

  explicit LevelScene(int level) {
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
    SerializationData::currentData->currentLevel = level;
    SceneCatalog::RegisterAll(rt);
    rt.LoadScene(SceneNames::kGame);
    for (int i = 0; i < kSettleFrames; ++i) rt.Frame(kFrameSeconds);
    session = rt.FindByName("UIManager")->GetComponent<UIManager>();
    builder = rt.FindByName("ItemsManager")->GetComponent<ItemsManager>();
  }
  ~LevelScene() { Services::SetAdvertising(nullptr); }
};

// A restart of the level: the whole start sequence, then the layout that the
// sequence schedules for the next frame, run here at once so the figure is
// the level's own cost and not a frame's.
void BM_LevelStart(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  LevelScene scene(level);
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    scene.session->RunOnStart();
    scene.builder->CancelInvoke();
    scene.builder->SetItemsLevel(level);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    // Out of the timing: the old level's objects leave at the end of a frame.
    scene.rt.Frame(kFrameSeconds);
  }
}

// A frame of play with the helicopter hovering on its pad and the level at rest.
// Pictures rasterised again in steady play mean a cache that thrashes.
void BM_LevelFrame(benchmark::State& state) {
  LevelScene scene(static_cast<int>(state.range(0)));
  TextureCache& textures = scene.rt.GetModule<Graphics>()->textures();
  const int rasterisedBefore = textures.rasterisations();
  for (auto _ : state) scene.rt.Frame(kFrameSeconds);
  state.counters["rasterised/frame"] =
      benchmark::Counter(textures.rasterisations() - rasterisedBefore, benchmark::Counter::kAvgIterations);
}

// One construction template placed under the level root, as a layout places
// it: what each adds to a level start.
void BM_PlaceConstruction(benchmark::State& state) {
  LevelScene scene(0);
  const Prefab& prefab = scene.builder->constructions[static_cast<size_t>(state.range(0))];
  constexpr Vec2 kOutOfTheWay{40.0f, 0.0f};
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    GameObject* placed = scene.rt.Instantiate(prefab, kOutOfTheWay, 0.0f, &scene.builder->currentItems->transform());
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    scene.rt.Destroy(placed);
    scene.rt.Frame(kFrameSeconds);
  }
}

// Level 0 is the one played first; 44, 46 and 72 have the longest roads and
// 73 the most placements.
BENCHMARK(BM_LevelStart)->Arg(0)->Arg(44)->Arg(45)->Arg(72)->Arg(73)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(44)->Arg(45)->Arg(72)->Arg(73)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceConstruction)->DenseRange(0, 20)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
