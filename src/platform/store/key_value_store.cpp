/*
 * Runs every store operation on SQLite statements that are prepared once at opening and then
 * reused. Opening tries the file, sets an unreadable one aside or settles for read-only access,
 * and ends with an in-memory database. Reads bind the key, step once and convert the column;
 * writes bind their values and pass the result code to Execute, which steps the statement and logs
 * failures. Nested batches share one depth counter, and only the outermost one begins and ends a
 * transaction.
 */
#include "platform/store/key_value_store.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <exception>
#include <utility>

#include "platform/core/log.h"
#include "platform/store/browser_storage.h"
#include "platform/store/store_file.h"

namespace engine {
namespace {

constexpr const char* kMemory = ":memory:";

// The order must match the Query enum: PrepareQueries stores each statement under its index here,
// and the methods fetch it by enum name.
constexpr std::array<const char*, 9> kQueries = {
    "SELECT value FROM kv WHERE key = ?1",
    "SELECT 1 FROM kv WHERE key = ?1",
    "INSERT INTO kv(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM kv WHERE key = ?1",
    "DELETE FROM kv",
    "SELECT key, value FROM kv ORDER BY key",
    // IMMEDIATE takes the write lock at once, so a batch never fails half-way on a busy file.
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// Resets a prepared statement when a call is done with it, so no read transaction stays open
// between calls (it would hold back WAL checkpoints) and no bound key outlives its caller.
class StatementUse final {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    // Resetting a statement keeps its bindings, so they are cleared separately.
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

// A null statement turns into an error code here, so callers can pass the result along without a
// check of their own. The size test guards the cast to int below.
int BindKey(sqlite3_stmt* statement, std::string_view key) {
  if (!statement) return SQLITE_MISUSE;
  if (key.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
  // A null pointer would bind SQL NULL; an empty key is still a key.
  const char* text = key.empty() ? "" : key.data();
  // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so they must stay valid
  // until StatementUse clears the binding. The explicit length means the view needs no terminator.
  return sqlite3_bind_text(statement, 1, text, static_cast<int>(key.size()), SQLITE_STATIC);
}

KeyValueStore::Value ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    // NULL, the stored form of NaN, ends here, and so does any text or blob.
    default: return std::nan("");
  }
}

int SaturatedInt(std::int64_t value) {
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// The limits are tested before the cast because converting an out-of-range double to int is
// undefined. So -2.7 gives -2, 1e12 gives INT_MAX, and infinities saturate too.
int TruncatedInt(double value, int def) {
  if (std::isnan(value)) return def;
  const double whole = std::trunc(value);
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

// "file:" would make SQLite read the name as a URI.
std::string SqliteFileName(const std::string& path) {
  // For example, "file:a.db" becomes "./file:a.db", which names the same file relative to the
  // current folder.
  return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

void LogFallback(const std::string& path, const std::string& reason) {
  Log::Error("Key-value store: cannot open " + path + " (" + reason +
             "); using an in-memory store, nothing will be saved");
}

// The old file has to be out of the way before the path is opened again; if the move fails,
// nothing is opened and both reasons are returned together.
store::OpenResult ReplaceUnreadable(const std::string& path, const std::string& reason) {
  std::string aside;
  std::string error;
  if (!store::MoveStoreAside(path, std::time(nullptr), aside, error)) {
    return {store::OpenStatus::Unavailable, nullptr, "not a readable store (" + reason + ") and " + error};
  }
  Log::Error("Key-value store: " + path + " is not a readable store (" + reason + "); kept it as " + aside +
             " and started a fresh store");
  return store::OpenStoreDatabase(SqliteFileName(path));
}

// Returns null only after logging why, so Open can go on to the in-memory store without a message
// of its own.
store::DatabasePtr OpenFile(const std::string& path) {
  std::string error;
  if (path.empty()) {
    error = "no path given";
  } else if (store::EnsureParentFolder(path, error)) {
    store::OpenResult result = store::OpenStoreDatabase(SqliteFileName(path));
    // The fresh store's result takes the place of the first one and passes through the same checks
    // below.
    if (result.status == store::OpenStatus::NotAStore) result = ReplaceUnreadable(path, result.reason);
    if (result.status == store::OpenStatus::Unavailable && result.readOnly) {
      // The saved progress can still be read; the store says once that it cannot keep more.
      store::OpenResult readOnly = store::OpenReadOnlyStore(path);
      if (readOnly.status == store::OpenStatus::Ok) return std::move(readOnly.db);
    }
    if (result.status == store::OpenStatus::Ok) return std::move(result.db);
    error = result.reason;
  }
  LogFallback(path, error);
  return nullptr;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
  if (path != kMemory) {
    if (store::DatabasePtr db = OpenFile(path)) {
      std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, true, std::move(db)));
      // If a statement cannot be prepared, this store is destroyed at the end of the block and the
      // in-memory one takes over.
      if (store->PrepareQueries()) {
        store->CheckWritable();
        return store;
      }
    }
  }
  // Without even memory to spare the queries stay null and every call does nothing.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, false, store::OpenStoreDatabase(kMemory).db));
  store->PrepareQueries();
  return store;
}

KeyValueStore::KeyValueStore(std::string path, bool persistent, store::DatabasePtr db)
    : path_(std::move(path)), persistent_(persistent), db_(std::move(db)) {}

KeyValueStore::~KeyValueStore() = default;

// Stops at the first failure, leaving the remaining statements null. Only a persistent store logs
// it as a fallback to memory.
bool KeyValueStore::PrepareQueries() {
  if (!db_) return false;
  for (std::size_t i = 0; i < kQueries.size(); ++i) {
    std::string error;
    queries_[i] = store::Prepare(db_.get(), kQueries[i], error);
    if (!queries_[i]) {
      if (persistent_) LogFallback(path_, error);
      return false;
    }
  }
  return true;
}

void KeyValueStore::CheckWritable() {
  // SQLite opens a write-protected file read-only without an error; every write would fail.
  if (sqlite3_db_readonly(db_.get(), "main") != 1) return;
  // From here on Execute returns before stepping and BeginBatch starts no transaction.
  writable_ = false;
  Log::Error("Key-value store: " + path_ + " is read-only; progress will not be saved");
}

// SQLITE_DONE means the key is absent and is not logged. Any other failure is logged and also
// returns false, so the getters answer with their default; value is then left untouched.
bool KeyValueStore::Find(std::string_view key, Value& value) const {
  StatementUse use(queries_[kGet].get());
  int rc = BindKey(use.get(), key);
  if (rc == SQLITE_OK) rc = sqlite3_step(use.get());
  if (rc == SQLITE_ROW) {
    value = ColumnValue(use.get(), 0);
    return true;
  }
  if (rc != SQLITE_DONE) LogFailure("read", key);
  return false;
}

int KeyValueStore::GetInt(std::string_view key, int def) const {
  Value value;
  if (!Find(key, value)) return def;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return SaturatedInt(*whole);
  return TruncatedInt(std::get<double>(value), def);
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  Value value;
  if (!Find(key, value)) return def;
  // Large integers round to the nearest float: 16777217 reads back as 16777216.
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<float>(*whole);
  return static_cast<float>(std::get<double>(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  StatementUse use(queries_[kSet].get());
  int rc = BindKey(use.get(), key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int64(use.get(), 2, value);
  Execute(use.get(), rc, "write", key);
}

// Widening a float to double is exact, so GetFloat's narrowing gives back the same number.
void KeyValueStore::SetFloat(std::string_view key, float value) {
  StatementUse use(queries_[kSet].get());
  int rc = BindKey(use.get(), key);
  if (rc == SQLITE_OK) {
    rc = std::isnan(value) ? sqlite3_bind_null(use.get(), 2)
                           : sqlite3_bind_double(use.get(), 2, static_cast<double>(value));
  }
  Execute(use.get(), rc, "write", key);
}

// The query selects a constant rather than the value, so a key holding NULL still counts as
// present.
bool KeyValueStore::HasKey(std::string_view key) const {
  StatementUse use(queries_[kHas].get());
  int rc = BindKey(use.get(), key);
  if (rc == SQLITE_OK) rc = sqlite3_step(use.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
  return rc == SQLITE_ROW;
}

// Deleting an absent key also ends in SQLITE_DONE, so it is not logged as a failure.
void KeyValueStore::DeleteKey(std::string_view key) {
  StatementUse use(queries_[kDelete].get());
  Execute(use.get(), BindKey(use.get(), key), "delete", key);
}

void KeyValueStore::DeleteAll() {
  StatementUse use(queries_[kDeleteAll].get());
  // There is no key to bind, so the null check that BindKey makes elsewhere is done here.
  Execute(use.get(), use.get() ? SQLITE_OK : SQLITE_MISUSE, "delete all keys", {});
}

std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
  std::vector<Entry> entries;
  StatementUse use(queries_[kAll].get());
  if (!use.get()) return entries;
  int rc;
  while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
    // The byte count is read after the text, so it describes the UTF-8 form just fetched, and it
    // keeps any zero bytes inside the key.
    const int size = sqlite3_column_bytes(use.get(), 0);
    entries.push_back({std::string(text ? text : "", static_cast<std::size_t>(size)), ColumnValue(use.get(), 1)});
  }
  // After a failure the entries read so far are still returned.
  if (rc != SQLITE_DONE) LogFailure("list", {});
  return entries;
}

// rc is the outcome of binding: the statement is stepped only if that succeeded, and otherwise the
// binding error is what gets logged.
void KeyValueStore::Execute(sqlite3_stmt* statement, int rc, std::string_view what, std::string_view key) {
  if (!writable_) return;  // said once at opening
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) LogFailure(what, key);
  // Inside an open transaction the write is not committed yet, so EndBatch asks for the browser
  // copy after its COMMIT.
  if (batchDepth_ == 0) PersistBrowserStorage();
  if (writeObserver_) writeObserver_(key);
}

KeyValueStore::Batch::Batch(KeyValueStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
  store_.BeginBatch();
}

// An equal count means the scope ended normally. A batch made at count 0 and left by a throw sees
// 1 and asks for a rollback. Comparing counts, not testing for zero, lets a batch made during
// another exception's unwinding still commit.
KeyValueStore::Batch::~Batch() { store_.EndBatch(std::uncaught_exceptions() == exceptions_); }

void KeyValueStore::BeginBatch() {
  // The depth rises even for a nested batch or a read-only store, because EndBatch lowers it each
  // time.
  if (batchDepth_++ > 0 || !writable_) return;
  StatementUse use(queries_[kBegin].get());
  int rc = use.get() ? sqlite3_step(use.get()) : SQLITE_MISUSE;
  batchOpen_ = rc == SQLITE_DONE;
  // Without a transaction the writes still go, one by one, as they did before batches.
  if (!batchOpen_) LogFailure("begin a batch", {});
}

void KeyValueStore::EndBatch(bool commit) {
  // Inner batches only lower the depth; the commit flag counts when it reaches zero and a
  // transaction was really begun.
  if (--batchDepth_ > 0 || !batchOpen_) return;
  batchOpen_ = false;
  StatementUse use(queries_[commit ? kCommit : kRollback].get());
  int rc = use.get() ? sqlite3_step(use.get()) : SQLITE_MISUSE;
  if (rc == SQLITE_DONE) {
    if (commit) PersistBrowserStorage();
    return;
  }
  // Logged before the ROLLBACK below, which would replace the connection's error message.
  LogFailure(commit ? "commit a batch" : "roll back a batch", {});
  // A failed COMMIT may leave the transaction open; end it so later writes are not held in it.
  if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// sqlite3_errmsg describes the connection's latest call, so this must run before any further
// SQLite call.
void KeyValueStore::LogFailure(std::string_view what, std::string_view key) const {
  std::string line = "Key-value store: cannot " + std::string(what);
  if (!key.empty()) line += " key \"" + std::string(key) + "\"";
  line += " in " + path_ + ": " + (db_ ? sqlite3_errmsg(db_.get()) : "no database");
  Log::Error(line);
}

}  // namespace engine
