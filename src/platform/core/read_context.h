#pragma once
// Where a value is being read from (file and JSON path, for errors) and what it may refer to.

#include <functional>
#include <string>

#include "platform/core/json.h"
#include "platform/core/load_error.h"

namespace engine {

class GameObject;
class World;
class SceneBuilder;
class ObjectTemplate;

class ReadContext final {
 public:
  ReadContext(World& world, SceneBuilder* builder, std::string file)
      : world_(world), builder_(builder), file_(std::move(file)) {}

  World& world() const { return world_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  GameObject* holder() const { return holder_; }
  void set_holder(GameObject* holder) { holder_ = holder; }

  [[noreturn]] void Fail(const std::string& problem) const { throw LoadError(file_, path_, problem); }

  // Appends ".key" or "[i]" to the JSON path while alive.
  class Scope {
   public:
    Scope(ReadContext& ctx, std::string_view key) : ctx_(ctx), len_(ctx.path_.size()) {
      if (!ctx.path_.empty()) ctx.path_ += '.';
      ctx.path_ += key;
    }
    Scope(ReadContext& ctx, size_t index) : ctx_(ctx), len_(ctx.path_.size()) {
      ctx.path_ += '[' + std::to_string(index) + ']';
    }
    ~Scope() { ctx_.path_.resize(len_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& ctx_;
    size_t len_;
  };

  // Queues a reference ({"ref": PATH}) to resolve once the whole scene or copy is built;
  // `apply` gets the object it names. A reference that names nothing is a load error.
  void DeferRef(const std::string& refPath, std::function<void(GameObject& target, ReadContext& ctx)> apply);
  // Reads a template file (cached) for an object-template field.
  ObjectTemplate LoadTemplate(const std::string& file);
  // Checks that an asset path is inside the assets folder and exists.
  void CheckAsset(const std::string& path);

 private:
  World& world_;
  SceneBuilder* builder_;
  std::string file_;
  std::string path_;
  GameObject* holder_ = nullptr;
};

// How references are written: by path in the dump; for copies of live objects, relative
// inside the copied tree and by object id outside it.
class WriteContext final {
 public:
  enum class Mode { Dump, Copy };
  WriteContext(Mode mode, const GameObject* copyRoot = nullptr) : mode_(mode), copyRoot_(copyRoot) {}
  Mode mode() const { return mode_; }
  const GameObject* holder() const { return holder_; }
  void set_holder(const GameObject* holder) { holder_ = holder; }
  Json Ref(const GameObject* target) const;

 private:
  Mode mode_;
  const GameObject* copyRoot_;
  const GameObject* holder_ = nullptr;
};

}  // namespace engine
