#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

// The player's persistent data: the save file, settings, analytics. Every file
// lives directly in one directory, SDL's per-user preference folder unless the
// runner points it elsewhere. Names are bare file names; anything that could
// climb out of the directory is refused, since a settings value may end up in one.
// Functions that can fail return false and, when `error` is given, say why.
// Nothing the game writes follows a link: files are made exclusively under
// fresh names and renamed into place, so a link planted in the folder cannot
// send a write anywhere else.
class Storage {
 public:
  static const std::filesystem::path& DataDir();
  // Creates the directory when it is missing; on failure the old one stays.
  static bool SetDataDir(const std::filesystem::path& dir, std::string* error = nullptr);

  static bool IsValidName(std::string_view name);
  // Empty for a name that IsValidName refuses.
  static std::filesystem::path Path(std::string_view name);
  static bool Exists(std::string_view name);

  static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);

  // How a bounded read went. A file that is there but cannot be opened
  // (permissions, a link that loops) is not the same as one that is damaged:
  // the first must be left alone, the second may be set aside.
  enum class ReadStatus : uint8_t { ok, missing, cannotOpen, tooLarge, readError };
  // Reads at most maxBytes: a larger file (or an endless one such as
  // /dev/zero) stops the read with tooLarge rather than filling memory.
  // Works on any path; ReadLimited(name...) reads a file of the data directory.
  static ReadStatus ReadFileLimited(const std::filesystem::path& path, uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                                    std::string* error = nullptr);
  static ReadStatus ReadLimited(std::string_view name, uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                                std::string* error = nullptr);
  // Something is there under the name, a file or a link, even one that cannot be opened.
  static bool Present(std::string_view name);

  // Readers see either the whole old file or the whole new one, even when the
  // process dies half way: the bytes go to a temporary file beside the target,
  // reach the disk, and only then replace it.
  static bool WriteBytesAtomic(std::string_view name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  static bool WriteTextAtomic(std::string_view name, std::string_view text, std::string* error = nullptr);

  // Adds text to the end of the file, creating it (readable by the player
  // only) when missing. A link planted under the name is not followed.
  static bool Append(std::string_view name, std::string_view text, std::string* error = nullptr);

  // Holds the data directory for this process alone: a second game or save
  // import on the same folder would race the first one's saves. The lock is
  // released when the process ends, however it ends. Taking it again in the
  // same process is a no-op.
  static bool LockDataDir(std::string* error = nullptr);
  static constexpr const char* kLockName = "helihaul.lock";
  // From now on every write, rename and delete fails with `reason` (a second
  // game on a folder another one holds plays without touching it). An empty
  // reason allows writing again.
  static void RefuseWrites(std::string reason);

  // Replaces `to` when it exists.
  static bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr);
  // A file that is already absent counts as deleted.
  static bool Delete(std::string_view name, std::string* error = nullptr);
  // Written atomically, like WriteBytesAtomic.
  static bool Copy(std::string_view from, std::string_view to, std::string* error = nullptr);

  // Makes the next atomic write stop half way through its temporary file, as a
  // full disk would, so that the recovery path can be exercised.
  static void SimulateWriteFailure();

  // A temporary file is NAME.tmp.PID.N: no two writers share one, and the
  // next write of NAME removes what a killed one left behind.
  static constexpr const char* kTempSuffix = ".tmp";

 private:
  static bool WriteAtomic(std::string_view name, const void* data, size_t size, std::string* error);
};

}  // namespace hh
