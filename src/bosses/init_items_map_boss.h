#pragma once
// Pickups dropped into the arena during the fight: each kind of drop keeps its own clock and
// falls at a random time and place inside a box. The level data starts it.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"

namespace engine {
class Random;
template <class T>
class RecordBuilder;
}  // namespace engine

class InitItemsMapBoss final : public engine::Component {
  HT_COMPONENT(InitItemsMapBoss, engine::Component)

 public:
  struct ItemsInit {
    engine::ObjectTemplate _objItems;
    engine::Vec2 _limitTimeWait{0, 0};
    float _timeWaitInit = 0;
    float _timeWaitInitCurrent = 0;

    void RandomTimeWait(engine::Random& random);
    static void DescribeRecord(engine::RecordBuilder<ItemsInit>& b);
  };

  void StartInit();
  void FixedUpdate() override;

  std::vector<ItemsInit>& listItemsInitMapBoss() { return _listItemsInitMapBoss; }
  void SetBox(engine::Vec2 size, engine::Vec2 center) {
    _sizeBox = size;
    _centerBox = center;
  }
  bool isStartInit() const { return _isStartInit; }

 private:
  void InitItems(ItemsInit& items);

  std::vector<ItemsInit> _listItemsInitMapBoss;
  engine::Vec2 _sizeBox{1, 1};
  engine::Vec2 _centerBox{0, 0};
  bool _isStartInit = false;
};
