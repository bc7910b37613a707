/*
 * Wraps POSIX and std::filesystem calls so that a failed operation returns false with a readable
 * message. The methods share no state, and the caller puts them in order. To replace a file
 * without risking the old one, use WriteDurable on a temporary name, Rename it over the target,
 * then SyncDirectory on the directory.
 */
#include "startup/save/SaveFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace hh {

namespace {

constexpr mode_t kFileMode = 0644;

// Reads errno, so it must run before another call can overwrite it. In a return statement it
// finishes before the Descriptor closes.
bool Failed(std::string& error, const char* action, const std::string& path) {
  error = std::string("cannot ") + action + " " + path + ": " + std::strerror(errno);
  return false;
}

// Closes on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, perhaps hitting a file opened in between.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // close() can be the first to report a failed write, so its result counts.
  bool Close() {
    int fd = fd_;
    // Cleared before closing, so the destructor does not close it again even if close() fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

// False for any stat failure, such as a directory that may not be searched, and true for
// directories too.
bool SaveFiles::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool SaveFiles::ReadBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return Failed(error, "open", path);
  struct stat st {};
  // Asks the open descriptor, not the path, so the size belongs to the file being read even if the
  // name is replaced meanwhile.
  if (::fstat(fd.get(), &st) != 0) return Failed(error, "read", path);
  // Checked before the resize, so an oversized file costs no memory.
  if (static_cast<uint64_t>(st.st_size) > kMaxReadBytes) {
    error = path + " holds " + std::to_string(st.st_size) + " bytes, more than any save";
    return false;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  // read() may return less than asked, so it continues from done. Bytes appended after the fstat
  // are not read.
  while (done < out.size()) {
    ssize_t n = ::read(fd.get(), out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(error, "read", path);
    if (n == 0) break;  // shrank while we read
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return true;
}

// Truncation happens at open, so a failure later leaves a partial file and the old contents are
// gone.
bool SaveFiles::WriteDurable(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
  if (fd.get() < 0) return Failed(error, "create", path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(error, "write", path);
    done += static_cast<size_t>(n);
  }
  // A successful write() may have reached only the page cache.
  if (::fsync(fd.get()) != 0) return Failed(error, "flush", path);
  if (!fd.Close()) return Failed(error, "close", path);
  return true;
}

bool SaveFiles::Rename(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  return Failed(error, "rename", from + " to " + to);
}

// Unlike Rename, this fails if the target name already exists.
bool SaveFiles::Link(const std::string& from, const std::string& to, std::string& error) {
  if (::link(from.c_str(), to.c_str()) == 0) return true;
  return Failed(error, "link", from + " to " + to);
}

bool SaveFiles::SyncDirectory(const std::string& dir, std::string& error) {
  Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return Failed(error, "open", dir);
  if (::fsync(fd.get()) != 0) return Failed(error, "flush", dir);
  return true;
}

bool SaveFiles::EnsureDirectory(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // create_directories also returns false when the directory already exists, so ec decides
  // instead.
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  error = "cannot create the directory " + dir + ": " + (ec ? ec.message() : std::string("a file is in the way"));
  return false;
}

bool SaveFiles::Remove(const std::string& path, std::string& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  return Failed(error, "delete", path);
}

// An empty variable counts as unset. The first is used as it stands, while the others get a
// subdirectory appended. Nothing is created here.
std::string SaveFiles::DefaultDataDir() {
  if (const char* dir = std::getenv("HELIHAUL_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/helihaul";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/helihaul";
  return ".";
}

}  // namespace hh
