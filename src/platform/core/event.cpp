#include "platform/core/event.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

void EventBase::Fire(const Value& carried) const {
  if (owner_) {
    World& w = owner_->world();
    if (w.onEventFired) w.onEventFired(*owner_, name_);
  }
  // Index loop over a copy-free view: a call may not change this event's own list.
  for (size_t i = 0; i < calls_.size(); ++i) InvokeCall(calls_[i], carried);
}

bool InvokeCall(const EventCall& call, const Value& carried) {
  GameObject* target = call.target.get();
  if (!target) return false;
  return InvokeByName(*target, call.method, call.hasArg ? call.arg : carried, call.component);
}

bool InvokeByName(GameObject& target, const std::string& method, const Value& arg, const std::string& component) {
  if (method == "SetActive") {
    target.SetActive(arg.AsBool());
    return true;
  }
  const TypeInfo* byClass = component.empty() ? nullptr : target.world().types().Find(component);
  for (size_t i = 0; i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    if (c->destroyed()) continue;
    if (byClass && !c->Type().IsA(*byClass)) continue;
    if (const MethodInfo* m = c->Type().FindMethod(method)) {
      m->invoke(c, arg);
      return true;
    }
  }
  return false;
}

}  // namespace engine
