#pragma once
// The status bar's three lives: one heart per hero, lit while that hero still has its life in
// this level run, dark once it is down. It listens to the roster while it is shown.

#include "core/enum.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Image;
}

class HeroLivesView final : public engine::Component {
  HT_COMPONENT(HeroLivesView, engine::Component)

 public:
  void ShowLife(Enum::PlayerStype _hero, bool _isLife);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Image* ImageOf(Enum::PlayerStype _hero) const;
  engine::Color LitColor(Enum::PlayerStype _hero) const;

  engine::Handle<engine::Image> _imageLifeRed;
  engine::Handle<engine::Image> _imageLifeBlue;
  engine::Handle<engine::Image> _imageLifeGreen;
  // The tint of a lost life.
  engine::Color _colorLost{0.17f, 0.18f, 0.26f, 0.55f};
  engine::Color _colorRed{1, 1, 1, 1};
  engine::Color _colorBlue{1, 1, 1, 1};
  engine::Color _colorGreen{1, 1, 1, 1};
};
