// Values written in one batch are saved together: a kill between two of its writes, an
// exception or a nested batch never leaves one saved without the other.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::QuickCheck;
using store_test::TempFolder;

// A purchase: the city opens and its price leaves the wallet.
void BuyCity(KeyValueStore& store) {
  KeyValueStore::Batch batch(store);
  store.SetInt("City_3", 1);
  store.SetInt("gold", 500);
}

struct KillCase {
  const char* what;
  const char* killAfter;  // the key whose write is the last the child makes
  bool expectAfter;       // the purchase is saved
};

TEST(KeyValueStoreBatch, AKillInsideABatchLeavesTheStateBeforeOrAfter) {
  const KillCase cases[] = {
      {"after the city, before the gold", "City_3", false},
      {"after both writes, before the commit", "gold", false},
      {"after the commit", "", true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    TempFolder folder;
    const std::string path = folder.File("store.db");
    KeyValueStore::Open(path)->SetInt("gold", 2500);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetStderr(false);
      auto store = KeyValueStore::Open(path);
      const std::string killAfter = tc.killAfter;
      store->SetWriteObserver([&](std::string_view key) {
        if (key == killAfter) raise(SIGKILL);
      });
      BuyCity(*store);
      raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(QuickCheck(path), "ok");
    auto store = KeyValueStore::Open(path);
    EXPECT_EQ(store->HasKey("City_3"), tc.expectAfter);
    EXPECT_EQ(store->GetInt("gold", -1), tc.expectAfter ? 500 : 2500);
  }
}

TEST(KeyValueStoreBatch, NestedBatchesCommitOnceAtTheOutermost) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  auto store = KeyValueStore::Open(path);
  {
    KeyValueStore::Batch outer(*store);
    store->SetInt("gold", 10);
    {
      KeyValueStore::Batch inner(*store);
      store->SetInt("bullet", 20);
    }
    // Still inside the outer batch: another connection sees nothing yet.
    EXPECT_FALSE(KeyValueStore::Open(path)->HasKey("bullet"));
    EXPECT_EQ(store->GetInt("bullet", -1), 20);
  }
  auto reopened = KeyValueStore::Open(path);
  EXPECT_EQ(reopened->GetInt("gold", -1), 10);
  EXPECT_EQ(reopened->GetInt("bullet", -1), 20);
}

TEST(KeyValueStoreBatch, ABatchLeftByAnExceptionSavesNothing) {
  TempFolder folder;
  const std::string path = folder.File("store.db");
  auto store = KeyValueStore::Open(path);
  store->SetInt("gold", 7);
  try {
    KeyValueStore::Batch batch(*store);
    store->SetInt("gold", 0);
    store->SetInt("City_2", 1);
    throw std::runtime_error("purchase failed half-way");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->GetInt("gold", -1), 7);
  EXPECT_FALSE(store->HasKey("City_2"));
  // Writes after the rolled-back batch are saved one by one again.
  store->SetInt("gold", 8);
  EXPECT_EQ(KeyValueStore::Open(path)->GetInt("gold", -1), 8);
}

TEST(KeyValueStoreBatch, AMemoryStoreTakesBatchesToo) {
  auto store = KeyValueStore::Open(":memory:");
  {
    KeyValueStore::Batch batch(*store);
    store->SetFloat("volumeSFX", 0.5f);
  }
  EXPECT_FLOAT_EQ(store->GetFloat("volumeSFX", -1), 0.5f);
}

}  // namespace
}  // namespace engine
