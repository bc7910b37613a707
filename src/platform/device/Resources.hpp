#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hh {

// The game's read-only data (data/: languages, levels, art, audio).
// Located once: HELIHAUL_DATA_ROOT, else data/ beside or above the executable,
// else the source tree's data/ that the build knows.
class Resources {
 public:
  static const std::filesystem::path& DataRoot();
  static void SetDataRoot(const std::filesystem::path& root);
  static std::filesystem::path Path(const std::string& relative) { return DataRoot() / relative; }
  // The whole file, or nothing when it does not exist or cannot be read.
  static std::optional<std::string> ReadText(const std::string& relative);
};

}  // namespace hh
