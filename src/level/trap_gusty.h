#pragma once
// A gust marker kept for level data that places one; it does nothing.

#include "platform/core/component.h"

class TrapGusty final : public engine::Component {
  HT_COMPONENT(TrapGusty, engine::Component)
};
