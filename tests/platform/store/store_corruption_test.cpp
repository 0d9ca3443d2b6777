/*
 * Gives KeyValueStore::Open files that it cannot use and checks that nothing is thrown away: the
 * bad file moves to a ".corrupt-" name with a timestamp, byte for byte, and an empty persistent
 * store takes its place. The parameterised test runs this for several kinds of damage. Separate
 * tests cover a WAL beside the store, the choice of a free name and repeated damage. Expected
 * bytes are read before Open runs, because Open moves the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_file.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::FilesStartingWith;
using store_test::QuickCheck;
using store_test::RawQuery;
using store_test::ReadBytes;
using store_test::TempFolder;
using store_test::WriteBytes;

// A real store spanning many pages, so damage lands inside the key table.
void MakeStore(const std::string& path, int keys) {
  auto store = KeyValueStore::Open(path);
  // The padding makes each key over 300 bytes long, so 300 keys fill more than 90,000 bytes. The
  // number in front keeps the keys distinct.
  const std::string padding(300, 'p');
  for (int i = 0; i < keys; ++i) store->SetInt(std::to_string(i) + padding, i);
}

std::vector<char> RandomBytes(std::size_t size) {
  // The fixed seed gives the same bytes on each call, so a test can call this again to get the
  // expected content.
  std::mt19937 random(1234);
  std::vector<char> bytes(size);
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

void Overwrite(const std::string& path, std::size_t offset, std::size_t size, char with) {
  std::vector<char> bytes = ReadBytes(path);
  // The range must lie inside the file. A failed ASSERT leaves only this function, with the file
  // unchanged, and the caller carries on.
  ASSERT_LE(offset + size, bytes.size());
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + size), with);
  WriteBytes(path, bytes);
}

// spoil starts with no file at the path and must leave a non-empty one there.
struct CorruptCase {
  const char* name;
  std::function<void(const std::string& path)> spoil;
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class KeyValueStoreCorruption : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(KeyValueStoreCorruption, KeepsTheFileAsideAndStartsFresh) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  GetParam().spoil(path);
  const std::vector<char> original = ReadBytes(path);
  ASSERT_FALSE(original.empty());

  LogCapture log;
  {
    auto store = KeyValueStore::Open(path);
    ASSERT_TRUE(store->persistent());
    // Nothing is carried over from the bad file, even if parts of it could still be read.
    EXPECT_TRUE(store->All().empty());
    store->SetInt("gold", 12);
  }

  const auto aside = FilesStartingWith(folder.path(), "store.db.corrupt-");
  // Exactly one file: the fresh store must not be mistaken for damaged and moved as well.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(store\.db\.corrupt-\d{8}T\d{6}Z)"))) << aside[0];
  EXPECT_EQ(ReadBytes(folder.File(aside[0])), original) << "the unreadable file is kept byte for byte";
  // The space after the path matters: the new name starts with the same path, so without it a
  // message naming only the moved file would match.
  EXPECT_TRUE(log.Contains(path + " ", LogLevel::Error));
  EXPECT_TRUE(log.Contains(folder.File(aside[0]), LogLevel::Error));

  EXPECT_EQ(QuickCheck(path), "ok");
  EXPECT_EQ(KeyValueStore::Open(path)->GetInt("gold", 0), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreCorruption,
    ::testing::Values(
        CorruptCase{"random bytes", [](const std::string& p) { WriteBytes(p, RandomBytes(8192)); }},
        CorruptCase{"short garbage", [](const std::string& p) { WriteBytes(p, {'h', 'e', 'l', 'l', 'o'}); }},
        CorruptCase{"header overwritten",
                    [](const std::string& p) {
                      MakeStore(p, 50);
                      // An SQLite file begins with a 100-byte header, so this wipes all of it and
                      // leaves the pages behind it alone.
                      Overwrite(p, 0, 100, 'X');
                    }},
        CorruptCase{"truncated",
                    [](const std::string& p) {
                      MakeStore(p, 300);
                      std::vector<char> bytes = ReadBytes(p);
                      // The extra 123 bytes make the cut fall inside a page rather than on a page
                      // boundary.
                      bytes.resize(bytes.size() / 2 + 123);
                      WriteBytes(p, bytes);
                    }},
        CorruptCase{"damaged page",
                    [](const std::string& p) {
                      MakeStore(p, 300);
                      // Bytes 12288 to 16383. The header stays intact, so the damage shows only
                      // when the content further in is checked.
                      Overwrite(p, 4096 * 3, 4096, '\xFF');
                    }},
        CorruptCase{"another program's database",
                    [](const std::string& p) {
                      // A sound SQLite database, but without the kv table.
                      EXPECT_EQ(RawQuery(p, "CREATE TABLE scores(name TEXT, points INTEGER)"), "");
                    }},
        CorruptCase{"kv table of another shape", [](const std::string& p) {
                      EXPECT_EQ(RawQuery(p, "CREATE TABLE kv(key TEXT, value TEXT, extra)"), "");
                    }}));

// A crash leaves the WAL beside the store; it holds the damaged file's last commits and is kept
// with it, untouched, while the new store starts empty.
TEST(KeyValueStoreCorruption, WalGoesAsideWithItsStore) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  MakeStore(path, 10);
  {
    // Snapshot the files while a writer's frames sit in the WAL, as after a kill.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
    // Switching off automatic checkpoints keeps the new row in the WAL instead of letting it move
    // into the main file.
    ASSERT_EQ(sqlite3_exec(writer, "PRAGMA wal_autocheckpoint = 0; INSERT INTO kv VALUES ('from-wal', 1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Copied while the writer is open, because closing the last connection normally checkpoints
    // the WAL and deletes it.
    std::filesystem::copy_file(path, path + ".snap");
    std::filesystem::copy_file(path + "-wal", path + ".snap-wal");
    std::filesystem::copy_file(path + "-shm", path + ".snap-shm");
    sqlite3_close(writer);
  }
  // The snapshot takes the place of the cleanly closed files, which restores the state a kill
  // would leave.
  std::filesystem::rename(path + ".snap", path);
  std::filesystem::rename(path + ".snap-wal", path + "-wal");
  std::filesystem::rename(path + ".snap-shm", path + "-shm");
  const std::vector<char> wal = ReadBytes(path + "-wal");
  ASSERT_FALSE(wal.empty());
  Overwrite(path, 0, 100, 'X');
  const std::vector<char> original = ReadBytes(path);

  auto store = KeyValueStore::Open(path);
  ASSERT_TRUE(store->persistent());
  // The old WAL must not be replayed into the new store.
  EXPECT_FALSE(store->HasKey("from-wal"));
  EXPECT_TRUE(store->All().empty());

  const auto aside = FilesStartingWith(folder.path(), "store.db.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  // Both keep the same base name, because SQLite finds a WAL by adding "-wal" to the database's
  // name.
  EXPECT_EQ(aside[1], aside[0] + "-wal");
  EXPECT_EQ(ReadBytes(folder.File(aside[0])), original);
  EXPECT_EQ(ReadBytes(folder.File(aside[1])), wal);
}

TEST(StoreFile, AsideNameCountsUpWhenTaken) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  const std::string base = path + ".corrupt-19700101T000000Z";
  EXPECT_EQ(store::CorruptAsideName(path, 0), base);
  WriteBytes(base, {'a'});
  EXPECT_EQ(store::CorruptAsideName(path, 0), base + "-1");
  // Only the companion of "-1" exists, yet the name counts as taken, so a later move cannot
  // collide with that WAL.
  WriteBytes(base + "-1-wal", {'w'});
  EXPECT_EQ(store::CorruptAsideName(path, 0), base + "-2");
  // One day, one hour and 61 seconds after the epoch is 2 January 1970, 01:01:01 UTC.
  EXPECT_EQ(store::CorruptAsideName(path, 86400 + 3600 + 61), path + ".corrupt-19700102T010101Z");
}

TEST(StoreFile, MovingAsideNeverOverwritesAnEarlierCopy) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  const std::string base = path + ".corrupt-19700101T000000Z";
  // Occupies the name that time 0 would give, which forces the move to use "-1".
  WriteBytes(base, {'e', 'a', 'r', 'l', 'i', 'e', 'r'});
  WriteBytes(path, {'n', 'e', 'w'});
  WriteBytes(path + "-shm", {'s'});

  std::string aside;
  std::string error;
  ASSERT_TRUE(store::MoveStoreAside(path, 0, aside, error)) << error;
  EXPECT_EQ(aside, base + "-1");
  EXPECT_EQ(ReadBytes(base), (std::vector<char>{'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
  EXPECT_EQ(ReadBytes(aside), (std::vector<char>{'n', 'e', 'w'}));
  EXPECT_FALSE(std::filesystem::exists(path));
  // The shared-memory file must not stay behind, where it would sit beside the next store.
  EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
}

TEST(KeyValueStoreCorruption, TwoBadFilesInARowAreBothKept) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  WriteBytes(path, RandomBytes(4096));
  KeyValueStore::Open(path);
  // Replaces the fresh store that the first Open created, so the second Open meets a new bad file.
  WriteBytes(path, {'b', 'a', 'd'});
  KeyValueStore::Open(path);

  const auto aside = FilesStartingWith(folder.path(), "store.db.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::vector<char>> kept = {ReadBytes(folder.File(aside[0])), ReadBytes(folder.File(aside[1]))};
  // The two names depend on whether both moves fall in the same second, so the copies are told
  // apart by size: 3 bytes against 4096.
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
  EXPECT_EQ(kept[0], (std::vector<char>{'b', 'a', 'd'}));
  EXPECT_EQ(kept[1], RandomBytes(4096));
}

}  // namespace
}  // namespace engine
