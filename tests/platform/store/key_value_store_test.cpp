/*
 * Checks what a KeyValueStore returns, what it leaves on disk and what it logs when it cannot use
 * its file. Most tests write through one store, let it go out of scope and open the same path
 * again, so that the second read has to come from the file. Where the class's own answers are not
 * enough, a raw SQLite query looks at the file, or a second connection locks it. The fallback
 * tests expect Open to hand back a working in-memory store instead of failing.
 */
#include "platform/store/key_value_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/core/log.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::QuickCheck;
using store_test::RawQuery;
using store_test::TempFolder;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The type a value is stored with, which GetInt and GetFloat hide because each also converts from
// the other type.
enum class Kind { Absent, Int, Float };

// Finds the key by walking All(), whose entries carry the stored type. A value that is not a
// 64-bit integer counts as Float.
Kind KindOf(const KeyValueStore& store, const std::string& key) {
  for (const auto& entry : store.All()) {
    if (entry.key == key) return std::holds_alternative<std::int64_t>(entry.value) ? Kind::Int : Kind::Float;
  }
  return Kind::Absent;
}

// One write sequence and what must be readable after it, both at once and after reopening. No case
// leaves 7 or 1.5 stored under "k", so a returned default cannot be mistaken for a stored value.
struct RoundTripCase {
  const char* name;
  std::function<void(KeyValueStore&)> write;
  Kind kind;         // of key "k" afterwards
  int wantInt;       // GetInt("k", 7)
  float wantFloat;   // GetFloat("k", 1.5f); NaN means NaN
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

void ExpectReads(const KeyValueStore& store, const RoundTripCase& c) {
  EXPECT_EQ(store.HasKey("k"), c.kind != Kind::Absent);
  EXPECT_EQ(KindOf(store, "k"), c.kind);
  EXPECT_EQ(store.GetInt("k", 7), c.wantInt);
  const float got = store.GetFloat("k", 1.5f);
  // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
  if (std::isnan(c.wantFloat)) {
    EXPECT_TRUE(std::isnan(got)) << got;
  } else {
    // Exact on purpose: a float widened to double and narrowed again comes back unchanged, so 0.1f
    // needs no tolerance.
    EXPECT_EQ(got, c.wantFloat);
  }
  EXPECT_EQ(store.GetInt("other", -3), -3) << "no write may touch another key";
}

class KeyValueStoreRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(KeyValueStoreRoundTrip, ReadsBackBeforeAndAfterReopen) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  {
    auto store = KeyValueStore::Open(path);
    // Without a file behind the store, the reopening below would test nothing.
    ASSERT_TRUE(store->persistent());
    GetParam().write(*store);
    ExpectReads(*store, GetParam());
  }
  // The first store is gone by now, so these reads depend on what reached the file.
  auto reopened = KeyValueStore::Open(path);
  ExpectReads(*reopened, GetParam());
}

// The conversions follow fixed rules: 2.9 reads as int 2 and -2.9 as -2, since the fraction is cut
// toward zero. Values outside int, such as 1e20 or infinity, stop at INT_MAX or INT_MIN. NaN has
// no integer counterpart, so GetInt returns the caller's default, 7. INT_MAX read as a float is
// rounded, which is why the expected value is cast the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreRoundTrip,
    ::testing::Values(
        RoundTripCase{"absent key gives the defaults", [](KeyValueStore&) {}, Kind::Absent, 7, 1.5f},
        RoundTripCase{"int", [](KeyValueStore& s) { s.SetInt("k", 42); }, Kind::Int, 42, 42.0f},
        RoundTripCase{"negative int", [](KeyValueStore& s) { s.SetInt("k", -17); }, Kind::Int, -17, -17.0f},
        RoundTripCase{"zero is a value, not absence", [](KeyValueStore& s) { s.SetInt("k", 0); }, Kind::Int, 0,
                      0.0f},
        RoundTripCase{"int max", [](KeyValueStore& s) { s.SetInt("k", INT_MAX); }, Kind::Int, INT_MAX,
                      static_cast<float>(INT_MAX)},
        RoundTripCase{"int min", [](KeyValueStore& s) { s.SetInt("k", INT_MIN); }, Kind::Int, INT_MIN,
                      static_cast<float>(INT_MIN)},
        RoundTripCase{"float", [](KeyValueStore& s) { s.SetFloat("k", 0.75f); }, Kind::Float, 0, 0.75f},
        RoundTripCase{"float keeps every bit", [](KeyValueStore& s) { s.SetFloat("k", 0.1f); }, Kind::Float, 0,
                      0.1f},
        RoundTripCase{"float as int truncates", [](KeyValueStore& s) { s.SetFloat("k", 2.9f); }, Kind::Float, 2,
                      2.9f},
        RoundTripCase{"negative float truncates toward zero", [](KeyValueStore& s) { s.SetFloat("k", -2.9f); },
                      Kind::Float, -2, -2.9f},
        RoundTripCase{"whole float stays a float", [](KeyValueStore& s) { s.SetFloat("k", 3.0f); }, Kind::Float,
                      3, 3.0f},
        RoundTripCase{"huge float saturates", [](KeyValueStore& s) { s.SetFloat("k", 1e20f); }, Kind::Float,
                      INT_MAX, 1e20f},
        RoundTripCase{"huge negative float saturates", [](KeyValueStore& s) { s.SetFloat("k", -1e20f); },
                      Kind::Float, INT_MIN, -1e20f},
        RoundTripCase{"infinity", [](KeyValueStore& s) { s.SetFloat("k", kInf); }, Kind::Float, INT_MAX, kInf},
        RoundTripCase{"NaN reads as NaN, as int the default", [](KeyValueStore& s) { s.SetFloat("k", kNaN); },
                      Kind::Float, 7, kNaN},
        RoundTripCase{"int replaces float",
                      [](KeyValueStore& s) {
                        s.SetFloat("k", 1.5f);
                        // The later write must replace the stored type as well as the value, or
                        // KindOf would still report Float.
                        s.SetInt("k", 3);
                      },
                      Kind::Int, 3, 3.0f},
        RoundTripCase{"float replaces int",
                      [](KeyValueStore& s) {
                        s.SetInt("k", 3);
                        s.SetFloat("k", 0.5f);
                      },
                      Kind::Float, 0, 0.5f},
        RoundTripCase{"last write wins",
                      [](KeyValueStore& s) {
                        s.SetInt("k", 1);
                        s.SetInt("k", 2);
                      },
                      Kind::Int, 2, 2.0f},
        RoundTripCase{"delete key",
                      [](KeyValueStore& s) {
                        s.SetInt("k", 5);
                        // A key that starts with the deleted one shows that DeleteKey matches
                        // whole keys, not prefixes.
                        s.SetInt("kk", 6);
                        s.DeleteKey("k");
                        EXPECT_EQ(s.GetInt("kk", 0), 6);
                      },
                      Kind::Absent, 7, 1.5f},
        RoundTripCase{"delete of an absent key does nothing", [](KeyValueStore& s) { s.DeleteKey("k"); },
                      Kind::Absent, 7, 1.5f},
        RoundTripCase{"delete all",
                      [](KeyValueStore& s) {
                        s.SetInt("k", 5);
                        s.SetFloat("f", 0.5f);
                        s.DeleteAll();
                        EXPECT_TRUE(s.All().empty());
                      },
                      Kind::Absent, 7, 1.5f},
        RoundTripCase{"set after delete all",
                      [](KeyValueStore& s) {
                        s.SetInt("k", 5);
                        s.DeleteAll();
                        // The store has to stay usable after DeleteAll, without being reopened.
                        s.SetInt("k", 9);
                      },
                      Kind::Int, 9, 9.0f}));

TEST(KeyValueStore, AllListsEveryEntrySortedByKeyBytes) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  {
    auto store = KeyValueStore::Open(path);
    // Written out of order, so a listing in insertion order would fail.
    store->SetInt("b", 2);
    store->SetFloat("\xC3\xA4", 0.25f);  // "ä" sorts after every ASCII key
    store->SetInt("a1", 11);
    store->SetInt("B", -2);
    store->SetFloat("a", 1.5f);
  }
  // Byte order puts "B" (0x42) before "a" (0x61), "a" before its extension "a1", and the UTF-8
  // key, which starts with 0xC3, last. Floats are listed as doubles; 1.5 and 0.25 are exact in
  // both types, so plain equality works.
  const std::vector<KeyValueStore::Entry> want = {
      {"B", std::int64_t{-2}}, {"a", 1.5}, {"a1", std::int64_t{11}}, {"b", std::int64_t{2}}, {"\xC3\xA4", 0.25}};
  EXPECT_EQ(KeyValueStore::Open(path)->All(), want);
}

// Another tool (or a later version) may leave integers wider than the game's int.
TEST(KeyValueStore, WideIntegersSaturateAsInt) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  // Opening once creates the file and the kv table that the raw INSERT needs.
  KeyValueStore::Open(path);
  EXPECT_EQ(RawQuery(path, "INSERT INTO kv VALUES ('big', 1099511627776), ('small', -1099511627776)"), "");
  auto store = KeyValueStore::Open(path);
  EXPECT_EQ(store->GetInt("big", 0), INT_MAX);
  EXPECT_EQ(store->GetInt("small", 0), INT_MIN);
  // 1099511627776 is 2 to the power 40, too wide for int but exact as a float. GetInt has to clamp
  // it, while GetFloat and All() return it in full.
  EXPECT_EQ(store->GetFloat("big", 0.0f), 1099511627776.0f);
  EXPECT_EQ(store->All().front(), (KeyValueStore::Entry{"big", std::int64_t{1099511627776}}));
}

TEST(KeyValueStore, KeysAreStoredVerbatim) {
  // Quotes, semicolons, parameter markers and printf patterns must be treated as data, not as SQL
  // or a format. City_1 and city_1 differ only in case and must remain two keys. The UTF-8 literal
  // is split after some escapes because a following letter such as c would be read as another hex
  // digit.
  const std::vector<std::string> keys = {
      "it's",
      "say \"hi\"",
      "x'; DROP TABLE kv; --",
      "'); DELETE FROM kv; --",
      "a;b;c",
      "?1",
      "%s %d",
      "\xC3\x9Cn\xC3\xAF""c\xC3\xB6""d\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAE",
      "",
      "  spaced  ",
      "tab\tnew\nline",
      "City_1",
      "city_1",
  };
  TempFolder folder;
  const std::string path = folder.File("store.db");
  {
    auto store = KeyValueStore::Open(path);
    // Each key stores its own index, so two keys that were mixed up would show a wrong number.
    for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  }
  auto store = KeyValueStore::Open(path);
  std::vector<std::string> listed;
  for (const auto& entry : store->All()) listed.push_back(entry.key);
  std::vector<std::string> sorted = keys;
  // std::string compares characters as unsigned bytes, the same order that All() is expected to
  // use.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(listed, sorted);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(store->HasKey(keys[i])) << keys[i];
    EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
  }
  // Counted by SQL, so rows that the class might not list would still be noticed.
  EXPECT_EQ(RawQuery(path, "SELECT count(*) FROM kv"), std::to_string(keys.size()));
}

TEST(KeyValueStore, CreatesMissingFoldersAndUsesWal) {
  TempFolder folder;
  const std::string path = folder.File("a/b/c/store.db");
  {
    auto store = KeyValueStore::Open(path);
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->path(), path);
    store->SetInt("gold", 5);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  // SQLite records WAL mode in the database file, so a separate connection sees the mode the store
  // chose.
  EXPECT_EQ(RawQuery(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(QuickCheck(path), "ok");
}

TEST(KeyValueStore, AFileNamedLikeAUriIsJustAFile) {
  TempFolder folder;
  const std::string cwd = std::filesystem::current_path().string();
  // The name has to begin with "file:" to look like a URI, so it cannot carry a folder in front.
  // Changing the working directory puts the file in the temporary folder all the same.
  std::filesystem::current_path(folder.path());
  {
    // Read as a URI, mode=memory would give a database that never reaches the disk.
    auto store = KeyValueStore::Open("file:store.db?mode=memory");
    EXPECT_TRUE(store->persistent());
    store->SetInt("gold", 5);
  }
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("file:store.db?mode=memory")));
}

// makePath prepares the folder as needed and returns a path at which no store file can be opened.
struct FallbackCase {
  const char* name;
  std::function<std::string(const TempFolder&)> makePath;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class KeyValueStoreFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(KeyValueStoreFallback, LogsAndRunsInMemory) {
  TempFolder folder;
  const std::string path = GetParam().makePath(folder);
  // Starts before Open, because the messages under test are logged while opening.
  LogCapture log;
  auto store = KeyValueStore::Open(path);
  EXPECT_FALSE(store->persistent());
  // The store still reports the path it was asked for, although nothing is kept there.
  EXPECT_EQ(store->path(), path);
  EXPECT_TRUE(log.Contains("in-memory store", LogLevel::Error));
  EXPECT_TRUE(log.Contains(path, LogLevel::Error));
  store->SetInt("gold", 5);
  store->SetFloat("volumeBG", 0.5f);
  EXPECT_EQ(store->GetInt("gold", 0), 5);
  EXPECT_EQ(store->GetFloat("volumeBG", 1.0f), 0.5f);
  EXPECT_EQ(store->All().size(), 2u);
}

// A regular file sits where the parent folder should be, so that folder cannot be created.
std::string UnderAPlainFile(const TempFolder& folder) {
  store_test::WriteBytes(folder.File("plain"), {'x'});
  return folder.File("plain/store.db");
}

// The path exists but is a directory, which SQLite cannot open as a database.
std::string AFolder(const TempFolder& folder) {
  std::filesystem::create_directory(folder.File("dir"));
  return folder.File("dir");
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyValueStoreFallback,
                         ::testing::Values(FallbackCase{"folder under a plain file", UnderAPlainFile},
                                           FallbackCase{"path is a folder", AFolder},
                                           FallbackCase{"empty path", [](const TempFolder&) { return std::string(); }}));

TEST(KeyValueStore, MemoryStoreOnRequestLogsNothing) {
  LogCapture log;
  auto store = KeyValueStore::Open(":memory:");
  // Not persistent, as in the fallback cases, but here the caller asked for it, so it is no error
  // to report.
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(log.lines().empty());
  store->SetInt("gold", 3);
  EXPECT_EQ(store->GetInt("gold", 0), 3);
}

// A store another process holds locked is in use, not damaged: it must not be moved aside.
TEST(KeyValueStore, LockedStoreIsLeftAloneAndTheGameRunsInMemory) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  // The temporary store is destroyed at the end of this statement, so the file is free when the
  // holder opens it.
  KeyValueStore::Open(path)->SetInt("gold", 5);

  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode, set
  // before the file is first accessed, keeps them out altogether. The 6 is never committed.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = 6;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    auto store = KeyValueStore::Open(path);
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(log.Contains("in-memory store", LogLevel::Error));
    EXPECT_FALSE(log.Contains(".corrupt-"));
  }
  // Drops the uncommitted 6, so the final read must find the 5 saved at the start.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  EXPECT_TRUE(store_test::FilesStartingWith(folder.path(), "store.db.corrupt-").empty());
  EXPECT_EQ(KeyValueStore::Open(path)->GetInt("gold", 0), 5);
}

}  // namespace
}  // namespace engine
