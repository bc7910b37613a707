#include "startup/save/Serializer.hpp"

#include <unistd.h>

#include <ctime>
#include <filesystem>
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
bool gSaveFailureReported = false;
bool gInterrupted = false;
// Reused between saves so that a save allocates little once warmed up.
std::vector<uint8_t> gNewBytes;

std::string SaveName() { return std::string(Serializer::fileName.substr(1)); }
std::string BackupName() { return SaveName() + std::string(Serializer::kBackupSuffix); }

// Reads and checks a save file. For loading, an out-of-range field is mended
// and reported rather than failing the whole record.
bool ReadRecord(const std::string& name, SerializationData& record, std::string& error, bool mend) {
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(Storage::Path(name), ec);
  if (ec) {
    error = "cannot read " + name + ": " + ec.message();
    return false;
  }
  if (size > Serializer::kMaxFileBytes) {
    error = name + " holds " + std::to_string(size) + " bytes, more than any save";
    return false;
  }
  std::optional<std::vector<uint8_t>> bytes = Storage::ReadBytes(name);
  if (!bytes) {
    error = "cannot read " + name;
    return false;
  }
  NrbfReader::Result result = NrbfReader::Read(*bytes);
  if (!result.ok) {
    error = result.error;
    return false;
  }
  std::string mended;
  int n = mend ? SaveRecordRules::Repair(result.record, &mended) : 0;
  if (n > 0)
    std::cerr << kLogPrefix << name << ": " << n << " value(s) out of range set back to the default (first " << mended
              << ")\n";
  record = result.record;
  return true;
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
  // backup, never no save.
  SerializationData previous;
  std::string unreadable;
  if (Storage::Exists(SaveName()) && ReadRecord(SaveName(), previous, unreadable, false)) {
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
  if (WriteRecord(*gameSave, error)) {
    gSaveFailureReported = false;
    return;
  }
  if (gInterrupted) return;
  // Play goes on with the record in memory; the next save moment tries again.
  if (!gSaveFailureReported) {
    std::cerr << kLogPrefix << "progress not saved, will retry at the next save: " << error << "\n";
    gNotice = SaveNotice::saveFailed;
    gSaveFailureReported = true;
  }
}

void Serializer::LoadData() {
  if (!Storage::Exists(SaveName())) return;
  SerializationData record;
  std::string error;
  if (ReadRecord(SaveName(), record, error, true)) {
    Adopt(record);
    return;
  }

  std::string kept = CorruptName();
  std::string renameError;
  if (Storage::Rename(SaveName(), kept, &renameError))
    std::cerr << kLogPrefix << SavePath() << " cannot be read (" << error << "); kept as " << kept << "\n";
  else
    std::cerr << kLogPrefix << SavePath() << " cannot be read (" << error << ") nor kept aside (" << renameError
              << ")\n";

  std::string backupError;
  if (Storage::Exists(BackupName()) && ReadRecord(BackupName(), record, backupError, true)) {
    Adopt(record);
    gNotice = SaveNotice::loadFailedRecoveredFromBackup;
    // Until the save file is back, the next launch would find no file and
    // start afresh, losing what the backup just gave back.
    std::string writeError;
    if (!WriteRecord(record, writeError))
      std::cerr << kLogPrefix << "could not put the backup back in place: " << writeError << "\n";
    std::cerr << kLogPrefix << "progress restored from " << BackupName() << "\n";
    return;
  }
  if (!backupError.empty()) std::cerr << kLogPrefix << "the backup cannot be read either (" << backupError << ")\n";
  Adopt(SerializationData{});
  gNotice = SaveNotice::loadFailedFresh;
}

void Serializer::DeleteData() {
  // The backup goes too: otherwise a deleted save would come back from it.
  for (const std::string& name : {SaveName(), BackupName()}) {
    std::string error;
    if (!Storage::Delete(name, &error)) std::cerr << kLogPrefix << error << "\n";
  }
}

bool Serializer::SaveFileExists() { return Storage::Exists(SaveName()); }

std::string Serializer::DataDir() { return Storage::DataDir().string(); }

bool Serializer::SetDataDir(const std::string& dir, std::string* error) { return Storage::SetDataDir(dir, error); }

SaveNotice Serializer::pendingNotice() { return gNotice; }

SaveNotice Serializer::TakeNotice() {
  SaveNotice n = gNotice;
  gNotice = SaveNotice::none;
  return n;
}

}  // namespace hh
