// The fixed benchmark. On one thread in a new process its node count is the engine's fingerprint.
#pragma once

#include "search/root_state.h"

namespace vantor {

void run_benchmark(const search_hooks& hooks);

}  // namespace vantor
