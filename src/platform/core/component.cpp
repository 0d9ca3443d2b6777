/*
 * Builds the root type description and links a component to its world, which runs its coroutines
 * and hears when it is switched on or off. Calls that go through object_ need it set first.
 */
#include "platform/core/component.h"

#include "platform/core/codec.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = "Component";
    TypeBuilder<Component> b(t);
    Describe(b);
    return t;
  }();
  return info;
}

void Component::Describe(TypeBuilder<Component>& t) { t.Field("enabled", &Component::enabled_); }

Component::~Component() = default;

void Component::LearnCalls() const {
  const TypeInfo& type = Type();
  // A class without a description of its own may override what its described base does not.
  const bool described = type.cppType && *type.cppType == typeid(*this);
  // The base's bits could miss an override in an undescribed subclass, so it gets every bit; calls
  // it does not override reach inherited versions, which are empty in Component.
  contactCalls_ = described ? type.contactCalls : contact_call::kAll;
  stepCalls_ = described ? type.stepCalls : step_call::kAll;
}

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Called for switching off as well as on, after enabled_ holds the new value.
  world().ComponentBecameActive(*this);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  if (!active_) {
    Log::Warning("a timed sequence cannot start on an inactive component of " + object_->path());
    // The routine starts suspended, so it is destroyed here without having run.
    return 0;
  }
  return world().scheduler().Start(std::move(routine), *this, world().time());
}

void Component::StopCoroutine(CoroutineId id) { world().scheduler().Stop(id); }

void Component::StopAllCoroutines() { world().scheduler().StopAll(*this); }

std::weak_ptr<const void> ComponentLifetime(const Component& c) {
  return std::static_pointer_cast<const void>(c.shared_from_this());
}

}  // namespace engine
