/*
 * Spawns items at random points of a box, with a separate random wait for each list entry.
 * StartInit raises the flag and draws the waits; FixedUpdate then advances the clocks during play
 * and calls InitItems when one runs out, which spawns, resets and draws the next wait.
 */
#include "bosses/init_items_map_boss.h"

#include "core/game_playing.h"
#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(InitItemsMapBoss)

void InitItemsMapBoss::ItemsInit::DescribeRecord(engine::RecordBuilder<ItemsInit>& b) {
  b.Field("_objItems", &ItemsInit::_objItems)
      .Field("_limitTimeWait", &ItemsInit::_limitTimeWait)
      .Field("_timeWaitInit", &ItemsInit::_timeWaitInit)
      .Field("_timeWaitInitCurrent", &ItemsInit::_timeWaitInitCurrent);
}

void InitItemsMapBoss::Describe(engine::TypeBuilder<InitItemsMapBoss>& t) {
  t.Field("_listItemsInitMapBoss", &InitItemsMapBoss::_listItemsInitMapBoss)
      .Field("_sizeBox", &InitItemsMapBoss::_sizeBox)
      .Field("_centerBox", &InitItemsMapBoss::_centerBox)
      .Field("_isStartInit", &InitItemsMapBoss::_isStartInit)
      .Method("StartInit", &InitItemsMapBoss::StartInit);
}

void InitItemsMapBoss::ItemsInit::RandomTimeWait(engine::Random& random) {
  _timeWaitInit = random.Range(_limitTimeWait.x, _limitTimeWait.y);
}

void InitItemsMapBoss::StartInit() {
  _isStartInit = true;
  // Only the waits are drawn again; time already counted is kept if this is called twice.
  for (ItemsInit& items : _listItemsInitMapBoss) items.RandomTimeWait(world().random());
}

void InitItemsMapBoss::FixedUpdate() {
  if (!IsGamePlaying() || !_isStartInit) return;
  const float step = world().time().fixedDeltaTime;
  for (ItemsInit& items : _listItemsInitMapBoss) {
    items._timeWaitInitCurrent += step;
    // An entry drops at most one item per step, however far its clock has run over.
    if (items._timeWaitInit < items._timeWaitInitCurrent) InitItems(items);
  }
}

void InitItemsMapBoss::InitItems(ItemsInit& items) {
  engine::Random& random = world().random();
  // Offsets are measured from the box centre: a width of 4 gives -2 to 2.
  const float dx = random.Range(-_sizeBox.x / 2, _sizeBox.x / 2);
  const float dy = random.Range(-_sizeBox.y / 2, _sizeBox.y / 2);
  const engine::Vec2 position = transform().position();
  // An empty template spawns nothing, but its clock still restarts below.
  if (!items._objItems.empty()) {
    world().Instantiate(items._objItems, {position.x + _centerBox.x + dx, position.y + _centerBox.y + dy}, 0);
  }
  items._timeWaitInitCurrent = 0;
  items.RandomTimeWait(random);
}
