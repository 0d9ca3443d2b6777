#pragma once
// A ring of copies of an enemy template (birds) spinning about its centre. It always runs;
// a reset squares the ring and brings its birds back.

#include <vector>

#include "core/game_interfaces.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"

class EnemyBirdFlyCircle final : public engine::Component, public IResetObject {
  HT_COMPONENT(EnemyBirdFlyCircle, engine::Component)

 public:
  void Start() override;
  void FixedUpdate() override;
  void ResetObject() override;

  const std::vector<engine::Handle<engine::GameObject>>& listObjectEnemy() const { return _listObjectEnemy; }

 private:
  float _speedRotation = 0;
  float _radiusCircle = 0;
  int _numberEnemy = 0;
  engine::ObjectTemplate _objEnemy;
  std::vector<engine::Handle<engine::GameObject>> _listObjectEnemy;
};
