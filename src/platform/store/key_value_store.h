#pragma once
// The engine's persistent key-value store: the game's saved progress and settings.
//
// One SQLite file, in WAL mode with synchronous=FULL: every Set, DeleteKey and DeleteAll is its
// own transaction and is on disk when the call returns, so a crash or a kill loses nothing that
// was reported written and never leaves a half-written store. Values that change together (a
// city and the gold that bought it) are written in one Batch: a kill leaves either every value
// of the batch as before or every one as after.
//
// A key holds an integer (the game's int32, kept as 64-bit) or a float (the game's 32-bit float,
// kept as a REAL) at a time; setting the other kind replaces it. Reading across kinds converts,
// as game key-value stores usually do:
//   - GetFloat of an integer key gives the integer as a float;
//   - GetInt of a float key truncates toward zero, saturating at the int range (a NaN gives def);
//   - GetInt of an integer outside the int range (written by another tool) saturates.
// A NaN float is kept as NULL (SQLite has no NaN) and reads back as NaN.
// Keys are compared byte for byte (case matters) and are always passed as bound parameters.
//
// Opening never fails the game:
//   - A file that is not a readable store (garbage, truncated, damaged pages, another
//     program's database) is renamed aside to "<path>.corrupt-<UTC YYYYMMDDTHHMMSSZ>" (with a
//     "-N" counter if taken), its -wal/-journal files along with it, an error naming both paths
//     is logged, and a fresh store starts at path.
//   - A store that cannot be opened at all (folder not creatable, file locked or unwritable) is
//     replaced by an in-memory store after an error is logged: the game runs, nothing is saved.
//     persistent() then reports false. Open(":memory:") asks for such a store on purpose.
//   - A store that opens read-only (a write-protected file or folder) keeps what it holds
//     readable, says so once in the log, and drops every write without a word: persistent()
//     and writable() report false, so the game can tell the player nothing will be saved.
// A write that fails later (disk full, file damaged while running) is logged and dropped.
//
// Not thread-safe: the game reads and writes it from its one logic thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/sqlite_database.h"

namespace engine {

class KeyValueStore final {
 public:
  using Value = std::variant<std::int64_t, double>;
  struct Entry {
    std::string key;
    Value value;
    bool operator==(const Entry&) const = default;
  };

  // Creates the file, and its folders, when missing. Never null.
  static std::unique_ptr<KeyValueStore> Open(const std::string& path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int def) const;
  float GetFloat(std::string_view key, float def) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Groups the writes made while it lives into one transaction, on disk when the outermost
  // batch ends. Batches nest; only the outermost one commits. A batch left by an exception
  // rolls back, so a half-done change is never saved.
  class Batch final {
   public:
    explicit Batch(KeyValueStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    KeyValueStore& store_;
    int exceptions_;
  };

  // Called after every write a batch or a single call makes, before it commits: tests use it
  // to stop the process between two writes of a batch.
  void SetWriteObserver(std::function<void(std::string_view key)> observer) { writeObserver_ = std::move(observer); }

  // Every entry, sorted by key (byte order), for the state dump.
  std::vector<Entry> All() const;

  // The path asked for, also when the store fell back to memory.
  const std::string& path() const { return path_; }
  // False for an in-memory or read-only store: nothing written outlives the process.
  bool persistent() const { return persistent_ && writable_; }
  // False for a read-only store: writes are dropped.
  bool writable() const { return writable_; }

 private:
  enum Query { kGet, kHas, kSet, kDelete, kDeleteAll, kAll, kBegin, kCommit, kRollback, kQueryCount };

  KeyValueStore(std::string path, bool persistent, store::DatabasePtr db);
  bool PrepareQueries();
  // The stored value of key, or nothing when absent; a NULL (NaN) reads as a NaN double.
  bool Find(std::string_view key, Value& value) const;
  // Steps a bound statement unless binding failed (rc), logging any failure.
  void Execute(sqlite3_stmt* statement, int rc, std::string_view what, std::string_view key);
  void LogFailure(std::string_view what, std::string_view key) const;
  void CheckWritable();
  void BeginBatch();
  void EndBatch(bool commit);

  std::string path_;
  bool persistent_;
  store::DatabasePtr db_;
  // Prepared once; destroyed before db_ (declared after it).
  std::array<store::StatementPtr, kQueryCount> queries_;
  bool writable_ = true;
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // the outermost batch's transaction began
  std::function<void(std::string_view)> writeObserver_;
};

}  // namespace engine
