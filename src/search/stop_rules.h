// When a search stops: its limits, and lines of input.
#pragma once

#include "search/root_state.h"

namespace vantor {

// Lifts the stop of the last search, and names the hooks of the next.
void allow_search(const search_hooks& hooks);

// Starts the search's clock and, unless a fixed limit applies, sets its time budget.
void start_search_clock();

// True when the search must stop. May run a command. Main thread only.
bool check_time_and_input(thread_state& thread);

}  // namespace vantor
