#include "platform/core/event.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/core/world.h"

namespace engine {

void EventBase::FireCalls(const Value& carried) const {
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

const MethodInfo* FindOperation(GameObject& target, const std::string& method, const TypeInfo* byClass,
                                Component** component) {
  // Index loop: a handler called earlier in the frame may have added components.
  for (size_t i = 0; i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    if (c->destroyed()) continue;
    if (byClass && !c->Type().IsA(*byClass)) continue;
    if (const MethodInfo* m = c->Type().FindMethod(method)) {
      if (component) *component = c;
      return m;
    }
  }
  return nullptr;
}

// One rule for every call by name (designer calls, buttons, animation events): the first
// component of the target, in component order, that has the operation takes it, and no other.
// Level data names one operation per call, so it reaches one receiver, the same one that the
// load check found and that a `component` class in the call narrows to; "SetActive" always
// means the object's own active flag.
bool InvokeByName(GameObject& target, const std::string& method, const Value& arg, const std::string& component) {
  if (method == "SetActive") {
    target.SetActive(arg.AsBool());
    return true;
  }
  const TypeInfo* byClass = component.empty() ? nullptr : target.world().types().Find(component);
  Component* receiver = nullptr;
  const MethodInfo* m = FindOperation(target, method, byClass, &receiver);
  if (!m) return false;
  m->invoke(receiver, arg);
  return true;
}

std::string MissingOperation(GameObject& target, const std::string& method, const std::string& component) {
  if (method == "SetActive") return {};
  const TypeInfo* byClass = component.empty() ? nullptr : target.world().types().Find(component);
  if (FindOperation(target, method, byClass)) return {};
  return "no operation \"" + method + "\" on " + target.path() + (component.empty() ? "" : " (" + component + ")");
}

}  // namespace engine
