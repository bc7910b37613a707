#include "Storage.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include <SDL.h>

namespace hh {

namespace {

constexpr const char* kOrganisation = "Helihaul";
constexpr const char* kApplication = "Helihaul";
// Used only when SDL cannot name a preference folder (no home directory).
constexpr const char* kFallbackDirName = "helihaul-data";
constexpr mode_t kFileMode = 0644;

std::filesystem::path& Dir() {
  static std::filesystem::path dir;
  return dir;
}

bool gFailNextWrite = false;

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

bool CheckName(std::string_view name, std::string* error) {
  if (Storage::IsValidName(name)) return true;
  return Fail(error, "not a plain file name: " + Quoted(name));
}

std::string SystemError(const std::string& what, const std::filesystem::path& path, int code) {
  return what + " " + path.string() + ": " + std::strerror(code);
}

std::filesystem::path DefaultDir() {
  if (char* pref = SDL_GetPrefPath(kOrganisation, kApplication)) {
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return dir;
  }
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::current_path(ec) / kFallbackDirName;
  std::filesystem::create_directories(dir, ec);
  std::cerr << "storage: no preference folder (" << SDL_GetError() << "), keeping data in " << dir.string() << std::endl;
  return dir;
}

// A rename is only durable once the directory entry itself reaches the disk.
// Losing that leaves the old file in place, which is still consistent, so a
// failure here is not reported.
void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

const std::filesystem::path& Storage::DataDir() {
  if (Dir().empty()) Dir() = DefaultDir();
  return Dir();
}

bool Storage::SetDataDir(const std::filesystem::path& dir, std::string* error) {
  if (dir.empty()) return Fail(error, "the data directory name is empty");
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
  if (ec) return Fail(error, "cannot use data directory " + dir.string() + ": " + ec.message());
  std::filesystem::create_directories(absolute, ec);
  if (ec) return Fail(error, "cannot create data directory " + dir.string() + ": " + ec.message());
  if (!std::filesystem::is_directory(absolute, ec))
    return Fail(error, "data directory " + dir.string() + " is not a directory");
  Dir() = absolute.lexically_normal();
  return true;
}

bool Storage::IsValidName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path Storage::Path(std::string_view name) {
  if (!IsValidName(name)) return {};
  return DataDir() / std::string(name);
}

bool Storage::Exists(std::string_view name) {
  if (!IsValidName(name)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(Path(name), ec);
}

std::optional<std::vector<uint8_t>> Storage::ReadBytes(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  std::ifstream in(Path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Storage::ReadText(std::string_view name) {
  auto bytes = ReadBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Storage::WriteBytesAtomic(std::string_view name, const std::vector<uint8_t>& bytes, std::string* error) {
  return WriteAtomic(name, bytes.data(), bytes.size(), error);
}

bool Storage::WriteTextAtomic(std::string_view name, std::string_view text, std::string* error) {
  return WriteAtomic(name, text.data(), text.size(), error);
}

bool Storage::WriteAtomic(std::string_view name, const void* data, size_t size, std::string* error) {
  if (!CheckName(name, error)) return false;
  const std::filesystem::path target = Path(name);
  std::filesystem::path temp = target;
  temp += kTempSuffix;

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) return Fail(error, SystemError("cannot create", temp, errno));

  const bool simulated = gFailNextWrite;
  gFailNextWrite = false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::string failure;
  if (simulated) {
    WriteAll(fd, bytes, size / 2);
    failure = "cannot write " + temp.string() + ": simulated write failure";
  } else if (!WriteAll(fd, bytes, size)) {
    failure = SystemError("cannot write", temp, errno);
  } else if (::fsync(fd) != 0) {
    failure = SystemError("cannot flush", temp, errno);
  }
  if (::close(fd) != 0 && failure.empty()) failure = SystemError("cannot close", temp, errno);
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
    failure = SystemError("cannot replace", target, errno);

  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return Fail(error, std::move(failure));
  }
  SyncDirectory(DataDir());
  return true;
}

bool Storage::Rename(std::string_view from, std::string_view to, std::string* error) {
  if (!CheckName(from, error) || !CheckName(to, error)) return false;
  if (::rename(Path(from).c_str(), Path(to).c_str()) != 0) {
    const int code = errno;
    return Fail(error, SystemError("cannot rename", Path(from), code));
  }
  SyncDirectory(DataDir());
  return true;
}

bool Storage::Delete(std::string_view name, std::string* error) {
  if (!CheckName(name, error)) return false;
  if (::unlink(Path(name).c_str()) != 0 && errno != ENOENT) {
    const int code = errno;
    return Fail(error, SystemError("cannot delete", Path(name), code));
  }
  return true;
}

bool Storage::Copy(std::string_view from, std::string_view to, std::string* error) {
  if (!CheckName(from, error) || !CheckName(to, error)) return false;
  auto bytes = ReadBytes(from);
  if (!bytes) return Fail(error, "cannot read " + Path(from).string());
  return WriteBytesAtomic(to, *bytes, error);
}

void Storage::SimulateWriteFailure() { gFailNextWrite = true; }

}  // namespace hh
