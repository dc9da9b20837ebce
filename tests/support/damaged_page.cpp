/*
 * Finds a table's root page number and the page size through a TestDatabase that is closed again,
 * then overwrites that page of the raw file with seeded random bytes and adds one to the header's
 * change counter, carrying between its bytes, before writing the file back.
 */
#include "damaged_page.h"

#include <cstddef>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "file_bytes.h"
#include "test_database.h"

namespace quorvane {

void DamageRootPageOf(const std::filesystem::path& file, const std::string& table) {
  std::size_t page = 0;
  std::size_t pageSize = 0;
  {
    TestDatabase database(file);
    page = std::stoul(database.Value(
        "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", {table}));
    pageSize = std::stoul(database.Value("PRAGMA page_size"));
  }
  std::string bytes = FileBytes(file);
  if (page == 0 || page * pageSize > bytes.size()) {
    throw std::runtime_error("no root page of " + table + " in " + file.string());
  }
  std::mt19937 random(20240601);
  // Pages count from 1, so with 4096-byte pages page 2 spans bytes 4096 through 8191.
  for (std::size_t at = (page - 1) * pageSize; at < page * pageSize; ++at) {
    bytes[at] = static_cast<char>(random());
  }
  // The file change counter: four bytes at offset 24, most significant first.
  for (std::size_t at = 27; at >= 24 && ++bytes[at] == 0; --at) {
  }
  WriteBytes(file, bytes);
}

}  // namespace quorvane
