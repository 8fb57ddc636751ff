/*
 * Counts the leaves of the legal move tree by recursion, playing each move on the one shared
 * position and taking it back before the next.
 */
#include "board/perft.h"

#include <span>

#include "board/attacks.h"
#include "board/legality.h"
#include "board/movegen.h"

namespace vantor {

std::uint64_t perft_count(position& pos, int depth) {
    move_list list;
    move* const end = filter_legal_moves(pos, list.data(), generate_replies(pos, list.data(), checkers(pos)));
    const std::span<const move> moves(list.data(), end);
    // The last ply is counted, not played.
    if (depth <= 1) return moves.size();

    std::uint64_t leaves = 0;
    for (const move m : moves) {
        apply_move(pos, m);
        leaves += perft_count(pos, depth - 1);
        unmake_move(pos);
    }
    return leaves;
}

}  // namespace vantor
