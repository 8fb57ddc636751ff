// The wall clock.
#pragma once

#include <cstdint>

namespace vantor {

using milliseconds = std::int64_t;

// Monotonic time since the process started. It is never 0, which callers use for "no time".
milliseconds clock_ms();

}  // namespace vantor
