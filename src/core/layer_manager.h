#pragma once
// The physics layers the game tests by index, looked up by name once per scene: every level
// scene holds one LayerManager. Objects created before it in the same scene must not read
// them at their own creation.

#include <cstdint>

#include "platform/core/component.h"

namespace engine {
class Project;
}

class LayerManager final : public engine::Component {
  HT_COMPONENT(LayerManager, engine::Component)

 public:
  // -1 (mask 0) until a LayerManager has resolved them.
  static int32_t layerPlayer;
  static int32_t layerMaskPlayer;
  static int32_t layerIgnorePlayer;
  static int32_t layerEnemy;
  static int32_t layerIgnoreEnemy;
  static int32_t layerItems;
  static int32_t layerGround;
  static int32_t layerMaskGround;
  static int32_t layerBox;

  // Fills the fields from the project's layer table.
  static void ResolveLayers(const engine::Project& project);
  // 2 to the power `layer`; 0 for a layer the table lacks.
  static int32_t MaskOf(int32_t layer);

  void Awake() override;
};
