// What the engine asks of the x86 processor itself.
#pragma once

#include <pmmintrin.h>

#include <cstddef>

namespace vantor {

constexpr std::size_t CACHE_LINE = 64;

// Flush-to-zero and denormals-are-zero. Not every i386 processor has both, so those builds keep their mode.
inline void set_floating_point_mode() {
    if constexpr (sizeof(void*) == 8) _mm_setcsr(_mm_getcsr() | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
}

inline void prefetch(const void* address) { __builtin_prefetch(address); }

inline void pause_processor() { _mm_pause(); }

}  // namespace vantor
