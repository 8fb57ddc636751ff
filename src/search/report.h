// What a search says about its progress, in the form that the interface expects.
#pragma once

#include "platform/clock.h"
#include "search/thread_state.h"

namespace vantor {

// `elapsed` is at least 1.
inline std::uint64_t nodes_per_second(std::uint64_t nodes, milliseconds elapsed) {
    return nodes * 1000 / static_cast<std::uint64_t>(elapsed);
}

void clear_search_stats(thread_state& thread);

void print_search_header();

// `bracketed` marks the line that ends an iteration.
void print_search_line(thread_state& thread, bool bracketed, const variation& pv, int score);

// The statistics for a person, or the summary for a chess server.
void print_search_summary(thread_state& thread);

}  // namespace vantor
