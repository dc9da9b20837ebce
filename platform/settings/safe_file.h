#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

// Whole-file reads and replacements that never leave a file half-written.
namespace platform::SafeFile {

// The bytes of the file; the empty text when it does not exist. Fails (Unreadable) when it exists
// but cannot be read (no permission, a folder).
Result<std::string> Read(const std::filesystem::path& file);

// Replaces the file's content with `bytes`, creating the file when it is missing: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is renamed
// over the file, so the file holds either its old or its new content. A replaced file keeps its
// permissions, a new one gets rw-r--r--. After a replacement the temporary files that earlier
// ones, cut off by a kill, left beside the file are removed. Fails with the file unchanged:
// FolderMissing when the folder is missing (it is never created), ReadOnly when the file, the
// folder or the disk is read-only, DiskFull when the disk has no room, NotStored when the bytes do
// not reach the disk for another reason.
Result<> Replace(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform::SafeFile
