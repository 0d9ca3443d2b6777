#pragma once
// Timed sequences as C++20 coroutines. A component starts one with StartCoroutine and awaits
//   co_await NextFrame();            // resumes on the next frame
//   co_await WaitSeconds(1.0f);      // scaled game time: frozen while the time scale is 0
//   co_await WaitSecondsRealtime(t); // unscaled time
//   co_await WaitUntil([&] { ... }); // checked once a frame
// The sequence ends when its owner is disabled or removed; the scheduler keeps no handle to it.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
// The web build's standard library (an older libc++) has them as a technical specification.
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using CoroutineId = uint64_t;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Until };

class Coroutine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;

    Coroutine get_return_object() { return Coroutine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : h_(h) {}
  Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_{};
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
  float seconds;
  explicit WaitSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = WaitKind::SecondsRealtime;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Coroutine::Handle h) { 
    h.promise().wait = WaitKind::Until;
    h.promise().until = std::move(predicate);
   }
  void await_resume() const noexcept {}
};

}  // namespace engine
