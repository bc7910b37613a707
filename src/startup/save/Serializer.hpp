#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hh {

class SerializationData;

// Something about the save file that the menu tells the player once.
enum class SaveNotice : uint8_t {
  none,
  loadFailedRecoveredFromBackup,  // the save could not be read; the previous one was
  loadFailedFresh,                // neither the save nor its backup could be read
  saveFailed,                     // progress could not be written; it is kept in memory
  cannotOpen,                     // the save is there but cannot be opened; nothing is saved over it
};

// What the launch's read of the save file found.
enum class LoadOutcome : uint8_t {
  noFile,         // neither the save nor its backup is there
  loaded,         // the save file
  fromBackup,     // the save was missing or unreadable; its backup is the record now
  fresh,          // neither could be read; a fresh record
  cannotOpen,     // the save is there but cannot be opened; a fresh record, and no saving
};

// How reading one save file went.
enum class ReadResult : uint8_t { ok, missing, cannotOpen, unreadable };

// The steps of one save, in order. A test can stop a save after any of them
// to play the process dying there; the new file itself is written beside the
// save, flushed and renamed over it in one step of the storage layer, which
// keeps that step whole.
enum class SaveStep : uint8_t {
  OldBackupRemoved,  // the backup before last is gone
  BackupMade,        // "serialDat.gd.bak" is now the current good file
  NewReplaced,       // the new record is the save file
};

// Writes the current record to the save file, reads it back at launch, and
// deletes it, through the storage layer's data directory. A save never leaves
// the player without a readable file: the new file is written and flushed
// beside the old one and renamed over it, and the previous good file stays as
// the backup. A file that cannot be read is kept aside under a dated name and
// the backup is tried in its place.
class Serializer {
 public:
  // The record last written or read; afterwards the same as currentData.
  static SerializationData* gameSave;
  static constexpr std::string_view fileName = "/serialDat.gd";
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kCorruptSuffix = ".corrupt-";
  // Larger than any save record could be; a bigger file is not read at all.
  static constexpr uintmax_t kMaxFileBytes = uintmax_t{1} << 20;

  static void SaveData();
  static void LoadData();
  static void DeleteData();

  static bool SaveFileExists();
  static LoadOutcome lastLoad();
  // Reads and checks a save file of the data directory without mending it.
  static ReadResult ReadFile(std::string_view name, SerializationData& record, std::string& error);
  // Why the last save did not reach the file; empty once one has.
  static const std::string& LastSaveError();
  // Runs once, right after the next save that reaches the file.
  static void AfterNextSave(std::function<void()> action);
  // The platform's persistent-data directory, as the storage layer keeps it.
  static std::string DataDir();
  static bool SetDataDir(const std::string& dir, std::string* error = nullptr);
  static std::string SavePath() { return DataDir() + std::string(fileName); }

  static SaveNotice pendingNotice();
  // The pending notice, cleared, so that it is shown only once.
  static SaveNotice TakeNotice();

  // The save steps for any record; the save tool writes through this.
  static bool WriteRecord(const SerializationData& record, std::string& error);

  // Called after each step; returning false ends the save there as if the
  // process had been killed, leaving the files as they are.
  using StepHook = bool (*)(SaveStep step);
  static StepHook stepHook;

 private:
  static bool Step(SaveStep step);
  static void RestoreBackup();
  // A file of the save cannot be opened: play from a fresh record in memory, write nothing.
  static void BlockSaving(const std::string& why);
};

}  // namespace hh
