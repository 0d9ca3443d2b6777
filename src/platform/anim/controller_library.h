#pragma once
// Parsed controllers, shared by every Animator that names the same file (or carries the same
// inline controller), and how the Animator's `controller` field is read and written.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/anim/animator_controller.h"
#include "platform/core/codec.h"

namespace engine {

class World;

class ControllerLibrary final {
 public:
  static ControllerLibrary& Instance();

  // A controller file under the assets folder, parsed once. Throws LoadError naming the file.
  std::shared_ptr<const AnimatorController> Load(World& world, const std::string& path);
  // An inline controller; problems name the enclosing file and the JSON path within it.
  std::shared_ptr<const AnimatorController> LoadInline(const Json& data, ReadContext& ctx);
  // Forgets every parsed controller (tests that rewrite a file).
  void Clear() { cache_.clear(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache_;
};

// "anim/red.json", an inline CONTROLLER object, or null for none.
template <>
struct Codec<AnimatorControllerRef> {
  static void Read(const Json& j, AnimatorControllerRef& out, ReadContext& ctx);
  static Json Write(const AnimatorControllerRef& v, const WriteContext& ctx);
};

}  // namespace engine
