/*
 * Takes a full-width node from entry to its first move without recursion. enter_node first looks
 * for a value that needs no search, then pushes either a null-move child or a shallower search of
 * the same position, or goes straight to the moves. Each pushed child leaves its value in the
 * block above, and the after_ function reads it there. What is learned on the way is left in
 * hash_move, threat and threat_moves for the move loop.
 */
#include "search/node_entry.h"

#include "board/attacks.h"
#include "search/bitbases.h"
#include "search/hash.h"
#include "search/move_loop.h"
#include "search/node.h"
#include "search/threads.h"

namespace vantor {
namespace {

constexpr int BITBASE_PIECES = 4;
constexpr int BITBASE_WIN = 5000;
constexpr int NULL_MOVE_REDUCTION = 4 * ONE_PLY;
constexpr int DEEPENING_REDUCTION = 2 * ONE_PLY;

// Pulls a decisive score towards zero by WIN_FADE_PER_PLY for each ply from the root, so that a
// win reached sooner outranks the same win reached later. Scores strictly between -5000 and 5000
// stay as they are.
search_block* finish_from_bitbase(thread_state& thread, search_block& node, int score) {
    if (score >= BITBASE_WIN) score -= WIN_FADE_PER_PLY * node.ply;
    if (score <= -BITBASE_WIN) score += WIN_FADE_PER_PLY * node.ply;
    return store_and_finish(thread, node, NO_MOVE, score, LOWER_BOUND, MAIN_TABLE);
}

// With king and pawns alone, having to move is too often the problem.
bool null_move_allowed(const position& pos, const search_block& node) {
    // checkers_bb must be current here. A side in check cannot pass, because its king could then
    // be captured.
    return node.checkers_bb == 0 && node.beta < MATE && pos.piece_count[pos.side_to_move] > 1;
}

search_block* try_null_move(thread_state& thread, search_block& node) {
    apply_move(thread.pos, NULL_MOVE);
    node.move_made = true;
    // The window is one point wide, since the only question is whether passing still reaches beta.
    // With beta 50 the child gets -50 to -49, and a child value of -50 or less means a cutoff.
    return push_search_block(thread, node, SEARCH_NULL_1,
                             {.depth = node.depth - NULL_MOVE_REDUCTION,
                              .ply = node.ply + 1,
                              .alpha = -node.beta,
                              .beta = -node.beta + 1,
                              .node_type = NODE_ALL});
}

// Did the previous move make the threat possible?
bool moves_connected(move previous, move threat) {
    if (previous == NO_MOVE || threat == NO_MOVE) return false;
    // The threat is connected if it moves the piece that has just arrived, enters the square just
    // vacated, or crosses that square on its way.
    return to_square(previous) == from_square(threat) || from_square(previous) == to_square(threat) ||
           contains(between_table[from_square(threat)][to_square(threat)], from_square(previous));
}

// A node that expects to find a good move, but has no hint which, first searches itself less deeply.
search_block* deepen_or_start_moves(thread_state& thread, search_block& node) {
    if (node.hash_move != NO_MOVE || node.depth < ONE_PLY || node.node_type == NODE_ALL)
        return search_next_move(thread, node);
    // The child keeps the same ply because no move is made, so its best line lands in this node's
    // own row of pv_table.
    return push_search_block(thread, node, SEARCH_IID,
                             {.depth = node.depth - DEEPENING_REDUCTION,
                              .ply = node.ply,
                              .alpha = node.alpha,
                              .beta = node.beta,
                              .node_type = node.node_type});
}

}  // namespace

search_block* enter_node(thread_state& thread, search_block& node) {
    count_node(thread);
    if (const std::optional<int> value = settle_on_entry(thread, node)) return finish(node, *value);
    if (hash_probe(thread, node, MAIN_TABLE)) return finish(node, node.alpha);
    if (egbb_loaded && pop_count(thread.pos.occupied_bb) <= BITBASE_PIECES)
        if (const std::optional<int> score = probe_egbb(thread.pos))
            return finish_from_bitbase(thread, node, *score);

    // Must be set before null_move_allowed reads it, and move generation needs it later.
    node.checkers_bb = checkers(thread.pos);
    return null_move_allowed(thread.pos, node) ? try_null_move(thread, node)
                                               : deepen_or_start_moves(thread, node);
}

search_block* after_null_move(thread_state& thread, search_block& node) {
    const int score = -child_value(node);
    unmake_move(thread.pos);
    node.move_made = false;
    if (score >= node.beta) return store_and_finish(thread, node, NO_MOVE, score, LOWER_BOUND, MAIN_TABLE);

    // Kept one ply up, where sibling nodes try it right after their hash move.
    const move threat = thread.ordering.threat_moves[node.ply + 1] = best_move(thread, node.ply + 1);
    // A reduced move that threatens something is made to fail high, which gets it searched at full depth.
    if (moves_connected(node.below().current_move, threat) && node.below().extension < 0)
        return finish(node, node.alpha);
    // True when passing gets this side mated at once: the opponent mates at ply + 1, which leaves
    // this side mated at ply + 2.
    node.threat = score == mated_at(node.ply + 2);
    return deepen_or_start_moves(thread, node);
}

search_block* after_internal_deepening(thread_state& thread, search_block& node) {
    // A child that stayed at or below alpha has proved no move best, so its line gives no hint.
    if (child_value(node) > node.alpha) node.hash_move = best_move(thread, node.ply);
    return search_next_move(thread, node);
}

}  // namespace vantor
