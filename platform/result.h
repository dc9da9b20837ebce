#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// Why an operation failed: a kind, taken from the cause, that the caller can act on or name to the
// user; what the failure is about; and one line of detail for standard error.
enum class FailureKind {
  Missing,           // the file is not there, or no longer
  FolderMissing,     // the folder a file is to be written in is not there
  NotADatabase,      // the file is there but holds no database (empty, another format)
  Damaged,           // the file is a database whose pages are damaged (SQLITE_CORRUPT)
  Unreadable,        // the file is there but cannot be read
  NoSuchTable,       // the database lacks the table asked for, as its schema shows
  NoSuchField,       // the table lacks a field asked for, as its schema shows
  Busy,              // another program holds the file locked past the wait (SQLITE_BUSY)
  InternalConflict,  // the program's own connections or statements stand in each other's way
                     // (SQLITE_LOCKED): one holds a table another would read, write or drop
  ReadOnly,          // a write was refused: the file, its folder or its disk is read-only
  DiskFull,          // a write found no room left on the disk
  ChangedElsewhere,  // records a write was for were changed or deleted by another program since
                     // they were read, so that the write would not reach them all
  NotStored,         // a write did not reach the file for another reason
  Unaddressable,     // records that cannot be written one by one safely (a view, no rowid)
  BadStatement,      // a database statement that cannot run as written, though no table or field
                     // it names is missing from the schema
  Refused,           // the input cannot be taken as given: a text the file cannot hold
};

struct Failure {
  FailureKind kind;
  std::string detail;
  std::string file = {};   // the file it is about
  std::string table = {};  // the table it is about: NoSuchTable, NoSuchField, Unaddressable
  std::string field = {};  // NoSuchField: the field the table lacks
};

// What an operation that can fail gives back: its value (none for Result<>) or why it failed.
// The caller decides visibly; one that goes on after a failure on purpose says so where it does.
//
//   platform::Result<> stored = records.Update();
//   if (!stored) std::fprintf(stderr, "%s\n", stored.Error().detail.c_str());
template <class T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}

  bool Succeeded() const { return outcome_.index() == 0; }
  explicit operator bool() const { return Succeeded(); }

  // The value; only after success.
  T& Value() { return std::get<0>(outcome_); }
  const T& Value() const { return std::get<0>(outcome_); }
  // Why it failed; only after failure.
  const Failure& Error() const { return std::get<1>(outcome_); }

 private:
  std::variant<T, Failure> outcome_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;  // success
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool Succeeded() const { return !failure_.has_value(); }
  explicit operator bool() const { return Succeeded(); }

  // Why it failed; only after failure.
  const Failure& Error() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace platform
