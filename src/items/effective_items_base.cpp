/*
 * Exposes the reset by name; being virtual, it runs the override of the actual component.
 */
#include "items/effective_items_base.h"

#include "platform/core/codec.h"

HT_DEFINE_ABSTRACT_COMPONENT(EffectiveItemsBase)

void EffectiveItemsBase::Describe(engine::TypeBuilder<EffectiveItemsBase>& t) {
  t.Method("ResetEffectItems", &EffectiveItemsBase::ResetEffectItems);
}
