#pragma once
// Heap allocations made so far by this program: linking counting_new.cpp replaces the global
// operator new with one that counts.

long AllocationCount();
