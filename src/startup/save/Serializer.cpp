#include "startup/save/Serializer.hpp"

#include <ctime>
#include <iostream>

#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SaveFiles.hpp"
#include "startup/save/SaveRecordRules.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

SerializationData* Serializer::gameSave = nullptr;
Serializer::StepHook Serializer::stepHook = nullptr;

namespace {

constexpr const char* kLogPrefix = "save: ";
constexpr size_t kStampSize = sizeof "YYYYMMDD-HHMMSS";

std::string gDataDir;
SaveNotice gNotice = SaveNotice::none;
bool gSaveFailureReported = false;
bool gInterrupted = false;
// Reused between saves so that saving allocates nothing once warmed up.
std::vector<uint8_t> gNewBytes;
std::vector<uint8_t> gOldBytes;

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Reads and checks a save file. For loading, an out-of-range field is mended
// and reported rather than failing the whole record.
bool ReadRecord(const std::string& path, SerializationData& record, std::string& error, bool mend) {
  if (!SaveFiles::ReadBytes(path, gOldBytes, error)) return false;
  NrbfReader::Result result = NrbfReader::Read(gOldBytes);
  if (!result.ok) {
    error = result.error;
    return false;
  }
  std::string mended;
  int n = mend ? SaveRecordRules::Repair(result.record, &mended) : 0;
  if (n > 0)
    std::cerr << kLogPrefix << path << ": " << n << " value(s) out of range set back to the default (first "
              << mended << ")\n";
  record = result.record;
  return true;
}

// A name no earlier corrupt copy has taken: the local time, then a counter.
std::string CorruptName(const std::string& savePath) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[kStampSize] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = savePath + std::string(Serializer::kCorruptSuffix) + stamp;
  std::string name = base;
  for (int n = 2; SaveFiles::Exists(name); ++n) name = base + "-" + std::to_string(n);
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

bool Serializer::WriteRecord(const SerializationData& record, const std::string& savePath, std::string& error) {
  gInterrupted = false;
  const std::string dir = DirectoryOf(savePath);
  const std::string backupPath = savePath + std::string(kBackupSuffix);
  const std::string newPath = savePath + std::string(kNewSuffix);
  const std::string newBackupPath = backupPath + std::string(kNewSuffix);
  if (!SaveFiles::EnsureDirectory(dir, error)) return false;

  // Only a file that still reads is worth keeping: a broken one must not
  // push out a backup that works.
  SerializationData previous;
  std::string unreadable;
  if (SaveFiles::Exists(savePath) && ReadRecord(savePath, previous, unreadable, false)) {
    // A second name for the old file costs no copy and no flush: its bytes
    // reached the disk when it was saved. Where links are missing, copy.
    std::string linkError;
    if (!SaveFiles::Remove(newBackupPath, error)) return false;
    if (!SaveFiles::Link(savePath, newBackupPath, linkError) &&
        !SaveFiles::WriteDurable(newBackupPath, gOldBytes, error))
      return false;
    if (!Step(SaveStep::BackupWritten)) return false;
    if (!SaveFiles::Rename(newBackupPath, backupPath, error)) return false;
    if (!Step(SaveStep::BackupReplaced)) return false;
  }

  NrbfWriter::Write(record, gNewBytes);
  if (!SaveFiles::WriteDurable(newPath, gNewBytes, error)) return false;
  if (!Step(SaveStep::NewWritten)) return false;
  if (!SaveFiles::Rename(newPath, savePath, error)) return false;
  if (!Step(SaveStep::NewReplaced)) return false;
  if (!SaveFiles::SyncDirectory(dir, error)) return false;
  return Step(SaveStep::DirectorySynced);
}

void Serializer::SaveData() {
  gameSave = SerializationData::currentData;
  std::string error;
  if (WriteRecord(*gameSave, SavePath(), error)) {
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
  const std::string path = SavePath();
  if (!SaveFiles::Exists(path)) return;
  SerializationData record;
  std::string error;
  if (ReadRecord(path, record, error, true)) {
    Adopt(record);
    return;
  }

  std::string kept = CorruptName(path);
  std::string renameError;
  if (SaveFiles::Rename(path, kept, renameError))
    std::cerr << kLogPrefix << path << " cannot be read (" << error << "); kept as " << kept << "\n";
  else
    std::cerr << kLogPrefix << path << " cannot be read (" << error << ") nor kept aside (" << renameError << ")\n";

  const std::string backupPath = path + std::string(kBackupSuffix);
  std::string backupError;
  if (SaveFiles::Exists(backupPath) && ReadRecord(backupPath, record, backupError, true)) {
    Adopt(record);
    gNotice = SaveNotice::loadFailedRecoveredFromBackup;
    // Until the save file is back, the next launch would find no file and
    // start afresh, losing what the backup just gave back.
    std::string writeError;
    if (!WriteRecord(record, path, writeError))
      std::cerr << kLogPrefix << "could not put the backup back in place: " << writeError << "\n";
    std::cerr << kLogPrefix << "progress restored from " << backupPath << "\n";
    return;
  }
  if (!backupError.empty()) std::cerr << kLogPrefix << "the backup cannot be read either (" << backupError << ")\n";
  Adopt(SerializationData{});
  gNotice = SaveNotice::loadFailedFresh;
}

void Serializer::DeleteData() {
  const std::string path = SavePath();
  const std::string backupPath = path + std::string(kBackupSuffix);
  std::string error;
  // The backup goes too: otherwise a deleted save would come back from it.
  for (const std::string& p : {path, backupPath, path + std::string(kNewSuffix), backupPath + std::string(kNewSuffix)})
    if (!SaveFiles::Remove(p, error)) std::cerr << kLogPrefix << error << "\n";
}

bool Serializer::SaveFileExists() { return SaveFiles::Exists(SavePath()); }

void Serializer::SetDataDir(std::string dir) { gDataDir = std::move(dir); }

std::string Serializer::DataDir() { return gDataDir.empty() ? SaveFiles::DefaultDataDir() : gDataDir; }

SaveNotice Serializer::pendingNotice() { return gNotice; }

SaveNotice Serializer::TakeNotice() {
  SaveNotice n = gNotice;
  gNotice = SaveNotice::none;
  return n;
}

}  // namespace hh
