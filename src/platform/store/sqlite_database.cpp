#include "platform/store/sqlite_database.h"

#include <cctype>

#include <sqlite3.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace engine::store {
namespace {

// Another process briefly holding the file (a second game instance) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL,"
    "value CHECK (typeof(value) IN ('integer', 'real', 'null'))"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kSchemaVersion == 1, "kCreateSchema writes user_version 1");

struct Finding {
  OpenStatus status = OpenStatus::Ok;
  std::string reason;
  bool readOnly = false;  // failed for want of write access
  bool ok() const { return status == OpenStatus::Ok; }
};

OpenStatus Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return OpenStatus::NotAStore;
    default:
      return OpenStatus::Unavailable;
  }
}

Finding FromCode(sqlite3* db, int rc) {
  return {Classify(rc), std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(rc) + ")",
          (rc & 0xff) == SQLITE_READONLY};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs a fixed statement (no parameters) and hands each row to row; the SQLite result code.
int ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  std::string error;
  StatementPtr statement = Prepare(db, sql, error);
  if (!statement) return sqlite3_errcode(db);
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) row(statement.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// quick_check reads every page, so a truncated or damaged file is caught here, not in play.
Finding QuickCheck(sqlite3* db) {
  std::string first;
  int rc = ForEachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (first.empty()) first = ColumnText(s, 0);
  });
  if (rc != SQLITE_OK) return FromCode(db, rc);
  if (first != "ok") return {OpenStatus::NotAStore, "quick_check: " + first};
  return {};
}

int QueryInt(sqlite3* db, const char* sql, int& value) {
  return ForEachRow(db, sql, [&](sqlite3_stmt* s) { value = sqlite3_column_int(s, 0); });
}

// fresh: an empty database (a new or zero-length file) that still needs the table.
Finding CheckSchema(sqlite3* db, bool& fresh) {
  int objects = 0;
  int version = 0;
  std::vector<std::pair<std::string, int>> columns;
  int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc == SQLITE_OK) rc = QueryInt(db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) {
    rc = ForEachRow(db, "SELECT name, pk FROM pragma_table_info('kv') ORDER BY cid", [&](sqlite3_stmt* s) {
      columns.emplace_back(ColumnText(s, 0), sqlite3_column_int(s, 1));
    });
  }
  if (rc != SQLITE_OK) return FromCode(db, rc);
  fresh = objects == 0 && version == 0;
  const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
  if (fresh || (version == kSchemaVersion && columns == expected)) return {};
  return {OpenStatus::NotAStore, "not a key-value store: user_version " + std::to_string(version) +
                                     ", " + std::to_string(objects) + " schema objects, no matching kv table"};
}

Finding Configure(sqlite3* db) {
  std::string mode;
  int rc = ForEachRow(db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
  if (rc != SQLITE_OK) return FromCode(db, rc);
  if (mode != "wal" && mode != "memory") {
    Log::Warning("Key-value store: WAL journaling unavailable, using journal mode " + mode);
  }
  rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return FromCode(db, rc);
  return {};
}

Finding CreateSchema(sqlite3* db) {
  int rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return {};
  Finding finding = FromCode(db, rc);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return finding;
}

Finding CheckAndPrepare(sqlite3* db) {
  bool fresh = false;
  Finding finding = QuickCheck(db);
  if (finding.ok()) finding = CheckSchema(db, fresh);
  if (finding.ok()) finding = Configure(db);
  if (finding.ok() && fresh) finding = CreateSchema(db);
  return finding;
}

}  // namespace

void DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StatementPtr Prepare(sqlite3* db, const char* sql, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  StatementPtr statement(raw);
  if (rc != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    statement.reset();
  }
  return statement;
}

OpenResult OpenStoreDatabase(const std::string& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenResult result;
  result.db.reset(raw);  // a handle comes back even when opening fails
  Finding finding;
  if (rc != SQLITE_OK) {
    finding = raw ? FromCode(raw, rc) : Finding{OpenStatus::Unavailable, "out of memory"};
  } else {
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Closing would fold the WAL into an unreadable file and delete it: keep both as found
    // until the file has proved to be a store.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    finding = CheckAndPrepare(raw);
    if (finding.ok()) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }
  result.status = finding.status;
  result.reason = finding.reason;
  result.readOnly = finding.readOnly;
  if (!finding.ok()) result.db.reset();
  return result;
}

OpenResult OpenReadOnlyStore(const std::string& path) {
  // A URI built here, the path percent-encoded, so nothing in the path can add URI parameters.
  std::string uri = "file:";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char ch : path) {
    if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      uri += static_cast<char>(ch);
    } else {
      uri += '%';
      uri += kHex[ch >> 4];
      uri += kHex[ch & 15];
    }
  }
  uri += "?immutable=1";
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  OpenResult result;
  result.db.reset(raw);
  Finding finding;
  bool fresh = false;
  if (rc != SQLITE_OK) {
    finding = raw ? FromCode(raw, rc) : Finding{OpenStatus::Unavailable, "out of memory"};
  } else {
    sqlite3_extended_result_codes(raw, 1);
    finding = QuickCheck(raw);
    if (finding.ok()) finding = CheckSchema(raw, fresh);
    // An empty file holds no progress and could not take the table: nothing to read.
    if (finding.ok() && fresh) finding = {OpenStatus::Unavailable, "an empty file that cannot be written"};
  }
  result.status = finding.status;
  result.reason = finding.reason;
  result.readOnly = finding.readOnly;
  if (!finding.ok()) result.db.reset();
  return result;
}

}  // namespace engine::store
