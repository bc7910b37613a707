#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SampleRecord.hpp"
#include "TempDir.hpp"
#include "platform/device/Storage.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {
namespace {

class SerializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Serializer::SetDataDir(dir.path()));
    Serializer::stepHook = nullptr;
    Serializer::TakeNotice();
    SerializationData::currentData = SerializationData::Create();
  }
  void TearDown() override { Serializer::stepHook = nullptr; }

  std::string Main() const { return dir / "serialDat.gd"; }
  std::string Backup() const { return dir / "serialDat.gd.bak"; }

  void SaveWithGold(int32_t gold) {
    SerializationData::currentData->gold = gold;
    Serializer::SaveData();
  }

  static int32_t GoldIn(const std::string& file) {
    NrbfReader::Result r = NrbfReader::Read(TempDir::Read(file));
    EXPECT_TRUE(r.ok) << file << ": " << r.error;
    return r.record.gold;
  }

  // A launch in a new process: the record starts fresh, then the file is read.
  static void Relaunch() {
    SerializationData::currentData = SerializationData::Create();
    Serializer::LoadData();
  }

  TempDir dir;
};

TEST_F(SerializerTest, SavedRecordLoadsBackFieldByField) {
  *SerializationData::currentData = EveryFieldChanged();
  Serializer::SaveData();
  EXPECT_EQ(Serializer::gameSave, SerializationData::currentData);
  EXPECT_EQ(Serializer::SavePath(), dir.path() + "/serialDat.gd");
  EXPECT_EQ(TempDir::Read(Main()), NrbfWriter::Write(EveryFieldChanged()));

  Relaunch();
  EXPECT_EQ(Serializer::gameSave, SerializationData::currentData);
  EXPECT_EQ(*SerializationData::currentData, EveryFieldChanged());
  EXPECT_EQ(Serializer::pendingNotice(), SaveNotice::none);
}

TEST_F(SerializerTest, WithoutAFileLoadingLeavesTheCurrentRecord) {
  SerializationData* before = SerializationData::currentData;
  before->gold = 77;
  Serializer::LoadData();
  EXPECT_FALSE(Serializer::SaveFileExists());
  EXPECT_EQ(SerializationData::currentData, before);
  EXPECT_EQ(before->gold, 77);
}

TEST_F(SerializerTest, AColourChangedAfterTheLastSaveIsGoneAtTheNextLaunch) {
  Serializer::SaveData();
  SerializationData::currentData->helicopterParts[4][1] = 16;
  Relaunch();
  EXPECT_EQ(SerializationData::currentData->helicopterParts[4][1], 8);
}

TEST_F(SerializerTest, EachSaveKeepsThePreviousFileAsTheBackup) {
  SaveWithGold(1);
  EXPECT_FALSE(std::filesystem::exists(Backup()));
  SaveWithGold(2);
  SaveWithGold(3);
  EXPECT_EQ(GoldIn(Main()), 3);
  EXPECT_EQ(GoldIn(Backup()), 2);
  EXPECT_EQ(dir.FilesStartingWith("serialDat.gd").size(), 2u);  // nothing left beside them
}

TEST_F(SerializerTest, AnUnreadableSaveIsKeptAsideAndTheBackupTakesItsPlace) {
  SaveWithGold(10);
  SaveWithGold(20);
  std::vector<uint8_t> broken = TempDir::Read(Main());
  broken.resize(broken.size() / 2);
  TempDir::Write(Main(), broken);

  Relaunch();
  EXPECT_EQ(SerializationData::currentData->gold, 10);
  EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::loadFailedRecoveredFromBackup);
  EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::none);  // told once

  std::vector<std::string> kept = dir.FilesStartingWith("serialDat.gd.corrupt-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].size(), std::string("serialDat.gd.corrupt-YYYYMMDD-HHMMSS").size()) << kept[0];
  EXPECT_EQ(TempDir::Read(dir / kept[0]), broken);
  // The save is back in place, so the launch after this one still has it.
  Relaunch();
  EXPECT_EQ(SerializationData::currentData->gold, 10);
  EXPECT_EQ(Serializer::pendingNotice(), SaveNotice::none);
}

// Recovery killed after the bad file was set aside and before the backup was
// put back: the backup is all there is, and the next launch must use it.
TEST_F(SerializerTest, ABackupLeftAloneByAnInterruptedRecoveryIsLoadedAndPutBack) {
  SaveWithGold(10);
  SaveWithGold(20);
  std::filesystem::rename(Main(), dir / "serialDat.gd.corrupt-20260101-000000");
  Relaunch();
  EXPECT_EQ(SerializationData::currentData->gold, 10);
  EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::loadFailedRecoveredFromBackup);
  EXPECT_EQ(Serializer::lastLoad(), LoadOutcome::fromBackup);
  ASSERT_TRUE(std::filesystem::exists(Main()));
  EXPECT_EQ(GoldIn(Main()), 10);
  // Two saves later the backup has moved on, and nothing of it was lost.
  SaveWithGold(30);
  SaveWithGold(40);
  Relaunch();
  EXPECT_EQ(SerializationData::currentData->gold, 40);
  EXPECT_EQ(GoldIn(Backup()), 30);
}

// A save that is there but cannot be opened may be perfectly good: it is
// neither set aside nor saved over, and the player is told once.
TEST_F(SerializerTest, ASaveThatCannotBeOpenedIsLeftAloneAndNotSavedOver) {
  struct Case {
    const char* what;
    std::function<void()> makeUnopenable;
  };
  const std::vector<Case> cases = {
      {"a link that loops", [&] {
         std::filesystem::remove(Main());
         std::filesystem::create_symlink("serialDat.gd", Main());
       }},
      {"only the backup left, and it a link that loops", [&] {
         std::filesystem::remove(Main());
         std::filesystem::remove(Backup());
         std::filesystem::create_symlink("serialDat.gd.bak", Backup());
       }},
      {"no permission", [&] { std::filesystem::permissions(Main(), std::filesystem::perms::none); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Root opens the file anyway; the looping link shows the same for root.
    if (std::string(c.what) == "no permission" && ::geteuid() == 0) continue;
    Serializer::DeleteData();
    std::filesystem::remove(Main());
    SaveWithGold(10);
    SaveWithGold(20);
    c.makeUnopenable();
    const auto before = std::filesystem::symlink_status(Main()).type();
    const auto backupBefore = std::filesystem::symlink_status(Backup()).type();

    ::testing::internal::CaptureStderr();
    Relaunch();
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot be opened"), std::string::npos) << log;
    EXPECT_EQ(Serializer::lastLoad(), LoadOutcome::cannotOpen);
    EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::cannotOpen);
    EXPECT_EQ(SerializationData::currentData->gold, 0) << "not the older backup";

    SaveWithGold(99);
    SaveWithGold(100);
    EXPECT_EQ(Serializer::pendingNotice(), SaveNotice::none) << "told once, at launch";
    EXPECT_FALSE(Serializer::LastSaveError().empty());
    EXPECT_EQ(std::filesystem::symlink_status(Main()).type(), before);
    EXPECT_EQ(std::filesystem::symlink_status(Backup()).type(), backupBefore);
    if (backupBefore == std::filesystem::file_type::regular) EXPECT_EQ(GoldIn(Backup()), 10);
    EXPECT_TRUE(dir.FilesStartingWith("serialDat.gd.corrupt-").empty());
  }
}

TEST_F(SerializerTest, WithNoGoodBackupAnUnreadableSaveGivesAFreshRecord) {
  for (bool withBrokenBackup : {false, true}) {
    SaveWithGold(10);
    TempDir::Write(Main(), {0, 1, 2, 3});
    if (withBrokenBackup) TempDir::Write(Backup(), {9, 9});
    Relaunch();
    EXPECT_EQ(*SerializationData::currentData, SerializationData{}) << withBrokenBackup;
    EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::loadFailedFresh);
  }
  // Two broken files in the same second keep distinct names.
  EXPECT_EQ(dir.FilesStartingWith("serialDat.gd.corrupt-").size(), 2u);
}

TEST_F(SerializerTest, AFailedSaveKeepsPlayingReportsOnceAndSucceedsLater) {
  SaveWithGold(1);
  std::filesystem::remove_all(dir.path());  // the storage gone from under the game
  ::testing::internal::CaptureStderr();
  SaveWithGold(5);
  SaveWithGold(6);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::saveFailed);
  EXPECT_EQ(SerializationData::currentData->gold, 6);

  std::filesystem::create_directories(dir.path());
  SaveWithGold(7);
  EXPECT_EQ(GoldIn(Main()), 7);
  EXPECT_EQ(Serializer::pendingNotice(), SaveNotice::none);

  // A new run of failures is reported again; a disk that fills half way
  // through the new file leaves the old one as it was.
  Storage::SimulateWriteFailure();
  ::testing::internal::CaptureStderr();
  SaveWithGold(8);
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::saveFailed);
  Relaunch();
  EXPECT_EQ(SerializationData::currentData->gold, 7);
}

// The process killed after any step of a save: the next launch reads either
// the old record or the new one, never nothing.
int gStopAfter = -1;
bool StopAfter(SaveStep step) { return static_cast<int>(step) != gStopAfter; }

TEST_F(SerializerTest, ASaveKilledBetweenAnyTwoStepsLeavesAReadableSave) {
  const int steps = static_cast<int>(SaveStep::NewReplaced) + 1;
  for (int history = 1; history <= 2; ++history) {
    for (gStopAfter = 0; gStopAfter < steps; ++gStopAfter) {
      Serializer::DeleteData();
      for (int g = 1; g <= history; ++g) SaveWithGold(g);
      // A new file half written by an earlier crash must not matter either.
      TempDir::Write(Main() + Storage::kTempSuffix, {0, 1, 0});

      Serializer::stepHook = StopAfter;
      SaveWithGold(100);
      Serializer::stepHook = nullptr;
      EXPECT_EQ(Serializer::pendingNotice(), SaveNotice::none);

      Relaunch();
      int32_t gold = SerializationData::currentData->gold;
      EXPECT_TRUE(gold == history || gold == 100)
          << "history " << history << ", stopped after step " << gStopAfter << ": gold " << gold;
      EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::none);
      // And the save after that one finishes normally.
      SaveWithGold(200);
      Relaunch();
      EXPECT_EQ(SerializationData::currentData->gold, 200);
    }
  }
}

TEST_F(SerializerTest, AFirstSaveKilledWhileWritingLeavesNoFileAndLoadingCopes) {
  TempDir::Write(Main() + Storage::kTempSuffix, {0, 1, 0});  // killed while writing it
  Relaunch();
  EXPECT_EQ(*SerializationData::currentData, SerializationData{});
}

TEST_F(SerializerTest, DeletingRemovesTheSaveAndItsBackup) {
  SaveWithGold(1);
  SaveWithGold(2);
  Serializer::DeleteData();
  EXPECT_FALSE(Serializer::SaveFileExists());
  EXPECT_FALSE(std::filesystem::exists(Backup()));
  Relaunch();
  EXPECT_EQ(SerializationData::currentData->gold, 0);
  Serializer::DeleteData();  // nothing there: still fine
}

TEST_F(SerializerTest, TheLastSaveErrorSaysWhyUntilASaveSucceeds) {
  SaveWithGold(1);
  EXPECT_TRUE(Serializer::LastSaveError().empty());
  Storage::SimulateWriteFailure();
  ::testing::internal::CaptureStderr();
  SaveWithGold(2);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(Serializer::LastSaveError().find("simulated write failure"), std::string::npos);
  SaveWithGold(3);
  EXPECT_TRUE(Serializer::LastSaveError().empty());
}

TEST_F(SerializerTest, OutOfRangeValuesAreMendedOnLoadAndTheRestKept) {
  SerializationData odd = EveryFieldChanged();
  odd.currentHelicopter = 40;
  odd.levels[9] = 7;
  odd.helicoptersUnlocked[0] = false;  // helicopter 0 is free: always owned
  odd.helicopterParts[5][1] = 21;      // one past the palette
  odd.helicopterParts[5][2] = 20;      // the palette's last colour: kept
  std::string error;
  ASSERT_TRUE(Serializer::WriteRecord(odd, error)) << error;
  ::testing::internal::CaptureStderr();
  Relaunch();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("4 value(s) out of range set back to the default (first helicoptersUnlocked[0]"),
            std::string::npos)
      << log;
  SerializationData want = odd;
  want.currentHelicopter = 0;
  want.levels[9] = 0;
  want.helicoptersUnlocked[0] = true;
  want.helicopterParts[5][1] = SerializationData{}.helicopterParts[5][1];
  EXPECT_EQ(*SerializationData::currentData, want);
}

}  // namespace
}  // namespace hh
