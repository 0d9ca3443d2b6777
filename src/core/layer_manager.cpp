/*
 * Looks up the project's layers by name when the component awakes and keeps their indices in
 * statics, so later tests compare plain integers. For the player and ground layers it also keeps a
 * one-bit mask made from the index. The statics are shared, so each Awake overwrites what an
 * earlier one resolved.
 */
#include "core/layer_manager.h"

#include "platform/core/codec.h"
#include "platform/core/project.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(LayerManager)

int32_t LayerManager::layerPlayer = -1;
int32_t LayerManager::layerMaskPlayer = 0;
int32_t LayerManager::layerIgnorePlayer = -1;
int32_t LayerManager::layerEnemy = -1;
int32_t LayerManager::layerIgnoreEnemy = -1;
int32_t LayerManager::layerItems = -1;
int32_t LayerManager::layerGround = -1;
int32_t LayerManager::layerMaskGround = 0;
int32_t LayerManager::layerBox = -1;

void LayerManager::Describe(engine::TypeBuilder<LayerManager>& t) {
  t.Static("layerPlayer", &LayerManager::layerPlayer)
      .Static("layerMaskPlayer", &LayerManager::layerMaskPlayer)
      .Static("layerIgnorePlayer", &LayerManager::layerIgnorePlayer)
      .Static("layerEnemy", &LayerManager::layerEnemy)
      .Static("layerIgnoreEnemy", &LayerManager::layerIgnoreEnemy)
      .Static("layerGround", &LayerManager::layerGround)
      .Static("layerMaskGround", &LayerManager::layerMaskGround)
      .Static("layerBox", &LayerManager::layerBox)
      .Static("layerItems", &LayerManager::layerItems);
}

int32_t LayerManager::MaskOf(int32_t layer) {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
  // give the empty mask: -1 gives 0, while 3 gives 8.
  if (layer < 0 || layer > 31) return 0;
  // The shift is unsigned so that layer 31 can set the top bit.
  return static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
}

void LayerManager::ResolveLayers(const engine::Project& project) {
  layerPlayer = project.LayerIndex("Player");
  // Derived from the index just stored, so it must follow that lookup.
  layerMaskPlayer = MaskOf(layerPlayer);
  layerIgnorePlayer = project.LayerIndex("Ignore Player");
  layerEnemy = project.LayerIndex("Enemy");
  layerIgnoreEnemy = project.LayerIndex("Ignore Enemy");
  layerItems = project.LayerIndex("Items");
  layerGround = project.LayerIndex("Ground");
  layerMaskGround = MaskOf(layerGround);
  layerBox = project.LayerIndex("Box");
}

void LayerManager::Awake() { ResolveLayers(world().project()); }
