#pragma once
// The box a boss (or its minions) flies in, around its own object's position. Each boss keeps
// its own registered class; they share the box here.

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

class BossFlyBox : public engine::Component {
 public:
  // Edges in world units, from where the box stands at the time of the call.
  float LocaltionLimitRight() const;
  float LocaltionLimitLeft() const;
  float LocaltionLimitUp() const;
  float LocaltionLimitDown() const;

  void SetBox(engine::Vec2 size, engine::Vec2 center) {
    _sizeBox = size;
    _centerBox = center;
  }

 protected:
  template <class T>
  static void DescribeBox(engine::TypeBuilder<T>& t) {
    t.Field("_sizeBox", &BossFlyBox::_sizeBox).Field("_centerBox", &BossFlyBox::_centerBox);
  }

 private:
  engine::Vec2 _sizeBox{1, 1};
  engine::Vec2 _centerBox{0, 0};
};
