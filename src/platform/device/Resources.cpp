/*
 * Finds the data directory on first use, remembers it and reads whole files below it.
 */
#include "Resources.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <SDL.h>

#ifndef HELIHAUL_SOURCE_DATA_DIR
#define HELIHAUL_SOURCE_DATA_DIR "data"
#endif

namespace hh {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path Locate() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("HELIHAUL_DATA_ROOT"); env && *env) return env;
  std::error_code ec;
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path exe(base);
    SDL_free(base);
    for (auto candidate : {exe / "data", exe / ".." / "data", exe / ".." / ".." / "data"}) {
      // A folder merely called data is not enough; it must hold lang or art.
      if (std::filesystem::is_directory(candidate / "lang", ec) || std::filesystem::is_directory(candidate / "art", ec))
        return std::filesystem::weakly_canonical(candidate, ec);
    }
  }
  return HELIHAUL_SOURCE_DATA_DIR;
}
}  // namespace

const std::filesystem::path& Resources::DataRoot() {
  // An empty path means "not located yet", so setting an empty root starts the search again.
  if (Root().empty()) Root() = Locate();
  return Root();
}

void Resources::SetDataRoot(const std::filesystem::path& root) { Root() = root; }

std::optional<std::string> Resources::ReadText(const std::string& relative) {
  std::ifstream in(Path(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file sets a fail bit on out, not on in, and therefore returns an empty string.
  if (in.bad()) return std::nullopt;
  return out.str();
}

}  // namespace hh
