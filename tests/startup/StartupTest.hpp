#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CountingConsent.hpp"
#include "RecordingAdvertising.hpp"
#include "content/SceneCatalog.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Settings.hpp"
#include "platform/device/Storage.hpp"
#include "platform/services/Services.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"
#include "text/Item.hpp"

namespace hh {

// The game's scenes in a runtime of their own, a fresh data directory, and
// stand-ins for consent and advertising: each test is a new process.
class StartupTest : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hh_startup_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    ASSERT_TRUE(Storage::SetDataDir(dir));
    Settings::Reload();
    Serializer::TakeNotice();
    SerializationData::currentData = SerializationData::Create();
    Item::ResetToEnglish();
    Services::SetConsent(&consent);
    Services::SetAdvertising(&ads);
    SceneCatalog::RegisterAll(rt);
  }
  void TearDown() override {
    Serializer::stepHook = nullptr;
    Services::SetConsent(nullptr);
    Services::SetAdvertising(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  void WriteSettings(const std::string& json) {
    WriteFile(Settings::kFileName, json);
    Settings::Reload();
  }
  void WriteSave(const SerializationData& record) {
    std::vector<uint8_t> bytes = NrbfWriter::Write(record);
    std::ofstream(dir / "serialDat.gd", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
  // The record in the save file, as the next launch would read it.
  SerializationData SavedRecord() const {
    NrbfReader::Result r = NrbfReader::Read(*Storage::ReadBytes("serialDat.gd"));
    EXPECT_TRUE(r.ok) << r.error;
    return r.record;
  }

  // Starts the game as a new process would: the launch scene, its first frame.
  void Launch() {
    rt.LoadScene("LaunchScene");
    rt.Frame(kFrameSeconds);
  }
  // The launch of the next process: a runtime and a record of its own.
  void LaunchAgain() {
    Runtime next;
    SceneCatalog::RegisterAll(next);
    SerializationData::currentData = SerializationData::Create();
    next.LoadScene("LaunchScene");
    next.Frame(kFrameSeconds);
  }
  void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrameSeconds) rt.Frame(kFrameSeconds);
  }
  // Frames until the scene is active; false when it is not within the time.
  bool RunUntilScene(const std::string& scene, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += kFrameSeconds) {
      if (rt.activeScene() == scene) return true;
      rt.Frame(kFrameSeconds);
    }
    return rt.activeScene() == scene;
  }

  std::filesystem::path dir;
  CountingConsent consent;
  RecordingAdvertising ads;
  Runtime rt;
};

}  // namespace hh
