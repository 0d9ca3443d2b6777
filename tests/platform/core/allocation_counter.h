#pragma once
// Counts every allocation made through the global operator new of this test program.

namespace enginetest {

long AllocationCount();

}  // namespace enginetest
