/*
 * Works out a box's edges from its object's position plus the centre offset, half the size each
 * way: at 0, with centre 1 and width 4, it spans -1 to 3.
 */
#include "bosses/boss_fly_box.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

float BossFlyBox::LocaltionLimitRight() const {
  return transform().position().x + _centerBox.x + _sizeBox.x * 0.5f;
}

float BossFlyBox::LocaltionLimitLeft() const {
  return transform().position().x + _centerBox.x - _sizeBox.x * 0.5f;
}

float BossFlyBox::LocaltionLimitUp() const {
  return transform().position().y + _centerBox.y + _sizeBox.y * 0.5f;
}

float BossFlyBox::LocaltionLimitDown() const {
  return transform().position().y + _centerBox.y - _sizeBox.y * 0.5f;
}
