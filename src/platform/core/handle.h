#pragma once
// Weak handles to scene objects and components. A handle to a removed object reports it as
// gone; touching a gone object through a handle is never undefined behaviour.

#include <memory>

namespace engine {

// The pointer is kept beside the weak reference: reading a handle checks that the object
// still lives (a load) instead of locking it (two atomic updates), as handles are read in
// every frame's hot paths.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(std::weak_ptr<T> p) : ptr_(std::move(p)), raw_(ptr_.lock().get()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : ptr_(other.weak()), raw_(other.get()) {}

  // The object, or null when it is gone (removed, or never set).
  T* get() const { return ptr_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool gone() const { return get() == nullptr; }
  void reset() {
    ptr_.reset();
    raw_ = nullptr;
  }
  const std::weak_ptr<T>& weak() const { return ptr_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> ptr_;
  T* raw_ = nullptr;  // what ptr_ points to; read only while ptr_ has not expired
};

}  // namespace engine
