/*
 * Adds to the z rotation each frame, scaled by frame time.
 */
#include "level/rotate_object.h"

#include "platform/core/codec.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

HT_DEFINE_COMPONENT(RotateObject)

void RotateObject::Describe(engine::TypeBuilder<RotateObject>& t) {
  t.Field("_speedRotaion", &RotateObject::_speedRotaion);
}

void RotateObject::Update() {
  // A speed of 10 or -10 gives 100 degrees per second, so a 0.02 second frame adds 2 degrees.
  transform().SetRotation(transform().rotation() + _speedRotaion * world().time().deltaTime * _speedRotaion);
}
