/*
 * Keeps the player's files in one data directory. Names are checked before they become paths;
 * ReadFileLimited is the reader that takes a ready path. Whole-file writes fill a temporary file,
 * flush it and rename it over the target, so the target holds either the old contents or the new.
 * Methods that report errors return false or a status and put the text in an optional string. The
 * directory, the lock and the refusal reason are shared by the whole process. LockDataDir should
 * come before any writing, because the removal of stale temporary files counts on it.
 */
#include "Storage.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
// The player's progress and events are theirs alone.
constexpr mode_t kFileMode = 0600;
// Attempts at a fresh temporary name before giving up; only names planted by
// someone else can use them up.
constexpr int kTempNameTries = 100;
constexpr size_t kReadChunk = 64 * 1024;

std::filesystem::path& Dir() {
  static std::filesystem::path dir;
  return dir;
}

// Armed by SimulateWriteFailure and cleared by the next write that gets its temporary file open; a
// write turned away earlier leaves it armed.
bool gFailNextWrite = false;
int gTempCounter = 0;

// The descriptor stays open for as long as the lock is held, because closing it gives the lock up.
// -1 means no lock.
struct HeldLock {
  std::filesystem::path dir;
  int fd = -1;
};
HeldLock gLock;
std::string gRefusal;  // why nothing may be written; empty when writing is allowed

// True means writing is barred, the opposite sense of CheckName, which is why callers test them as
// !CheckName || Refused.
bool Refused(std::string* error) {
  if (gRefusal.empty()) return false;
  if (error) *error = gRefusal;
  return true;
}

// Returns false so that a caller can report and leave in one statement. With a null error the text
// is dropped.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

bool CheckName(std::string_view name, std::string* error) {
  if (Storage::IsValidName(name)) return true;
  return Fail(error, "not a plain file name: " + Quoted(name));
}

// The code is a parameter so that callers can save errno before a call such as close replaces it.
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

// write may take fewer bytes than offered: if it takes 60 of 100, data moves on by 60 and 40
// remain. An interrupted call is repeated. On false, errno still tells the cause.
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

// The reference is to the stored path itself, so it shows a later SetDataDir too.
const std::filesystem::path& Storage::DataDir() {
  if (Dir().empty()) Dir() = DefaultDir();
  return Dir();
}

// The stored directory changes only after every check has passed, so a failure leaves the former
// one in use. Making the path absolute keeps it valid if the working directory changes. A lock on
// the former folder stays until LockDataDir takes the new one.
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
  // Two dots are refused wherever they stand, so "a..b" is invalid too.
  if (name.find("..") != std::string_view::npos) return false;
  // The length 3 keeps the NUL in the set; without it the literal would end there. A NUL inside a
  // name would cut the path short in system calls.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path Storage::Path(std::string_view name) {
  if (!IsValidName(name)) return {};
  return DataDir() / std::string(name);
}

// Follows links: a link to a regular file counts, a dangling one does not.
bool Storage::Exists(std::string_view name) {
  if (!IsValidName(name)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(Path(name), ec);
}

std::optional<std::vector<uint8_t>> Storage::ReadBytes(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  std::ifstream in(Path(name), std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Counts the bytes that arrive instead of relying on a reported size, so a file that grows
// meanwhile still meets the limit. For any status but ok, bytes ends up empty.
Storage::ReadStatus Storage::ReadFileLimited(const std::filesystem::path& path, uintmax_t maxBytes,
                                             std::vector<uint8_t>& bytes, std::string* error) {
  bytes.clear();
  // O_NONBLOCK keeps open from waiting on a pipe that has no writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int code = errno;
    Fail(error, SystemError("cannot open", path, code));
    return code == ENOENT ? ReadStatus::missing : ReadStatus::cannotOpen;
  }
  struct stat info {};
  // Opening a folder for reading succeeds, so folders have to be sorted out here.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    Fail(error, path.string() + " is a folder");
    return ReadStatus::cannotOpen;
  }
  ReadStatus status = ReadStatus::ok;
  uint8_t chunk[kReadChunk];
  while (true) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) {
      Fail(error, SystemError("cannot read", path, errno));
      status = ReadStatus::readError;
      break;
    }
    if (n == 0) break;
    // Tested before the chunk is added, so bytes never outgrows the limit. With a limit of 10, 10
    // bytes pass and 11 give tooLarge.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      Fail(error, path.filename().string() + " holds more than " + std::to_string(maxBytes) + " bytes");
      status = ReadStatus::tooLarge;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  if (status != ReadStatus::ok) bytes.clear();
  return status;
}

Storage::ReadStatus Storage::ReadLimited(std::string_view name, uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                                         std::string* error) {
  // A bad name counts as missing; only the error text tells the two apart.
  if (!CheckName(name, error)) return ReadStatus::missing;
  return ReadFileLimited(Path(name), maxBytes, bytes, error);
}

// Looks at the entry itself without following links, so a dangling link is present here though
// Exists says no.
bool Storage::Present(std::string_view name) {
  if (!IsValidName(name)) return false;
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::symlink_status(Path(name), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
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

namespace {

// The suffix must be followed by a dot or by nothing, so a longer name that merely begins the same
// way is left alone.
bool IsTempOf(const std::string& entry, const std::string& target) {
  const std::string prefix = target + Storage::kTempSuffix;
  return entry.rfind(prefix, 0) == 0 && (entry.size() == prefix.size() || entry[prefix.size()] == '.');
}

// Temporary files of `name` left by a write that never finished. Only this
// process writes in the folder while it holds the lock, so none is live.
void RemoveStaleTemps(const std::filesystem::path& dir, const std::string& name) {
  std::error_code ec;
  // An error while scanning ends the cleanup quietly. The write can still go on, since CreateTemp
  // looks for an unused name.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (IsTempOf(entry, name)) ::unlink(it->path().c_str());
  }
}

// A new file under a name nobody else has, never through a link.
int CreateTemp(const std::filesystem::path& target, std::filesystem::path& temp, std::string* error) {
  for (int tries = 0; tries < kTempNameTries; ++tries) {
    temp = target;
    temp += std::string(Storage::kTempSuffix) + "." + std::to_string(::getpid()) + "." + std::to_string(++gTempCounter);
    // O_EXCL fails with EEXIST if the name is taken, even by a link. Only that error is worth
    // another try, with the next counter value.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      Fail(error, SystemError("cannot create", temp, errno));
      return -1;
    }
  }
  Fail(error, "cannot create a temporary file beside " + target.string() + ": every name is taken");
  return -1;
}

}  // namespace

// The order is what protects the target: write everything, flush, close, then rename. Renaming
// before the flush could leave a partial file under the target's name after a crash. Until the
// rename the target is untouched, and any failure after the temporary file is created removes it.
bool Storage::WriteAtomic(std::string_view name, const void* data, size_t size, std::string* error) {
  if (!CheckName(name, error) || Refused(error)) return false;
  const std::filesystem::path target = Path(name);
  RemoveStaleTemps(DataDir(), std::string(name));
  std::filesystem::path temp;
  // The temporary file lies beside the target because rename cannot cross file systems.
  int fd = CreateTemp(target, temp, error);
  if (fd < 0) return false;

  // Taken and cleared together, so one request fails one write.
  const bool simulated = gFailNextWrite;
  gFailNextWrite = false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::string failure;
  if (simulated) {
    // Half the data, 50 of 100 bytes, is really written, which gives the cleanup below a partial
    // file to remove.
    WriteAll(fd, bytes, size / 2);
    failure = "cannot write " + temp.string() + ": simulated write failure";
  } else if (!WriteAll(fd, bytes, size)) {
    failure = SystemError("cannot write", temp, errno);
  } else if (::fsync(fd) != 0) {
    failure = SystemError("cannot flush", temp, errno);
  }
  // Closes whatever happened before, but keeps an earlier failure as the reported cause.
  if (::close(fd) != 0 && failure.empty()) failure = SystemError("cannot close", temp, errno);
  // rename replaces a link planted under the target's name; it never writes through it.
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
    failure = SystemError("cannot replace", target, errno);

  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return Fail(error, std::move(failure));
  }
  SyncDirectory(DataDir());
  return true;
}

// Adds to the file in place, with no temporary file and no flush, so a failure partway can leave
// part of the text behind. O_NOFOLLOW makes the open fail if the name is a link.
bool Storage::Append(std::string_view name, std::string_view text, std::string* error) {
  if (!CheckName(name, error) || Refused(error)) return false;
  const std::filesystem::path path = Path(name);
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) return Fail(error, SystemError("cannot append to", path, errno));
  const bool written = WriteAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // Saved before close can change it; it has meaning only when the write failed.
  const int code = errno;
  ::close(fd);
  return written ? true : Fail(error, SystemError("cannot append to", path, code));
}

// The lock belongs to the open descriptor, not to the file's existence, so a lock file left on
// disk does not block the next run.
bool Storage::LockDataDir(std::string* error) {
  const std::filesystem::path& dir = DataDir();
  // Has to return here: flock treats a second descriptor as a rival even within one process, and
  // the attempt below would fail.
  if (gLock.fd >= 0 && gLock.dir == dir) return true;
  const std::filesystem::path path = dir / kLockName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) return Fail(error, SystemError("cannot open the lock", path, errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return Fail(error, "the data folder " + dir.string() + " is in use by another helihaul");
    return Fail(error, SystemError("cannot lock", path, code));
  }
  // The old lock is released only once the new one is held, so a failed switch keeps it.
  if (gLock.fd >= 0) ::close(gLock.fd);  // the folder changed: the old one is free again
  gLock = HeldLock{dir, fd};
  return true;
}

bool Storage::Rename(std::string_view from, std::string_view to, std::string* error) {
  if (!CheckName(from, error) || !CheckName(to, error) || Refused(error)) return false;
  // An existing file under the new name is replaced.
  if (::rename(Path(from).c_str(), Path(to).c_str()) != 0) {
    const int code = errno;
    return Fail(error, SystemError("cannot rename", Path(from), code));
  }
  SyncDirectory(DataDir());
  return true;
}

bool Storage::Delete(std::string_view name, std::string* error) {
  if (!CheckName(name, error) || Refused(error)) return false;
  // A file that is already gone counts as deleted, so deleting twice succeeds.
  if (::unlink(Path(name).c_str()) != 0 && errno != ENOENT) {
    const int code = errno;
    return Fail(error, SystemError("cannot delete", Path(name), code));
  }
  return true;
}

// Refused is not asked here because WriteBytesAtomic does so. The whole source is held in memory,
// and the target is replaced only once the copy is complete.
bool Storage::Copy(std::string_view from, std::string_view to, std::string* error) {
  if (!CheckName(from, error) || !CheckName(to, error)) return false;
  auto bytes = ReadBytes(from);
  if (!bytes) return Fail(error, "cannot read " + Path(from).string());
  return WriteBytesAtomic(to, *bytes, error);
}

void Storage::SimulateWriteFailure() { gFailNextWrite = true; }

// An empty reason allows writing again. Reading and LockDataDir take no notice of it.
void Storage::RefuseWrites(std::string reason) { gRefusal = std::move(reason); }

}  // namespace hh
