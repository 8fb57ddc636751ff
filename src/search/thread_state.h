// Everything that one searching thread owns.
#pragma once

#include <array>
#include <cstdint>

#include "board/movegen.h"
#include "board/position.h"
#include "eval/evaluate.h"
#include "search/hash_table.h"
#include "search/ordering.h"
#include "search/search_block.h"

namespace vantor {

// Passes of the search loop between two looks at the clock and the input.
constexpr int POLL_INTERVAL = 10000;

struct search_stats {
    std::uint64_t node_count = 0;  // these two are of all threads, as last gathered
    std::uint64_t qnode_count = 0;
    int seldepth = 0;
    int poll_countdown = POLL_INTERVAL;
    std::uint64_t pv_nodes = 0;
    std::uint64_t fail_highs = 0;
    std::uint64_t fail_lows = 0;
    std::uint64_t pv_first = 0;
    std::uint64_t fh_first = 0;
    std::uint64_t hash_probes = 0;
    std::uint64_t hash_hits = 0;
    std::uint64_t hash_cutoffs = 0;
    std::uint64_t hash_filled = 0;  // since the table was last emptied, not since the search began
    std::uint64_t qsearch_probes = 0;
    std::uint64_t qsearch_hits = 0;
    std::uint64_t ext_check = 0;
    std::uint64_t ext_one_reply = 0;
    std::uint64_t ext_threat = 0;
    std::uint64_t ext_passed_pawn = 0;

    std::uint64_t total_nodes() const { return node_count + qnode_count; }
};

// In buckets and entries.
struct table_sizes {
    std::uint32_t qsearch = 4096;
    std::uint32_t eval = 21504;
    std::uint32_t pawn = 16384;
};

// A line of play that ends with NO_MOVE. Its moves may carry ordering scores.
using variation = std::array<move, MAX_PLY>;

// The path from the root to the node being searched.
struct board_state {
    std::array<search_block, MAX_BLOCKS> search_stack;
    std::array<variation, MAX_PLY> pv_table;           // row p: the best line found from ply p
    std::array<move, MAX_PLY * MAX_MOVES> move_stack;  // the nodes' lists, end to end
};

struct thread_block;

// Its owner writes it all the time, so it shares no cache line with anything else.
struct alignas(CACHE_LINE) thread_state {
    position pos;
    std::size_t root_history_top = 0;  // the length of the history while the stack is empty
    int thread_index = 0;
    thread_block* block = nullptr;  // its place in the thread pool, where there is one
    std::uint32_t next_node_id = 0;
    search_stats stats;
    table_sizes sizes;
    hash_table qsearch_table;
    eval_caches caches;
    move_ordering ordering;
    board_state board;
};

// Thread 0, which also reads the input and drives the search from the root.
extern thread_state main_thread;

// Takes a position to search from, with room for the deepest line so that no move allocates.
void set_search_position(thread_state& thread, const position& pos);

// Replaces the thread's three tables with empty ones of its sizes. False when memory has run out.
[[nodiscard]] bool alloc_thread_tables(thread_state& thread);

// Replaces the main table with an empty one, or ends the process.
void alloc_main_hash(thread_state& thread, std::uint64_t buckets);

// What a new game forgets: the main table, and this thread's quiescence table and move ordering.
void clear_hash_and_history(thread_state& thread);

}  // namespace vantor
