// A save the game may read but not write (a write-protected file and folder): progress stays
// readable, the log says so once, and writes are dropped without a line each.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::TempFolder;

// Runs `check` in a child process that cannot write the protected store: root ignores file
// modes, so a root child takes the identity of "nobody" first. The child's exit code is the
// number of failed checks.
int InChildWithoutWriteAccess(const std::function<int()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(KeyValueStoreReadOnly, KeepsProgressReadableSaysSoOnceAndDropsWrites) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  {
    auto store = KeyValueStore::Open(path);
    store->SetInt("gold", 250);
    store->SetInt("City_2", 1);
  }
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
  const int failed = InChildWithoutWriteAccess([&] {
    int bad = 0;
    LogCapture log;
    auto store = KeyValueStore::Open(path);
    bad += store->writable() ? 1 : 0;
    bad += store->persistent() ? 1 : 0;
    bad += store->GetInt("gold", -1) == 250 ? 0 : 1;
    bad += store->GetInt("City_2", -1) == 1 ? 0 : 1;
    const size_t linesAtOpen = log.lines().size();
    bad += linesAtOpen == 1 && log.Contains("is read-only; progress will not be saved", LogLevel::Error) ? 0 : 1;
    for (int i = 0; i < 5; ++i) {
      KeyValueStore::Batch batch(*store);
      store->SetInt("gold", i);
      store->SetFloat("volumeSFX", 0.5f);
    }
    store->DeleteAll();
    bad += log.lines().size() == linesAtOpen ? 0 : 1;  // no line a write
    bad += store->GetInt("gold", -1) == 250 ? 0 : 1;
    if (bad) {
      for (const auto& line : log.lines()) fprintf(stderr, "child log: %s\n", line.text.c_str());
    }
    return bad;
  });
  chmod(folder.path().c_str(), 0755);
  chmod(path.c_str(), 0644);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(KeyValueStore::Open(path)->GetInt("gold", -1), 250);
}

}  // namespace
}  // namespace engine
