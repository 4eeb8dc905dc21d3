#pragma once
#include <cstddef>

namespace engine {

/// Called first thing in a program's main. Loading the content and building the scene make a
/// few hundred thousand small allocations; with 4 KB pages the first touch of that memory was
/// thousands of page faults, a fifth of the start. This grows the heap once by `bytes` and asks
/// for large pages over it; the memory becomes resident only as it is used. Does nothing under
/// a sanitizer (which brings its own allocator) or where the system has no such advice.
/// Blocks of 256 KB or more are then mapped on their own and unmapped when freed.
void PrepareStartupHeap(std::size_t bytes = std::size_t{64} << 20);

}  // namespace engine
