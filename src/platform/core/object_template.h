/*
 * Holds one of two sources for a copy: parsed JSON together with its file name, or a handle to an
 * object. FromFile and FromObject each fill one source and leave the other unset, and a
 * default-made template has neither.
 */
#pragma once
// An object template: a template file under assets/ or a scene object to copy.

#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/json.h"

namespace engine {

class GameObject;

class ObjectTemplate final {
 public:
  ObjectTemplate() = default;
  static ObjectTemplate FromFile(std::string file, std::shared_ptr<const Json> data) {
    ObjectTemplate t;
    t.file_ = std::move(file);
    t.data_ = std::move(data);
    return t;
  }
  static ObjectTemplate FromObject(Handle<GameObject> object) {
    ObjectTemplate t;
    t.object_ = std::move(object);
    return t;
  }

  // The file name is not looked at: FromFile with null data still counts as empty.
  bool empty() const { return !data_ && !object_; }
  const std::string& file() const { return file_; }
  const std::shared_ptr<const Json>& data() const { return data_; }
  GameObject* object() const { return object_.get(); }
  const Handle<GameObject>& objectHandle() const { return object_; }

 private:
  std::string file_;
  std::shared_ptr<const Json> data_;
  Handle<GameObject> object_;
};

}  // namespace engine
