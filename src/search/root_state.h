// The search as the main thread sees it: what was asked for, and how far it has come.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "search/thread_state.h"

namespace vantor {

enum class search_kind : std::uint8_t {
    IDLE,
    THINKING,   // on the engine's own move, or for the benchmark
    PONDERING,  // on the position after the expected reply
    ANALYSING,  // also tuning
    INFINITE,   // does not return before input stops it
    TESTING
};

// Commands change these, some of them while a search runs.
struct search_orders {
    search_kind search_mode = search_kind::IDLE;
    int depth_limit = 0;  // in iterations; 0: none
    std::int64_t node_limit = 0;
    int benchmark_depth = 0;  // when set, no other limit counts
    bool use_book = true;
};

// How the search calls the code above it.
struct search_hooks {
    // Reads the line that is waiting and acts on it. True stops the search.
    std::function<bool()> handle_waiting_line;
    // A move to play without searching, or NO_MOVE.
    std::function<move(position&)> probe_book;
    // Optional. Sees the best move of each finished iteration. True ends the search.
    std::function<bool(move)> judge_iteration;
};

struct root_move {
    move played;
    std::uint64_t node_growth;  // since the iteration before; a fall wraps and so counts as huge
    std::uint64_t last_nodes;   // belongs to the slot: a new search inherits it
    int best_stamp;             // the value of best_changes when the move last became best
    int move_score;
    variation pv;
};

struct root_state {
    std::array<root_move, MAX_MOVES> root_moves;
    int root_move_count;
    int next_root_move;  // one past the move being searched
    int iteration_depth;
    int best_changes;
    std::array<int, MAX_ITERATIONS + 1> iteration_scores;  // NO_SCORE until a move has finished
    std::array<int, MAX_ITERATIONS + 1> iteration_changes;
    int final_score;   // of the last search that ended
    move ponder_move;  // the reply that it expects
    bool stopped;      // once set, it holds for the rest of the search
    const search_hooks* hooks;

    // The iteration in progress if one of its moves has finished, otherwise the one before.
    int latest_scored_iteration() const {
        return iteration_depth - (iteration_scores[iteration_depth] == NO_SCORE);
    }
};

inline search_orders orders;
inline root_state root;

// A search under the clock, as opposed to one that only input can end.
inline bool search_is_timed() {
    return orders.search_mode == search_kind::THINKING || orders.search_mode == search_kind::TESTING;
}

inline bool is_pondering() { return orders.search_mode == search_kind::PONDERING; }

}  // namespace vantor
