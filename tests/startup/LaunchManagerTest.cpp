/*
 * Runs the game's launch against prepared files: a save, its backup, the older key-value store and
 * the settings. A test writes its files first, calls Launch, and then compares the record in
 * memory with what lies on disk. The store is migrated when no readable save exists, and it may go
 * only after the migrated record has been saved; several tests watch that order, also with a
 * failing write. LaunchAgain plays the next process, in which changes that were never saved are
 * gone. The last group follows the stored consent status to the advertising requests it allows.
 */
#include <fstream>
#include <iterator>
#include <optional>

#include "StartupTest.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/KeyValueStore.hpp"
#include "startup/LaunchManager.hpp"

namespace hh {
namespace {

using LaunchTest = StartupTest;

TEST_F(LaunchTest, FirstLaunchMakesAFreshRecordAsksForConsentAndOpensTheMenuAfterTheWait) {
  SerializationData::currentData->gold = 777;  // left over from before: a first launch must not see it
  // A stopped clock left by earlier play; the launch has to set the scale back to 1.
  Time::SetTimeScale(0.0f);
  WriteSettings(R"({"consentRegion": "outside"})");
  Launch();

  const SerializationData& record = *SerializationData::currentData;
  SerializationData expected;
  expected.gameStarts = 1;
  expected.statusEEA = LaunchManager::kStatusOutsideEEA;
  EXPECT_EQ(record, expected);
  EXPECT_EQ(consent.asked, 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Exists("serialDat.gd")) << "the launch itself saves nothing";

  // Stops a tenth of a second short of the delay. The next wait of 0.3 s then lets the menu open
  // between 0.1 s before and 0.2 s after the due time.
  RunFor(LaunchManager::kMenuDelaySeconds - 0.1f);
  EXPECT_EQ(rt.activeScene(), "LaunchScene");
  EXPECT_TRUE(RunUntilScene("MenuScene", 0.3f));
  EXPECT_EQ(rt.FindAllWithTag(GlobalFunctions::kTag).size(), 1u) << "the services object outlives the launch scene";
}

struct LaunchCount {
  const char* from;  // "file" or "store"
  int stored;
  int counted;
};

class LaunchCountTest : public StartupTest, public ::testing::WithParamInterface<LaunchCount> {};

TEST_P(LaunchCountTest, CountsUpToOneHundredAndHoldsThere) {
  const LaunchCount& c = GetParam();
  if (std::string(c.from) == "file") {
    SerializationData saved;
    saved.gameStarts = c.stored;
    WriteSave(saved);
  } else {
    WriteFile(KeyValueStore::kFileName, "GameStart=" + std::to_string(c.stored) + "\n");
  }
  Launch();
  EXPECT_EQ(SerializationData::currentData->gameStarts, c.counted);
}

// A count below 100 rises by one: 99 becomes 100. From 100 on it is left as it is, so 350 stays
// 350 and is not cut down to 100.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchCountTest,
                         ::testing::Values(LaunchCount{"file", 0, 1}, LaunchCount{"file", 41, 42},
                                           LaunchCount{"file", 99, 100}, LaunchCount{"file", 100, 100},
                                           LaunchCount{"store", 99, 100}, LaunchCount{"store", 100, 100},
                                           LaunchCount{"store", 350, 350}),
                         [](const auto& info) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // needs them to be unique; source and count together give, for example,
                           // store_350.
                           return std::string(info.param.from) + "_" + std::to_string(info.param.stored);
                         });

// An installation that still keeps its progress in the older store and has no save file yet.
TEST_F(LaunchTest, MigrationCopiesTheStoreSavesAndThenClearsIt) {
  WriteSettings(R"({"consentRegion": "outside"})");
  WriteFile(KeyValueStore::kFileName,
            "GameStart=7\n"
            "ActiveHelicopter3=1\nActiveHelicopter4=2\n"  // only exactly 1 owns
            "UnlockedLvl=0\n"
            "LastDay1=40\nLastDay2=41\nLanguage=9\nSoundOnOff=1\nMusicOnOff=0\nGold=1234\n"
            "Level1=3\nLevel100=2\n"
            "ActualHelicopter=3\nFacebookLike=5\n"
            "Helicopter0Part1=9\nHelicopter11Part6=20\nHelicopter0Part4=12\n");  // part 4 of helicopter 0 does not exist
  Launch();

  SerializationData expected;
  // The stored 7 plus the launch now running.
  expected.gameStarts = 8;
  // Clears what a new record owns by default, so that the two entries set below are the whole
  // expectation. Helicopter 4 stays locked, as its stored value is 2.
  expected.helicoptersUnlocked = {};
  expected.helicoptersUnlocked[0] = true;  // its key is missing, but helicopter 0 is free
  expected.helicoptersUnlocked[3] = true;
  // The store counts levels from 1 and the record from 0, so UnlockedLvl=0 becomes -1. Level1 and
  // Level100 move to places 0 and 99 in the same way.
  expected.currentLevel = -1;
  expected.lastDay1 = 40;
  expected.lastDay2 = 41;
  expected.language = 9;
  expected.soundsOnOff = 1;
  expected.gold = 1234;
  expected.levels[0] = 3;
  expected.levels[99] = 2;
  expected.currentHelicopter = 3;
  // The stored 5 counts as true here, unlike the helicopter keys, which need exactly 1.
  expected.facebook = true;
  expected.tutorial = false;
  expected.statusEEA = LaunchManager::kStatusOutsideEEA;
  // A part whose key is missing from the store reads as 0. The number of parts differs between
  // helicopters, hence PartCount as the bound.
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
    for (int p = 0; p < SerializationData::PartCount(h); ++p) expected.helicopterParts[h][p] = 0;
  expected.helicopterParts[0][0] = 9;
  expected.helicopterParts[11][5] = 20;  // the palette's last colour
  EXPECT_EQ(*SerializationData::currentData, expected);

  EXPECT_FALSE(Exists(KeyValueStore::kFileName)) << "the store is cleared";
  SerializationData onDisk = SavedRecord();
  onDisk.gameStarts = expected.gameStarts;  // the launch is counted after the migration's save
  onDisk.statusEEA = expected.statusEEA;    // and the consent settled after it
  EXPECT_EQ(onDisk, expected) << "the migrated progress is on disk before the store goes";
}

// The old store belongs to devices without a save file. Beside a save (even
// one only its backup kept), it is older than the save and is set aside whole.
TEST_F(LaunchTest, AStoreBesideAReadableSaveIsSetAsideAndTheSaveKept) {
  const std::string store = "GameStart=7\nGold=0\nUnlockedLvl=1\n";
  for (const char* saveAs : {"serialDat.gd", "serialDat.gd.bak"}) {
    SCOPED_TRACE(saveAs);
    // Removes what the round before left behind, so that the second round really has nothing but
    // the backup.
    std::filesystem::remove(dir / "serialDat.gd");
    std::filesystem::remove(dir / "serialDat.gd.bak");
    std::filesystem::remove(dir / "prefs.txt.old");
    SerializationData saved;
    // The store says Gold=0, so the gold alone tells which of the two sources was used.
    saved.gold = 5000;
    saved.levels[0] = 3;
    saved.helicoptersUnlocked[6] = true;
    WriteSave(saved);
    // In the second round the save is moved to the backup's name, leaving no main save file.
    if (std::string(saveAs) != "serialDat.gd") std::filesystem::rename(dir / "serialDat.gd", dir / saveAs);
    WriteFile(KeyValueStore::kFileName, store);
    // A fresh record in memory, so the values checked below can come from the disk alone.
    SerializationData::currentData = SerializationData::Create();
    Launch();

    const SerializationData& record = *SerializationData::currentData;
    EXPECT_EQ(record.gold, 5000);
    EXPECT_EQ(record.levels[0], 3);
    EXPECT_TRUE(record.helicoptersUnlocked[6]);
    EXPECT_FALSE(Exists(KeyValueStore::kFileName));
    std::ifstream kept(dir / "prefs.txt.old");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), store) << "renamed, not deleted";
  }
}

// Whether the old store was still on disk when the migrated record replaced the save file.
bool gStoreThereAtSave = false;

TEST_F(LaunchTest, MigratedRecordIsOnDiskBeforeTheStoreGoes) {
  WriteFile(KeyValueStore::kFileName, "GameStart=3\nGold=50\n");
  // Starts as false, so the test also fails if the save never reaches the step the hook waits for.
  gStoreThereAtSave = false;
  // The lambda captures nothing; it reports through the variable at namespace scope. It answers
  // true at every step, and the save runs to its end.
  Serializer::stepHook = [](SaveStep step) {
    if (step == SaveStep::NewReplaced) gStoreThereAtSave = Storage::Exists(KeyValueStore::kFileName);
    return true;
  };
  Launch();
  // The hook is static and would otherwise stay in place for the saves of later tests.
  Serializer::stepHook = nullptr;
  EXPECT_TRUE(gStoreThereAtSave) << "a crash right after the save still finds the progress in one place or the other";
  EXPECT_FALSE(Exists(KeyValueStore::kFileName));
}

TEST_F(LaunchTest, NextLaunchAfterAMigrationDoesNotMigrateAgain) {
  WriteFile(KeyValueStore::kFileName, "GameStart=3\nGold=50\n");
  Launch();
  ASSERT_EQ(SerializationData::currentData->gold, 50);
  SerializationData::currentData->gold = 80;  // changed, but no save moment before the process ends

  LaunchAgain();
  EXPECT_EQ(SerializationData::currentData->gold, 50) << "from the save file, not the store again";
  // The migration saved a count of 3 before the launch was counted. The first launch's 4 was never
  // written, so the second launch starts from 3 and reaches 4 again.
  EXPECT_EQ(SerializationData::currentData->gameStarts, 4);
}

TEST_F(LaunchTest, StoreWithoutALaunchCountIsLeftAlone) {
  // A launch count of 0 marks a store that is not migrated: its gold is ignored and the file stays
  // where it is.
  WriteFile(KeyValueStore::kFileName, "GameStart=0\nGold=500\n");
  Launch();
  EXPECT_EQ(SerializationData::currentData->gold, 0);
  EXPECT_TRUE(Exists(KeyValueStore::kFileName));
}

TEST_F(LaunchTest, StoreIsKeptWhenTheMigratedRecordCannotBeSavedUntilASaveSucceeds) {
  WriteFile(KeyValueStore::kFileName, "GameStart=2\nGold=300\n");
  // Makes the save inside the launch fail. The SaveData further down succeeds without anything
  // being reset here.
  Storage::SimulateWriteFailure();
  Launch();
  EXPECT_EQ(SerializationData::currentData->gold, 300) << "play goes on with the migrated record";
  EXPECT_TRUE(Exists(KeyValueStore::kFileName)) << "the only durable copy of the progress stays";
  EXPECT_EQ(Serializer::TakeNotice(), SaveNotice::saveFailed);

  // A later save moment works: the progress is in the save now, and the
  // store must not come back over it at the next launch.
  SerializationData::currentData->gold = 900;
  // A successful save also removes the store that the failed migration had kept. If it stayed, its
  // 300 gold could compete with the saved 900 at the next launch.
  Serializer::SaveData();
  EXPECT_FALSE(Exists(KeyValueStore::kFileName));
  EXPECT_EQ(SavedRecord().gold, 900);

  LaunchAgain();
  EXPECT_EQ(SerializationData::currentData->gold, 900);
}

TEST_F(LaunchTest, StoreKeptAfterAFailedMigrationSaveIsCarriedOverAgainWhenNothingWasSaved) {
  WriteFile(KeyValueStore::kFileName, "GameStart=2\nGold=300\n");
  Storage::SimulateWriteFailure();
  Launch();
  // Nothing was saved in between, so there is still no save file and the migration runs a second
  // time from the kept store. This time its save succeeds and the store goes.
  LaunchAgain();
  EXPECT_EQ(SerializationData::currentData->gold, 300);
  EXPECT_FALSE(Exists(KeyValueStore::kFileName));
  EXPECT_EQ(SavedRecord().gold, 300);
}

TEST_F(LaunchTest, TheSmallestUnlockedLevelIsMendedWithoutWrapping) {
  // Taking 1 from the smallest 32-bit integer would overflow, and a wrapped result would be a huge
  // positive level. The value has to end at level 0 instead.
  WriteFile(KeyValueStore::kFileName, "GameStart=4\nUnlockedLvl=-2147483648\n");
  Launch();
  EXPECT_EQ(SerializationData::currentData->currentLevel, 0);
}

TEST_F(LaunchTest, MigratedValuesTheGameCannotUseAreMended) {
  // UnlockedLvl=150 would be level 149, beyond the last index 99, and falls back to 0. Language 40
  // falls back to 0 too, while the largest integer is kept as gold.
  WriteFile(KeyValueStore::kFileName, "GameStart=4\nUnlockedLvl=150\nLanguage=40\nLastDay2=12\nGold=2147483647\n");
  Launch();
  const SerializationData& record = *SerializationData::currentData;
  EXPECT_EQ(record.currentLevel, 0);
  EXPECT_EQ(record.gold, 2147483647) << "the largest gold is a count the game can hold";
  EXPECT_EQ(record.language, 0);
  EXPECT_EQ(record.lastDay1, SerializationData::kNoDay) << "missing, so 0, which is no day";
  EXPECT_EQ(record.lastDay2, 12);
}

// One row: the status in the save and the region in the settings go in; the status afterwards,
// whether consent was asked, and the kind of advertising are expected to come out.
struct Consent {
  int stored;
  const char* region;  // nullptr: no setting
  int status;
  bool asked;
  std::optional<bool> nonPersonalised;  // empty: advertising not started
};

void PrintTo(const Consent& c, std::ostream* os) {
  *os << "stored " << c.stored << ", region " << (c.region ? c.region : "(none)");
}

class ConsentTest : public StartupTest, public ::testing::WithParamInterface<Consent> {};

TEST_P(ConsentTest, StatusDecidesWhetherAdvertisingStarts) {
  const Consent& c = GetParam();
  SerializationData saved;
  saved.statusEEA = c.stored;
  WriteSave(saved);
  // Without a region no settings are written at all, which is a different case from an unknown
  // region such as "moon".
  if (c.region) WriteSettings(std::string(R"({"consentRegion": ")") + c.region + "\"}");
  Launch();

  EXPECT_EQ(SerializationData::currentData->statusEEA, c.status);
  EXPECT_EQ(consent.asked > 0, c.asked);
  if (!c.nonPersonalised) {
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(ads.requests.empty()) << ads.requests.front().kind;
    return;
  }
  ASSERT_FALSE(ads.requests.empty());
  for (const RecordingAdvertising::Request& r : ads.requests)
    EXPECT_EQ(r.nonPersonalised, *c.nonPersonalised) << r.kind;
}

// A stored 0 is the one status that asks: "outside" turns it into 1 and "eea" into 2, while a
// missing or unknown region leaves 0. A status from 1 to 4 is kept whatever the region says.
// Requests go out for 1 and 3 as personalised and for 4 as non-personalised; 0 and 2 send none.
INSTANTIATE_TEST_SUITE_P(Cases, ConsentTest,
                         ::testing::Values(Consent{0, "outside", 1, true, false},
                                           Consent{0, "eea", 2, true, std::nullopt},
                                           Consent{0, nullptr, 0, true, std::nullopt},
                                           Consent{0, "moon", 0, true, std::nullopt},
                                           Consent{1, "eea", 1, false, false},
                                           Consent{2, "outside", 2, false, std::nullopt},
                                           Consent{3, "eea", 3, false, false},
                                           Consent{4, "outside", 4, false, true}));

}  // namespace
}  // namespace hh
