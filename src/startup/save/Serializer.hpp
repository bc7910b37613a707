#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

class SerializationData;

// Something about the save file that the menu tells the player once.
enum class SaveNotice : uint8_t {
  none,
  loadFailedRecoveredFromBackup,  // the save could not be read; the previous one was
  loadFailedFresh,                // neither the save nor its backup could be read
  saveFailed,                     // progress could not be written; it is kept in memory
};

// The steps of one save, in order. A test can stop a save after any of them
// to play the process dying there.
enum class SaveStep : uint8_t {
  BackupWritten,   // the current good file linked or copied beside the backup
  BackupReplaced,  // that copy renamed over "serialDat.gd.bak"
  NewWritten,      // the new record written beside the save and flushed
  NewReplaced,     // the new file renamed over the save
  DirectorySynced,
};

// Writes the current record to the save file, reads it back at launch, and
// deletes it. A save never leaves the player without a readable file: the new
// file is written and flushed beside the old one and renamed over it, and the
// previous good file stays as the backup. A file that cannot be read is kept
// aside under a dated name and the backup is tried in its place.
class Serializer {
 public:
  // The record last written or read; afterwards the same as currentData.
  static SerializationData* gameSave;
  static constexpr std::string_view fileName = "/serialDat.gd";
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kNewSuffix = ".new";
  static constexpr std::string_view kCorruptSuffix = ".corrupt-";

  static void SaveData();
  static void LoadData();
  static void DeleteData();

  static bool SaveFileExists();
  // Empty means the platform's persistent-data directory.
  static void SetDataDir(std::string dir);
  static std::string DataDir();
  static std::string SavePath() { return SavePathIn(DataDir()); }
  static std::string SavePathIn(const std::string& dir) { return dir + std::string(fileName); }

  static SaveNotice pendingNotice();
  // The pending notice, cleared, so that it is shown only once.
  static SaveNotice TakeNotice();

  // The save steps for any record and file; the save tool writes through this.
  static bool WriteRecord(const SerializationData& record, const std::string& savePath, std::string& error);

  // Called after each step; returning false ends the save there as if the
  // process had been killed, leaving the files as they are.
  using StepHook = bool (*)(SaveStep step);
  static StepHook stepHook;

 private:
  static bool Step(SaveStep step);
};

}  // namespace hh
