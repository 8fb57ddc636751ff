/*
 * Searches captures, a limited number of quiet checks and full replies to early checks until the
 * position can be scored. enter_quiescence settles the node, or takes the static score as a floor
 * and starts on the moves. try_next_move then pushes one child at a time, and
 * after_quiescence_child takes its score and either cuts off or asks for another move. The
 * remaining depth counts check plies, and the node's threat flag tells whether quiet checks are
 * ruled out or already used.
 */
#include "search/quiescence.h"

#include "board/attacks.h"
#include "board/legality.h"
#include "search/bitbases.h"
#include "search/hash.h"
#include "search/node.h"
#include "search/threads.h"

namespace vantor {
namespace {

constexpr int BITBASE_PIECES = 5;

// A raised alpha gives an exact score with its move. In check all replies were generated, so no
// legal one means mate. Otherwise alpha is stored as the bound, while the parent gets best, which
// may be lower.
search_block* end_of_moves(thread_state& thread, search_block& node) {
    if (node.raised != 0)
        return store_and_finish(thread, node, best_move(thread, node.ply), node.best, EXACT, QSEARCH_TABLE);
    if (node.searched == 0 && node.checkers_bb != 0)
        return store_and_finish(thread, node, NO_MOVE, mated_at(node.ply), EXACT, QSEARCH_TABLE);
    hash_store(thread, node, NO_MOVE, node.alpha, UPPER_BOUND, QSEARCH_TABLE);
    return finish(node, node.best);
}

// Quiet checks get their turn when no capture has raised alpha.
bool turn_to_checks(search_block& node) {
    // The flag is set on entry for a node in check, which tries all replies anyway, and below so
    // that checks are generated once.
    if (node.raised != 0 || node.threat || node.depth <= 0) return false;
    node.threat = true;
    node.pick_phase = PICK_CHECKS;
    return true;
}

search_block* try_next_move(thread_state& thread, search_block& node) {
    for (;;) {
        node.current_move = next_move(thread.pos, thread.ordering, node);
        if (node.current_move == NO_MOVE) {
            // When checks get their turn the loop goes round again, and next_move builds the new
            // list. Illegal moves also just go round, so `searched` counts legal moves only.
            if (!turn_to_checks(node)) return end_of_moves(thread, node);
        } else if (make_move(thread.pos, node.current_move)) {
            break;
        }
    }
    node.move_made = true;
    ++node.searched;
    return push_search_block(thread, node, QSEARCH_1,
                             {.quiescence = true,
                              .depth = node.depth - 1,
                              .ply = node.ply + 1,
                              .alpha = -node.beta,
                              .beta = -node.alpha,
                              .node_type = child_type(node.node_type)});
}

search_block* finish_from_bitbase(thread_state& thread, search_block& node, int score) {
    node.depth = 1;
    hash_store(thread, node, NO_MOVE, score, LOWER_BOUND, MAIN_TABLE);
    return store_and_finish(thread, node, NO_MOVE, score, LOWER_BOUND, QSEARCH_TABLE);
}

}  // namespace

search_block* enter_quiescence(thread_state& thread, search_block& node) {
    count_qnode(thread);
    if (const std::optional<int> value = settle_on_entry(thread, node)) return finish(node, *value);
    if (hash_probe(thread, node, QSEARCH_TABLE)) return finish(node, node.alpha);
    if (egbb_loaded && pop_count(thread.pos.occupied_bb) <= BITBASE_PIECES)
        if (const std::optional<int> score = probe_egbb(thread.pos))
            return finish_from_bitbase(thread, node, *score);

    // While check plies are left a check is answered in full, at no cost in depth. Later it is ignored.
    node.checkers_bb = node.depth > 0 ? checkers(thread.pos) : 0;
    if (node.checkers_bb != 0) {
        node.threat = true;
        // Makes up for the ply that try_next_move takes off: depth 2 becomes 3 and the child gets
        // 2 again. The pick phase stays at PICK_HASH, so quiet replies are included, and best
        // stays at NO_SCORE because a side in check may not stand on its evaluation.
        ++node.depth;
        return try_next_move(thread, node);
    }

    node.best = static_score(thread);
    if (node.best >= node.beta)
        return store_and_finish(thread, node, NO_MOVE, node.best, LOWER_BOUND, QSEARCH_TABLE);
    // This does not count as raised, so quiet checks can still follow the captures.
    node.alpha = std::max(node.alpha, node.best);
    node.pick_phase = PICK_CAPTURES;
    return try_next_move(thread, node);
}

search_block* after_quiescence_child(thread_state& thread, search_block& node) {
    // The value must be read before take_score raises alpha, because child_value asserts that the
    // window is still the one the child was given.
    const int score = -child_value(node);
    if (!take_score(thread, node, score) || score < node.beta) return try_next_move(thread, node);
    update_history(thread.pos, thread.ordering, node.current_move, node);
    return store_and_finish(thread, node, node.current_move, score, LOWER_BOUND, QSEARCH_TABLE);
}

}  // namespace vantor
