#include "platform/settings/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::SafeFile {
namespace {

constexpr mode_t kNewFileMode = 0644;

// A temporary file is named "." + the file's name + "." + six letters or digits that mkostemp
// fills in for the X's.
constexpr std::string_view kTemporaryEnding = ".XXXXXX";

// A failure on `file`, named with the system's reason in errno.
Failure SystemFailure(FailureKind kind, const std::filesystem::path& file, std::string_view what) {
  return {kind,
          file.string() + ": " + std::string(what) + ": " + std::generic_category().message(errno),
          file.string()};
}

// A failed write on `file`, of the kind the reason in errno tells: the folder missing, a read-only
// file, folder or disk, a full disk, or anything else.
Failure WriteFailure(const std::filesystem::path& file, std::string_view what) {
  switch (errno) {
    case ENOENT:
      return SystemFailure(FailureKind::FolderMissing, file, what);
    case EACCES:
    case EPERM:
    case EROFS:
      return SystemFailure(FailureKind::ReadOnly, file, what);
    case ENOSPC:
    case EDQUOT:
      return SystemFailure(FailureKind::DiskFull, file, what);
    default:
      return SystemFailure(FailureKind::NotStored, file, what);
  }
}

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether `name` is one that a replacement of `file` gives its temporary file.
bool IsTemporaryName(std::string_view name, const std::filesystem::path& file) {
  const std::string start = "." + file.filename().string() + ".";
  return name.size() == start.size() + kTemporaryEnding.size() - 1 && name.starts_with(start) &&
         std::all_of(name.begin() + start.size(), name.end(), IsLetterOrDigit);
}

// Removes the temporary files that replacements of `file` cut off by a kill or a power cut left in
// `folder`: plain files of exactly that name pattern, nothing else. A copy of the program writing
// the file at this very moment may lose its temporary file to this; its write then fails and says
// so, and the file stays whole either way.
void RemoveLeftovers(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code unlisted;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder, unlisted)) {
    std::error_code unknown;
    bool plainFile = entry.symlink_status(unknown).type() == std::filesystem::file_type::regular;
    if (plainFile && IsTemporaryName(entry.path().filename().string(), file)) {
      unlink(entry.path().c_str());
    }
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes a rename in the folder durable. The rename has already happened, so a failure here changes
// nothing about the result.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes the bytes into a new temporary file in `folder` and gives its path; on failure no
// temporary file is left.
Result<std::filesystem::path> WriteTemporary(const std::filesystem::path& folder,
                                             const std::filesystem::path& file,
                                             std::string_view bytes, mode_t mode) {
  std::string path =
      (folder / ("." + file.filename().string() + std::string(kTemporaryEnding))).string();
  int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return WriteFailure(file, "cannot be written");
  bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  if (!written || close(fd) != 0) {
    Failure failure = WriteFailure(file, "cannot be written");
    if (!written) close(fd);
    unlink(path.c_str());
    return failure;
  }
  return std::filesystem::path(path);
}

}  // namespace

Result<std::string> Read(const std::filesystem::path& file) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::string();
    return SystemFailure(FailureKind::Unreadable, file, "cannot be read");
  }
  // Read straight into a text one byte longer than the file, so that a large file is copied once
  // and its end is seen without growing the text; a file that grows meanwhile is read to its end
  // all the same.
  struct stat status;
  const size_t size = fstat(fd, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
  std::string bytes(size + 1, '\0');
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) bytes.resize(std::max<size_t>(2 * bytes.size(), 65536));
    ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Failure failure = SystemFailure(FailureKind::Unreadable, file, "cannot be read");
      close(fd);
      return failure;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  close(fd);
  bytes.resize(filled);
  return bytes;
}

Result<> Replace(const std::filesystem::path& file, std::string_view bytes) {
  struct stat existing;
  bool exists = stat(file.c_str(), &existing) == 0;
  // Renaming over a file needs only the folder's permission; a read-only file stays untouched.
  if (exists && faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    return WriteFailure(file, "cannot be written");
  }
  mode_t mode = exists ? existing.st_mode & 07777 : kNewFileMode;

  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  Result<std::filesystem::path> temporary = WriteTemporary(folder, file, bytes, mode);
  if (!temporary) return temporary.Error();
  if (rename(temporary.Value().c_str(), file.c_str()) != 0) {
    Failure failure = WriteFailure(file, "cannot be replaced");
    unlink(temporary.Value().c_str());
    return failure;
  }
  SyncFolder(folder);
  RemoveLeftovers(folder, file);
  return {};
}

}  // namespace platform::SafeFile
