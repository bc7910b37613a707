#include "startup/save/Serializer.hpp"

#include <unistd.h>

#include <ctime>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/device/Storage.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SaveRecordRules.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

SerializationData* Serializer::gameSave = nullptr;
Serializer::StepHook Serializer::stepHook = nullptr;

namespace {

constexpr const char* kLogPrefix = "save: ";
constexpr size_t kStampSize = sizeof "YYYYMMDD-HHMMSS";

SaveNotice gNotice = SaveNotice::none;
LoadOutcome gLastLoad = LoadOutcome::noFile;
bool gSaveFailureReported = false;
// Set when the save file is there but cannot be opened: writing over it
// would destroy progress the player may still get back.
bool gSavingBlocked = false;
std::string gLastSaveError;
std::vector<std::function<void()>> gAfterNextSave;
bool gInterrupted = false;
// Reused between saves so that a save allocates little once warmed up.
std::vector<uint8_t> gNewBytes;

std::string SaveName() { return std::string(Serializer::fileName.substr(1)); }
std::string BackupName() { return SaveName() + std::string(Serializer::kBackupSuffix); }

// Reads and checks a save file. For loading, an out-of-range field is mended
// and reported rather than failing the whole record.
ReadResult ReadRecord(std::string_view name, SerializationData& record, std::string& error, bool mend) {
  std::vector<uint8_t> bytes;
  switch (Storage::ReadLimited(name, Serializer::kMaxFileBytes, bytes, &error)) {
    case Storage::ReadStatus::ok:
      break;
    case Storage::ReadStatus::missing:
      return ReadResult::missing;
    case Storage::ReadStatus::cannotOpen:
    case Storage::ReadStatus::readError:
      return ReadResult::cannotOpen;
    case Storage::ReadStatus::tooLarge:
      error = std::string(name) + " holds more than " + std::to_string(Serializer::kMaxFileBytes) +
              " bytes, more than any save";
      return ReadResult::unreadable;
  }
  NrbfReader::Result result = NrbfReader::Read(bytes);
  if (!result.ok) {
    error = result.error;
    return ReadResult::unreadable;
  }
  std::string mended;
  int n = mend ? SaveRecordRules::Repair(result.record, &mended) : 0;
  if (n > 0)
    std::cerr << kLogPrefix << name << ": " << n << " value(s) out of range set back to the default (first " << mended
              << ")\n";
  record = result.record;
  return ReadResult::ok;
}

// The backup takes a second name for the current file: no copy and no flush,
// since its bytes reached the disk when it was saved. Where the file system
// has no links, a copy does.
bool MakeBackup(std::string& error) {
  if (::link(Storage::Path(SaveName()).c_str(), Storage::Path(BackupName()).c_str()) == 0) return true;
  return Storage::Copy(SaveName(), BackupName(), &error);
}

// A name no earlier corrupt copy has taken: the local time, then a counter.
std::string CorruptName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[kStampSize] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = SaveName() + std::string(Serializer::kCorruptSuffix) + stamp;
  std::string name = base;
  for (int n = 2; Storage::Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Every load fills the same long-lived record, so loading again (tests, the
// benchmark) neither grows memory nor leaves a pointer to a stale copy.
void Adopt(const SerializationData& record) {
  static SerializationData* loaded = SerializationData::Create();
  *loaded = record;
  Serializer::gameSave = loaded;
  SerializationData::currentData = loaded;
}

}  // namespace

bool Serializer::Step(SaveStep step) {
  if (!stepHook || stepHook(step)) return true;
  gInterrupted = true;
  return false;
}

bool Serializer::WriteRecord(const SerializationData& record, std::string& error) {
  gInterrupted = false;
  // Only a file that still reads is worth keeping: a broken one must not
  // push out a backup that works. Between the two steps there is briefly no
  // backup, never no save. A file that cannot even be opened may be whole:
  // it is not replaced.
  SerializationData previous;
  std::string problem;
  ReadResult existing = Storage::Present(SaveName()) ? ReadRecord(SaveName(), previous, problem, false)
                                                      : ReadResult::missing;
  if (existing == ReadResult::cannotOpen) {
    error = problem + "; the save is left as it is";
    return false;
  }
  if (existing == ReadResult::ok) {
    if (!Storage::Delete(BackupName(), &error)) return false;
    if (!Step(SaveStep::OldBackupRemoved)) return false;
    if (!MakeBackup(error)) return false;
    if (!Step(SaveStep::BackupMade)) return false;
  }
  NrbfWriter::Write(record, gNewBytes);
  if (!Storage::WriteBytesAtomic(SaveName(), gNewBytes, &error)) return false;
  return Step(SaveStep::NewReplaced);
}

void Serializer::SaveData() {
  gameSave = SerializationData::currentData;
  std::string error;
  if (gSavingBlocked) {
    gLastSaveError = "the save file could not be opened at launch; nothing is saved over it";
    return;  // the player was told once, at launch
  }
  if (WriteRecord(*gameSave, error)) {
    gSaveFailureReported = false;
    gLastSaveError.clear();
    std::vector<std::function<void()>> actions = std::move(gAfterNextSave);
    gAfterNextSave.clear();
    for (auto& action : actions) action();
    return;
  }
  gLastSaveError = gInterrupted ? "the save was interrupted" : error;
  if (gInterrupted) return;
  // Play goes on with the record in memory; the next save moment tries again.
  if (!gSaveFailureReported) {
    std::cerr << kLogPrefix << "progress not saved, will retry at the next save: " << error << "\n";
    gNotice = SaveNotice::saveFailed;
    gSaveFailureReported = true;
  }
}

void Serializer::BlockSaving(const std::string& why) {
  std::cerr << kLogPrefix << why << "; playing without saving, so that it is not overwritten\n";
  Adopt(SerializationData{});
  gLastLoad = LoadOutcome::cannotOpen;
  gNotice = SaveNotice::cannotOpen;
  gSavingBlocked = true;
}

void Serializer::RestoreBackup() {
  SerializationData record;
  std::string backupError;
  ReadResult backup = ReadRecord(BackupName(), record, backupError, true);
  if (backup == ReadResult::ok) {
    Adopt(record);
    gLastLoad = LoadOutcome::fromBackup;
    gNotice = SaveNotice::loadFailedRecoveredFromBackup;
    // Until the save file is back, the next launch would have only the
    // backup, and the second save after this one would replace it.
    std::string writeError;
    if (!WriteRecord(record, writeError))
      std::cerr << kLogPrefix << "could not put the backup back in place: " << writeError << "\n";
    std::cerr << kLogPrefix << "progress restored from " << BackupName() << "\n";
    return;
  }
  if (backup == ReadResult::cannotOpen) {
    // The backup may be whole behind its permissions: nothing may replace it.
    BlockSaving(BackupName() + " cannot be opened (" + backupError + ")");
    return;
  }
  if (backup != ReadResult::missing)
    std::cerr << kLogPrefix << "the backup cannot be read either (" << backupError << ")\n";
  Adopt(SerializationData{});
  gLastLoad = LoadOutcome::fresh;
  gNotice = SaveNotice::loadFailedFresh;
}

void Serializer::LoadData() {
  gSavingBlocked = false;
  if (!Storage::Present(SaveName())) {
    // A recovery killed between setting the bad file aside and putting the
    // backup back leaves only the backup: it is the player's progress.
    gLastLoad = LoadOutcome::noFile;
    if (Storage::Present(BackupName())) {
      std::cerr << kLogPrefix << SavePath() << " is missing but its backup is there\n";
      RestoreBackup();
    }
    return;
  }
  SerializationData record;
  std::string error;
  switch (ReadRecord(SaveName(), record, error, true)) {
    case ReadResult::ok:
      Adopt(record);
      gLastLoad = LoadOutcome::loaded;
      return;
    case ReadResult::missing:  // gone between the two looks: as if it never was
      gLastLoad = LoadOutcome::noFile;
      return;
    case ReadResult::cannotOpen:
      BlockSaving(SaveName() + " cannot be opened (" + error + ")");
      return;
    case ReadResult::unreadable:
      break;
  }

  std::string kept = CorruptName();
  std::string renameError;
  if (Storage::Rename(SaveName(), kept, &renameError))
    std::cerr << kLogPrefix << SavePath() << " cannot be read (" << error << "); kept as " << kept << "\n";
  else
    std::cerr << kLogPrefix << SavePath() << " cannot be read (" << error << ") nor kept aside (" << renameError
              << ")\n";
  RestoreBackup();
}

void Serializer::DeleteData() {
  // The backup goes too: otherwise a deleted save would come back from it.
  for (const std::string& name : {SaveName(), BackupName()}) {
    std::string error;
    if (!Storage::Delete(name, &error)) std::cerr << kLogPrefix << error << "\n";
  }
}

bool Serializer::SaveFileExists() { return Storage::Present(SaveName()); }

LoadOutcome Serializer::lastLoad() { return gLastLoad; }

ReadResult Serializer::ReadFile(std::string_view name, SerializationData& record, std::string& error) {
  return ReadRecord(name, record, error, false);
}

const std::string& Serializer::LastSaveError() { return gLastSaveError; }

void Serializer::AfterNextSave(std::function<void()> action) { gAfterNextSave.push_back(std::move(action)); }

std::string Serializer::DataDir() { return Storage::DataDir().string(); }

bool Serializer::SetDataDir(const std::string& dir, std::string* error) { return Storage::SetDataDir(dir, error); }

SaveNotice Serializer::pendingNotice() { return gNotice; }

SaveNotice Serializer::TakeNotice() {
  SaveNotice n = gNotice;
  gNotice = SaveNotice::none;
  return n;
}

}  // namespace hh
