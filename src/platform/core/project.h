#pragma once
// Project settings (assets/project.json): layers and their collision matrix, tags, gravity,
// physics step, reference resolution and the table of scenes.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/math.h"

namespace engine {

class Project final {
 public:
  Project();
  // Throws LoadError with the file and JSON path on bad data.
  static Project FromJson(const Json& json, const std::string& file);

  const std::vector<std::string>& layers() const { return layers_; }
  // -1 when there is no such layer.
  int LayerIndex(std::string_view name) const;
  std::string LayerName(int index) const;
  bool LayersCollide(int a, int b) const;
  // Layers that layer `a` collides with, as a bit mask.
  uint32_t CollisionMask(int a) const { return (a >= 0 && a < 32) ? matrix_[static_cast<size_t>(a)] : 0; }
  void SetLayersCollide(int a, int b, bool collide);

  const std::vector<std::string>& tags() const { return tags_; }
  Vec2 gravity() const { return gravity_; }
  float physicsStep() const { return physicsStep_; }
  Vec2 referenceResolution() const { return referenceResolution_; }
  // Scene name -> scene file under the assets folder.
  const std::map<std::string, std::string>& scenes() const { return scenes_; }
  const std::string& firstScene() const { return firstScene_; }
  void AddScene(std::string name, std::string file) { scenes_[std::move(name)] = std::move(file); }

 private:
  std::vector<std::string> layers_;
  std::array<uint32_t, 32> matrix_{};
  std::vector<std::string> tags_;
  Vec2 gravity_{0, -9.8f};
  float physicsStep_ = 1.0f / 60.0f;
  Vec2 referenceResolution_{1280, 720};
  std::map<std::string, std::string> scenes_;
  std::string firstScene_;
};

}  // namespace engine
