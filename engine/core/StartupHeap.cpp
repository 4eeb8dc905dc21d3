#include "engine/core/StartupHeap.hpp"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FIGGAN_GLIBC_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FIGGAN_GLIBC_HEAP 0
#endif
#endif
#ifndef FIGGAN_GLIBC_HEAP
#define FIGGAN_GLIBC_HEAP 1
#endif

namespace engine {

void PrepareStartupHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && FIGGAN_GLIBC_HEAP
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    // One block from the main heap (not a separate mapping), kept when freed, so that the small
    // allocations after it are carved from the advised range.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes + kLarge));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    void* block = std::malloc(bytes);
    if (!block) return;
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + kLarge - 1) & ~(kLarge - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kLarge - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
    // Large buffers (decoded pictures, sounds being made) get their own mappings again, returned
    // when freed: from the heap they left holes that stayed resident.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#else
    (void)bytes;
#endif
}

}  // namespace engine
