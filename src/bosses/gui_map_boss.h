#pragma once
// The boss's health bar: a filled image, shown while the fight lasts.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Image;
}

class GUIMapBoss final : public engine::Component {
  HT_COMPONENT(GUIMapBoss, engine::Component)

 public:
  void ShowGUI();
  void HideGUI();
  void ShowGUIHealth(float _hpCurrent, float _hpmax);

  engine::Image* imageHealth() const { return _imageHealth.get(); }
  void SetImageHealth(engine::Image* image);

 private:
  engine::Handle<engine::Image> _imageHealth;
};
