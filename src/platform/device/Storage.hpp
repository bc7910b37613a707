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

  // Readers see either the whole old file or the whole new one, even when the
  // process dies half way: the bytes go to a temporary file beside the target,
  // reach the disk, and only then replace it.
  static bool WriteBytesAtomic(std::string_view name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  static bool WriteTextAtomic(std::string_view name, std::string_view text, std::string* error = nullptr);

  // Replaces `to` when it exists.
  static bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr);
  // A file that is already absent counts as deleted.
  static bool Delete(std::string_view name, std::string* error = nullptr);
  // Written atomically, like WriteBytesAtomic.
  static bool Copy(std::string_view from, std::string_view to, std::string* error = nullptr);

  // Makes the next atomic write stop half way through its temporary file, as a
  // full disk would, so that the recovery path can be exercised.
  static void SimulateWriteFailure();

  static constexpr const char* kTempSuffix = ".tmp";

 private:
  static bool WriteAtomic(std::string_view name, const void* data, size_t size, std::string* error);
};

}  // namespace hh
