/*
 * Turns the counters of a search into text for a person, a chess interface or a chess server.
 * clear_search_stats resets them, print_search_line reports variations while the search runs, and
 * print_search_summary closes it with totals. The settings and the protocol in use decide the
 * format and whether anything is printed. Lines with a variation go through print_with_variation,
 * which fits the moves into the space left.
 */
#include "search/report.h"

#include <algorithm>

#include "io/print.h"
#include "io/settings.h"
#include "search/root_state.h"
#include "search/threads.h"
#include "search/time_control.h"
#include "search/variation_text.h"

namespace vantor {
namespace {

bool person_is_watching() { return settings.search_output && !in_protocol(); }

// `line_with` makes the whole line from the text of the variation, which gets the room that the rest leaves.
template <typename Line>
void print_with_variation(thread_state& thread, const variation& pv, Line line_with) {
    // line_with runs twice, first with no moves to measure the fixed part and then with the text
    // that fits beside it. It must therefore have no side effects and give the same fixed part
    // both times.
    write_output(line_with(move_list_text(thread, pv, MAX_LINE - line_with("").size())));
}

void print_statistics(const thread_state& thread, milliseconds elapsed) {
    const search_stats& stats = thread.stats;
    const eval_stats& caches = thread.caches.stats;
    // The division for nodes per second needs an elapsed time above 0, which print_search_summary
    // ensures.
    print("search: nodes=%L q=%.1f%% time=%T nps=%i\n", stats.total_nodes(),
          percent(stats.qnode_count, stats.total_nodes()), elapsed,
          nodes_per_second(stats.total_nodes(), elapsed));
    print("        fail highs=%-10L pv nodes=%-10L fail lows=%-10L\n", stats.fail_highs, stats.pv_nodes,
          stats.fail_lows);
    print("        fh first=%3.1f%%        pv first=%.1f%%\n", percent(stats.fh_first, stats.fail_highs),
          percent(stats.pv_first, stats.pv_nodes));
    print("ext:    check=%i one-rep=%i threat=%i passed-pawn=%i\n", stats.ext_check, stats.ext_one_reply,
          stats.ext_threat, stats.ext_passed_pawn);
    // The full percentage compares filled entries with buckets times entries per bucket,
    // multiplied in 64 bits so that a large table does not overflow.
    print("hash:   hits=%3.1f%% cutoffs=%3.1f%% full=%3.1f%% pawn=%3.1f%% eval=%3.1f%% qsearch=%3.1f%%\n",
          percent(stats.hash_hits, stats.hash_probes), percent(stats.hash_cutoffs, stats.hash_probes),
          percent(stats.hash_filled, std::uint64_t{std::tuple_size_v<hash_bucket>} * main_table.size()),
          percent(caches.pawn_hits, caches.pawn_probes), percent(caches.eval_hits, caches.eval_probes),
          percent(stats.qsearch_hits, stats.qsearch_probes));
    print_smp_statistics();
}

void print_ics_summary(thread_state& thread, milliseconds elapsed) {
    const search_stats& stats = thread.stats;
    print_with_variation(thread, thread.board.pv_table[0], [&](const std::string& moves) {
        return line_text(
            "tellall depth=%i/%i nodes=%L(q=%.1f%%) time=%T nps=%i score=%V pv=%lM%s\n", root.iteration_depth,
            stats.seldepth, stats.total_nodes(), percent(stats.qnode_count, stats.total_nodes()), elapsed,
            nodes_per_second(stats.total_nodes(), elapsed), root.final_score, moves, smp_summary_text());
    });
}

}  // namespace

void clear_search_stats(thread_state& thread) {
    // hash_filled is carried over because it describes the table, which is not emptied here. The
    // other counters return to their defaults.
    thread.stats = {.hash_filled = thread.stats.hash_filled};
    thread.caches.stats = {};
    root.iteration_scores.fill(NO_SCORE);
    root.iteration_changes.fill(0);
    clear_thread_counts();
}

void print_search_header() {
    if (person_is_watching()) print("Depth          Time     Score   PV (nodes)\n");
}

void print_search_line(thread_state& thread, bool bracketed, const variation& pv, int score) {
    const std::uint64_t nodes = nodes_so_far(thread);
    // Lines from the first few nodes are held back: with a minimum of 1000, printing starts at
    // node 1001.
    if (!settings.search_output || nodes <= static_cast<std::uint64_t>(settings.output_minimum)) return;

    const int depth = root.iteration_depth;
    const int seldepth = thread.stats.seldepth;
    const milliseconds elapsed = elapsed_ms();
    // A caller without a score passes NO_SCORE and gets the one kept at index depth - 1, so the
    // iteration depth must be at least 1 here.
    if (score == NO_SCORE) score = root.iteration_scores[depth - 1];
    print_with_variation(thread, pv, [&](const std::string& moves) {
        // UCI takes the time in milliseconds.
        if (in_uci())
            return line_text("info depth %i seldepth %i score %V time %i nodes %L pv %lM\n", depth, seldepth,
                             score, elapsed, nodes, moves);
        // Here the time is in hundredths of a second, so 1230 ms is sent as 123.
        if (in_protocol()) return line_text("%i %+i %i %L %lM\n", depth, score, elapsed / 10, nodes, moves);
        // Both forms have the same width, which keeps the columns aligned whether or not the line
        // is bracketed.
        return line_text(bracketed ? "[%2i/%2i]" : " %2i/%2i ", depth, seldepth) +
               line_text("   %9T    %6V   %lM (%L)\n", elapsed, score, moves, nodes);
    });
}

void print_search_summary(thread_state& thread) {
    // Has to come before any total is read, so that nodes counted by other threads are included.
    gather_node_counts(thread);
    // A search that ends within the first millisecond would otherwise divide by zero. 5000 nodes
    // in that time are reported as 5000000 per second.
    const milliseconds elapsed = std::max<milliseconds>(elapsed_ms(), 1);
    if (person_is_watching())
        print_statistics(thread, elapsed);
    else if (settings.ics_mode)
        print_ics_summary(thread, elapsed);
}

}  // namespace vantor
