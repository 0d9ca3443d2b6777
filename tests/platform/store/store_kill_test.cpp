#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::QuickCheck;
using store_test::TempFolder;

constexpr int kRounds = 3;
constexpr int kReportsBeforeKill = 150;
constexpr int kRoundStride = 1000000;

std::string KeyOf(int i) {
  std::string key = "k";  // appended, not "k" + ...: GCC 12 warns falsely on that form
  key += std::to_string(i);
  return key;
}

// The child: writes k<i> = i for ever, telling the parent each i once its Set has returned.
[[noreturn]] void RunWriter(const std::string& path, int first, int report) {
  Log::SetStderr(false);
  auto store = KeyValueStore::Open(path);
  if (!store->persistent()) _exit(3);
  for (int i = first; i < first + kRoundStride; ++i) {
    store->SetInt(KeyOf(i), i);
    store->SetFloat("last", static_cast<float>(i));
    if (write(report, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
  _exit(0);
}

// Reads whole reports until the pipe closes, killing the writer once enough have come in.
std::vector<int> ReadReportsAndKill(int report, pid_t child) {
  std::vector<int> done;
  int value = 0;
  std::size_t have = 0;
  for (;;) {
    const ssize_t got = read(report, reinterpret_cast<char*>(&value) + have, sizeof value - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
    if (have < sizeof value) continue;
    have = 0;
    done.push_back(value);
    if (done.size() == kReportsBeforeKill) kill(child, SIGKILL);
  }
  return done;
}

TEST(KeyValueStoreKill, EveryReturnedWriteSurvivesKill9) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  std::vector<int> reported;
  for (int round = 0; round < kRounds; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      RunWriter(path, round * kRoundStride, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    const std::vector<int> done = ReadReportsAndKill(pipeEnds[0], child);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended early, status " << status;
    ASSERT_GE(done.size(), static_cast<std::size_t>(kReportsBeforeKill));
    reported.insert(reported.end(), done.begin(), done.end());

    ASSERT_EQ(QuickCheck(path), "ok") << "after kill in round " << round;
    auto store = KeyValueStore::Open(path);
    ASSERT_TRUE(store->persistent());
    for (int i : reported) ASSERT_EQ(store->GetInt(KeyOf(i), -1), i) << "reported write lost: " << KeyOf(i);
    EXPECT_GE(store->GetFloat("last", -1.0f), static_cast<float>(done.back()));
    // A write in flight at the kill is either whole or absent: every k<i> is i.
    for (const auto& entry : store->All()) {
      if (entry.key == "last") continue;
      EXPECT_EQ(entry.key, KeyOf(static_cast<int>(std::get<std::int64_t>(entry.value))));
    }
  }
}

}  // namespace
}  // namespace engine
