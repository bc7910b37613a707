#include "LaunchManager.hpp"

#include <iostream>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Storage.hpp"
#include "platform/services/ConsentSource.hpp"
#include "platform/services/Services.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/KeyValueStore.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SaveRecordRules.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {

namespace {

constexpr const char* kLogPrefix = "launch: ";
constexpr float kNormalTimeScale = 1.0f;
constexpr int32_t kOwned = 1;  // the store's flag for an owned helicopter

std::string Numbered(const char* key, int n) { return key + std::to_string(n); }

}  // namespace

void LaunchManager::Start() {
  if (!Serializer::SaveFileExists()) SerializationData::currentData = SerializationData::Create();
  Serializer::LoadData();
  MigrateOldStore();
  Time::SetTimeScale(kNormalTimeScale);
  SerializationData& record = *SerializationData::currentData;
  if (record.gameStarts < kCountedLaunches) ++record.gameStarts;
  EEACheck();
  StartCoroutine("LoadLevel");
}

void LaunchManager::MigrateOldStore() {
  KeyValueStore store = KeyValueStore::Read();
  if (store.GetInt("GameStart") < 1) return;
  switch (Serializer::lastLoad()) {
    case LoadOutcome::loaded:
    case LoadOutcome::fromBackup:
      // The save is newer than any store it could have come from; the store
      // is kept under another name, in case someone wants to look at it.
      SetStoreAside(store);
      return;
    case LoadOutcome::cannotOpen:
      return;  // nothing can be saved this run, and the save may be the newer
    case LoadOutcome::noFile:
    case LoadOutcome::fresh:
      break;
  }
  Migrate(store, *SerializationData::currentData);
  // The next load would mend a value the game cannot use (a day of 0 from a
  // missing key, a level past the last); mending it now keeps this run the same.
  std::string mended;
  if (int n = SaveRecordRules::Repair(*SerializationData::currentData, &mended))
    std::cerr << kLogPrefix << n << " value(s) from " << KeyValueStore::kFileName
              << " out of range set back to the default (first " << mended << ")\n";
  // Clearing the store first would leave the carried-over progress in memory
  // only, lost if the process ends before the next save moment. So the record
  // is saved first; when that fails the store stays until a later save
  // succeeds, and a launch before that carries the progress over again.
  Serializer::SaveData();
  if (!Serializer::LastSaveError().empty()) {
    std::cerr << kLogPrefix << "the progress carried over from " << KeyValueStore::kFileName
              << " could not be saved; the old store is kept until it can\n";
    Serializer::AfterNextSave([] {
      KeyValueStore later = KeyValueStore::Read();
      ClearStore(later);
    });
    return;
  }
  ClearStore(store);
}

void LaunchManager::ClearStore(KeyValueStore& store) {
  std::string error;
  if (!store.DeleteAll(&error))
    std::cerr << kLogPrefix << KeyValueStore::kFileName << " could not be cleared: " << error << "\n";
}

void LaunchManager::SetStoreAside(KeyValueStore& store) {
  std::string kept = std::string(KeyValueStore::kFileName) + kSetAsideSuffix;
  for (int n = 2; Storage::Present(kept); ++n)
    kept = std::string(KeyValueStore::kFileName) + kSetAsideSuffix + "-" + std::to_string(n);
  std::string error;
  if (Storage::Rename(KeyValueStore::kFileName, kept, &error))
    std::cerr << kLogPrefix << KeyValueStore::kFileName << " not carried over a newer save; kept as " << kept << "\n";
  else
    std::cerr << kLogPrefix << KeyValueStore::kFileName << " could not be set aside: " << error << "\n";
}

void LaunchManager::Migrate(const KeyValueStore& store, SerializationData& record) {
  record.gameStarts = store.GetInt("GameStart");
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
    record.helicoptersUnlocked[h] = store.GetInt(Numbered("ActiveHelicopter", h)) == kOwned;
  // The smallest number has nothing below it; left as it is, the rules mend it.
  const int32_t unlocked = store.GetInt("UnlockedLvl");
  record.currentLevel = unlocked == std::numeric_limits<int32_t>::min() ? unlocked : unlocked - 1;
  record.lastDay1 = store.GetInt("LastDay1");
  record.lastDay2 = store.GetInt("LastDay2");
  record.language = store.GetInt("Language");
  record.soundsOnOff = store.GetInt("SoundOnOff");
  record.musicOnOff = store.GetInt("MusicOnOff");
  record.gold = store.GetInt("Gold");
  for (int n = 1; n <= SerializationData::kLevelCount; ++n) record.levels[n - 1] = store.GetInt(Numbered("Level", n));
  record.currentHelicopter = store.GetInt("ActualHelicopter");
  record.facebook = store.GetInt("FacebookLike") != 0;
  record.tutorial = store.GetInt("Tutorial") != 0;
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
    for (int part = 1; part <= SerializationData::PartCount(h); ++part)
      record.helicopterParts[h][part - 1] = store.GetInt(Numbered("Helicopter", h) + Numbered("Part", part));
}

int LaunchManager::AskConsentStatus() {
  ConsentSource* source = Services::Consent();
  if (!source) return kStatusUnknown;
  switch (source->IsEEA()) {
    case ConsentSource::kOutsideEEA:
      return kStatusOutsideEEA;
    case ConsentSource::kInsideEEA:
      return kStatusInsideEEA;
    default:
      return kStatusUnknown;
  }
}

void LaunchManager::EEACheck() {
  SerializationData& record = *SerializationData::currentData;
  if (record.statusEEA == kStatusUnknown) record.statusEEA = AskConsentStatus();
  switch (record.statusEEA) {
    case kStatusOutsideEEA:
    case kStatusPersonalised:
      StartAdvertising(GlobalFunctions::kPersonalised);
      break;
    case kStatusNonPersonalised:
      StartAdvertising(GlobalFunctions::kNonPersonalised);
      break;
    default:
      break;  // the menu asks the player
  }
}

void LaunchManager::StartAdvertising(int npa) {
  // The scene's services object stands aside when one from an earlier scene
  // survives; then the survivor is the one to ask.
  GlobalFunctions* services = globalFunctions.get();
  if (!services) {
    GameObject* found = gameObject().runtime().FindWithTag(GlobalFunctions::kTag);
    services = found ? found->GetComponent<GlobalFunctions>() : nullptr;
  }
  if (services) services->LoadAds(npa);
}

Routine LaunchManager::LoadLevel() {
  co_await WaitForSeconds{kMenuDelaySeconds};
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(SceneNames::kMenu);
  while (!load->isDone) co_await NextFrame{};
}

const MethodTable* LaunchManager::Methods() const {
  static const MethodTable table = MethodTable("LaunchManager").Coroutine("LoadLevel", &LaunchManager::LoadLevel);
  return &table;
}

}  // namespace hh
