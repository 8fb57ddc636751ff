// The way out of the process.
#pragma once

#include <cstdlib>

namespace vantor {

// Set by whoever starts threads.
inline void (*stop_other_threads)() = nullptr;

// Main thread only. An exit handler would stop the threads too late: whatever was made after it was
// registered, such as the tables of the bitbase library, is destroyed before it runs.
[[noreturn]] inline void end_process(int status) {
    if (stop_other_threads != nullptr) stop_other_threads();
    std::exit(status);
}

}  // namespace vantor
