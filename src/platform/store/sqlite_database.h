#pragma once
// Opening the store's SQLite database and telling a readable store from a file that is not one.

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store {

struct DatabaseCloser {
  void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using DatabasePtr = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

enum class OpenStatus {
  Ok,
  NotAStore,    // garbage, malformed, truncated or another program's database
  Unavailable,  // cannot be opened or written at all (permissions, locks, I/O)
};

struct OpenResult {
  OpenStatus status = OpenStatus::Unavailable;
  DatabasePtr db;
  std::string reason;  // why, when not Ok
  bool readOnly = false;  // Unavailable because the file or its folder cannot be written
};

// The one table: a key holds an integer or a real (NULL stands for a NaN float, which SQLite
// cannot hold). No declared type on value, so SQLite keeps each value's own kind.
constexpr int kSchemaVersion = 1;

// Opens the database at file (":memory:" for a private in-memory one), checks it with
// PRAGMA quick_check and against the schema, then sets WAL journaling with synchronous=FULL
// (each commit is synced to the WAL before it returns) and creates the table in a new file.
// Nothing is written to a file found unreadable.
OpenResult OpenStoreDatabase(const std::string& file);
// Opens an existing store that cannot be written (a write-protected file or folder) for reading
// only, as an unchanging file, so that no journal or lock file is needed beside it. Checked as
// OpenStoreDatabase checks, without changing anything.
OpenResult OpenReadOnlyStore(const std::string& path);

// Prepares one statement; null (with the reason in error) on failure.
StatementPtr Prepare(sqlite3* db, const char* sql, std::string& error);

}  // namespace engine::store
