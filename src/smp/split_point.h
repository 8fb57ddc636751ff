// Making a split point, joining it, and sharing its moves and results. The calls that the move loop makes are
// declared in search/threads.h.
#pragma once

#include "smp/shared_area.h"

namespace vantor {

// How a request names a node: its ply in the low bits, and as much of its id as fits above them.
constexpr int split_request(int ply, std::uint32_t id) {
    return static_cast<int>(id << 7 | static_cast<std::uint32_t>(ply));
}
constexpr int requested_ply(int request) { return request & 127; }

// A full-width node in the middle of a move, with a list that has more to give.
inline bool can_be_split(const search_block& node) {
    return node.rp >= SEARCH_1 && node.rp <= SEARCH_4 && node.moves_left() > 0;
}

// Answers a request with the index of a split block, or with NO_SPLIT when the node is gone or out of reach.
// The thread goes on with what it was doing.
int create_split_point(thread_state& thread, search_block& current, int request);

// Makes an idle thread a member of this split point and of all below it. Returns its own copy of the node, or
// null when there is nothing left to do there.
search_block* join_split_point(thread_state& thread, int index);

void set_top_split(thread_state& thread, split_block* split);

// Has a cutoff made all work at this split point, and above it, pointless?
inline bool cut_at_or_below(const split_block* split) {
    while (split != nullptr && !split->cut.load(std::memory_order_relaxed)) split = split->below;
    return split != nullptr;
}

}  // namespace vantor
