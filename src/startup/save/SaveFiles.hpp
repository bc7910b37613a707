#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hh {

// The few file operations a safe save needs, each reporting why it failed.
// Kept to the save record so that its steps can be reasoned about one by one.
class SaveFiles {
 public:
  // Larger than any save record could be; a bigger file is not read at all.
  static constexpr size_t kMaxReadBytes = size_t{4} << 20;

  static bool Exists(const std::string& path);
  static bool ReadBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error);
  // Creates or truncates the file, writes every byte and flushes it to the disk.
  static bool WriteDurable(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
  static bool Rename(const std::string& from, const std::string& to, std::string& error);
  // A second name for the same file; fails where the file system has no links.
  static bool Link(const std::string& from, const std::string& to, std::string& error);
  // Makes the renames inside a directory survive a power cut.
  static bool SyncDirectory(const std::string& dir, std::string& error);
  static bool EnsureDirectory(const std::string& dir, std::string& error);
  static bool Remove(const std::string& path, std::string& error);  // a missing file is not an error
  // HELIHAUL_DATA_DIR, else $XDG_DATA_HOME/helihaul, else ~/.local/share/helihaul.
  static std::string DefaultDataDir();
};

}  // namespace hh
