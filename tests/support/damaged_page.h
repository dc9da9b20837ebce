#pragma once

#include <filesystem>
#include <string>

namespace quorvane {

// Writes random bytes over the page that holds the root of a table's records, as a failing disk
// would leave it. The schema on the first page stays whole, so the table and its fields are still
// found; reading its records fails. The bytes are the same on every run. The change is counted in
// the file's header, as any program that writes the file counts its changes, so that a connection
// open on the file reads its pages afresh instead of from its cache.
void DamageRootPageOf(const std::filesystem::path& file, const std::string& table);

}  // namespace quorvane
