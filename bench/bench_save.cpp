// Time of a save and of a load of the save record, with and without the disk.
// The save figures include flushing to the disk (fsync) twice, which is most
// of their cost on a real file system; HELIHAUL_BENCH_DIR picks the directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace {

hh::SerializationData Played() {
  hh::SerializationData r;
  r.gameStarts = 42;
  r.gold = 123456;
  r.currentLevel = 61;
  for (int i = 0; i < 60; ++i) r.levels[i] = 1 + i % 3;
  r.helicoptersUnlocked.fill(true);
  r.musicVolume = 55.5f;
  return r;
}

std::string BenchDir() {
  const char* chosen = std::getenv("HELIHAUL_BENCH_DIR");
  std::filesystem::path base = chosen && *chosen ? chosen : std::filesystem::temp_directory_path();
  std::string pattern = (base / "hh_bench_save_XXXXXX").string();
  return mkdtemp(pattern.data());
}

void Encode(benchmark::State& state) {
  const hh::SerializationData r = Played();
  std::vector<uint8_t> out;
  for (auto _ : state) {
    hh::NrbfWriter::Write(r, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size()));
}
BENCHMARK(Encode);

void Decode(benchmark::State& state) {
  const std::vector<uint8_t> file = hh::NrbfWriter::Write(Played());
  for (auto _ : state) {
    hh::NrbfReader::Result r = hh::NrbfReader::Read(file);
    benchmark::DoNotOptimize(r.record.gold);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(Decode);

// SaveData as a save moment calls it: back up the old file, write and flush
// the new one beside it, rename it over, flush the directory.
void SaveData(benchmark::State& state) {
  const std::string dir = BenchDir();
  hh::Serializer::SetDataDir(dir);
  hh::SerializationData::currentData = hh::SerializationData::Keep(Played());
  hh::Serializer::SaveData();
  for (auto _ : state) {
    ++hh::SerializationData::currentData->gold;
    hh::Serializer::SaveData();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(SaveData)->Unit(benchmark::kMicrosecond)->UseRealTime();

// LoadData as the launch calls it: read the file, check it, make it current.
void LoadData(benchmark::State& state) {
  const std::string dir = BenchDir();
  hh::Serializer::SetDataDir(dir);
  hh::SerializationData::currentData = hh::SerializationData::Keep(Played());
  hh::Serializer::SaveData();
  for (auto _ : state) {
    hh::Serializer::LoadData();
    benchmark::DoNotOptimize(hh::SerializationData::currentData->gold);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(LoadData)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
