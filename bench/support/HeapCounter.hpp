#pragma once

namespace hh::bench {

// Heap allocations of the whole process so far: every malloc, calloc,
// realloc and aligned allocation, whoever makes it (SDL, Box2D, the C++
// library), not only the program's own `new`. Linking HeapCounter.cpp into a
// program puts the counting allocator in front of the C library's.
long long HeapAllocations();

}  // namespace hh::bench
