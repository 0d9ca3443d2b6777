/*
 * Supplies FakeTarget's component definition, with an empty type description.
 */
#include "fake_target.h"

#include "platform/core/codec.h"

namespace hero_test {

HT_DEFINE_COMPONENT(FakeTarget)
void FakeTarget::Describe(engine::TypeBuilder<FakeTarget>&) {}

}  // namespace hero_test
