#include "search/stop_rules.h"

#include "io/input.h"
#include "io/print.h"
#include "io/settings.h"
#include "search/threads.h"
#include "search/time_control.h"

namespace vantor {
namespace {

// Before this iteration the scores say too little to stop at the soft limit.
constexpr int FIRST_SOFT_ITERATION = 4;

bool has_fixed_limit() {
    return clocks.fixed_time != 0 || orders.depth_limit != 0 || orders.node_limit != 0 ||
           orders.benchmark_depth != 0;
}

bool fixed_limit_reached(thread_state& thread, milliseconds elapsed) {
    if (orders.benchmark_depth != 0) return root.iteration_depth > orders.benchmark_depth;
    const auto nodes = static_cast<std::int64_t>(nodes_so_far(thread));
    return (orders.depth_limit != 0 && root.iteration_depth > orders.depth_limit) ||
           (orders.node_limit != 0 && nodes > orders.node_limit) ||
           (clocks.fixed_time != 0 && elapsed > clocks.fixed_time);
}

bool budget_spent(milliseconds elapsed) {
    if (elapsed > clocks.hard_limit) return true;
    if (root.iteration_depth < FIRST_SOFT_ITERATION) return false;
    const int iteration = root.latest_scored_iteration();
    return elapsed >= stretched_soft_limit(clocks.soft_limit, root.iteration_scores[iteration],
                                           root.final_score, root.iteration_changes[iteration]);
}

// The first iteration always runs to its end, so that there is a move to play.
bool limit_reached(thread_state& thread) {
    if (!search_is_timed() || root.iteration_depth <= 1) return false;
    const milliseconds elapsed = elapsed_ms();
    if (elapsed < clocks.soft_limit) return false;
    return has_fixed_limit() ? fixed_limit_reached(thread, elapsed) : budget_spent(elapsed);
}

// A script's next line waits its turn, unless nothing else could ever end the search.
bool stopped_by_input() {
    if (reading_file() && search_is_timed()) return false;
    return input_waiting() && root.hooks->handle_waiting_line();
}

}  // namespace

void allow_search(const search_hooks& hooks) {
    root.hooks = &hooks;
    root.stopped = false;
}

void start_search_clock() {
    clocks.search_start_ms = clock_ms();
    if (has_fixed_limit()) {
        clocks.soft_limit = 0;
        return;
    }
    budget_time(clocks);
    if (!in_protocol() && !in_analysis())
        print("Time: (us=%T them=%T) soft=%T hard=%T\n", clocks.own_clock, clocks.opponent_clock,
              clocks.soft_limit, clocks.hard_limit);
}

bool check_time_and_input(thread_state& thread) {
    root.stopped = root.stopped || !pending_line.empty() || limit_reached(thread) || stopped_by_input();
    return root.stopped;
}

}  // namespace vantor
