// The window's size, place and full-screen state read back from the store of an earlier run.

#include <gtest/gtest.h>

#include "app/window_state.h"
#include "platform/store/key_value_store.h"

namespace {

TEST(WindowState, NothingStoredLeavesTheWindowAsAsked) {
  auto store = engine::KeyValueStore::Open(":memory:");
  engine::WindowOptions window;
  app::ReadWindowState(*store, window);
  // These are the defaults of WindowOptions itself, so a change to its size, place or full-screen
  // default has to be matched here.
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 720);
  EXPECT_EQ(window.x, engine::WindowOptions::kCentred);
  EXPECT_FALSE(window.fullscreen);
}

TEST(WindowState, AStoredWindowComesBackAndTheCommandLinesFullScreenWins) {
  auto store = engine::KeyValueStore::Open(":memory:");
  store->SetInt("Window_Width", 1600);
  store->SetInt("Window_Height", 900);
  store->SetInt("Window_X", 40);
  store->SetInt("Window_Y", 30);
  store->SetInt("Window_Fullscreen", 0);
  engine::WindowOptions window;
  app::ReadWindowState(*store, window);
  EXPECT_EQ(window.width, 1600);
  EXPECT_EQ(window.height, 900);
  EXPECT_EQ(window.x, 40);
  EXPECT_EQ(window.y, 30);
  EXPECT_FALSE(window.fullscreen);
  // The store still holds 0 at this point. The second read checks that a stored 0 does not clear a
  // flag the caller has already set, so the store can turn full screen on but not off.
  window.fullscreen = true;
  app::ReadWindowState(*store, window);
  EXPECT_TRUE(window.fullscreen);
  store->SetInt("Window_Fullscreen", 1);
  engine::WindowOptions fresh;
  app::ReadWindowState(*store, fresh);
  EXPECT_TRUE(fresh.fullscreen);
}

TEST(WindowState, ASizeTooSmallToPlayInIsNotTaken) {
  auto store = engine::KeyValueStore::Open(":memory:");
  // Both sides are far too small, and the read is expected to leave the default 1280 by 720 in
  // place rather than clamp 20 by 10 up to some least size.
  store->SetInt("Window_Width", 20);
  store->SetInt("Window_Height", 10);
  engine::WindowOptions window;
  app::ReadWindowState(*store, window);
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 720);
}

}  // namespace
