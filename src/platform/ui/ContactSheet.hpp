#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hh {

// Lays pictures out in a grid, each with its caption under it, and saves the
// whole as one PNG: many screens seen at a glance (the levels' start sheet).
class ContactSheet {
 public:
  struct Entry {
    std::filesystem::path picture;
    std::string caption;
  };

  // Every cell takes the size of the first picture. Throws std::runtime_error
  // naming the picture that cannot be read or the sheet that cannot be written.
  static void Write(const std::vector<Entry>& entries, int columns, const std::filesystem::path& out);
};

}  // namespace hh
