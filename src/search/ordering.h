// The order in which a node tries its moves, and the tables that learn it.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"
#include "search/search_block.h"

namespace vantor {

template <typename T>
using by_side_and_move = std::array<std::array<T, FROM_TO_CODES>, 2>;

// What earlier nodes found out about moves. Each thread has its own.
struct move_ordering {
    by_side_and_move<std::uint32_t> history_table{};
    std::uint32_t history_max = 1;
    std::array<std::array<move, 2>, MAX_PLY>
        killer_table{};                            // the last quiet move to be best, and to cut off
    by_side_and_move<move> countermove_table{};    // by the move that it answers
    std::array<move, MAX_PLY + 1> threat_moves{};  // what last refuted a null move made one ply above
};

// The node's next pseudo-legal move with its ordering score, or NO_MOVE. The list is generated only once the
// hash move and the threat move have been tried.
move next_move(const position& pos, const move_ordering& ordering, search_block& node);

// The move has cut the node off and has been taken back.
void update_history(const position& pos, move_ordering& ordering, move m, const search_block& node);

// The node has found its exact score with this move.
void record_best_move(const position& pos, move_ordering& ordering, move m, const search_block& node);

// Forgets all but the threat moves.
void clear_history(move_ordering& ordering);

}  // namespace vantor
