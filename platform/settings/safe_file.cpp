#include "platform/settings/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform::SafeFile {
namespace {

constexpr mode_t kNewFileMode = 0644;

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

// Writes the bytes into a new temporary file in `folder` and returns its path; nullopt, with no
// temporary file left, when that fails.
std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& folder,
                                                    const std::filesystem::path& file,
                                                    std::string_view bytes, mode_t mode) {
  std::string path = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  if (close(fd) != 0 || !written) {
    unlink(path.c_str());
    return std::nullopt;
  }
  return path;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (true) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      close(fd);
      return got == 0 ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
}

bool Replace(const std::filesystem::path& file, std::string_view bytes) {
  struct stat existing;
  bool exists = stat(file.c_str(), &existing) == 0;
  // Renaming over a file needs only the folder's permission; a read-only file stays untouched.
  if (exists && faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;
  mode_t mode = exists ? existing.st_mode & 07777 : kNewFileMode;

  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::optional<std::filesystem::path> temporary = WriteTemporary(folder, file, bytes, mode);
  if (!temporary) return false;
  if (rename(temporary->c_str(), file.c_str()) != 0) {
    unlink(temporary->c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace platform::SafeFile
