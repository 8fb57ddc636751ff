/*
 * Runs a node's loop over its moves without recursion: each step returns the block to work on
 * next, and a pushed child carries the return point at which its parent resumes. search_next_move
 * makes a move and pushes a child. The functions for finished children either push the same move
 * again with more depth or a wider window, or pass to after_move, which takes the score and
 * fetches the next move. Split nodes share this path but draw their moves from the split point.
 */
#include "search/move_loop.h"

#include "board/attacks.h"
#include "board/legality.h"
#include "search/hash.h"
#include "search/node.h"
#include "search/threads.h"

namespace vantor {
namespace {

// In quarter plies.
constexpr int check_extension = 3;
constexpr int one_reply_extension = 4;
constexpr int threat_extension = 4;
constexpr int passed_pawn_extension = 3;

// For the move just made.
int move_extension(thread_state& thread, const search_block& node) {
    const position& pos = thread.pos;
    const square to = to_square(node.current_move);
    int sum = 0;
    const auto extend = [&sum](int amount, std::uint64_t& counter) {
        sum += amount;
        ++counter;
    };
    if (in_check(pos)) extend(check_extension, thread.stats.ext_check);
    if (node.checkers_bb != 0 && node.list_end - node.list_begin == 1)
        extend(one_reply_extension, thread.stats.ext_one_reply);
    if (node.threat) extend(threat_extension, thread.stats.ext_threat);
    // The move has been made, so the side that made it is now the other side.
    if (pos.square_piece[to] == PAWN && relative_rank(pos.other_side(), to) == RANK_7)
        extend(passed_pawn_extension, thread.stats.ext_passed_pawn);
    // A check by a pawn that reaches the seventh rank adds up to 6 quarters but gives 4, so no
    // child is searched deeper than its node.
    return std::min(sum, ONE_PLY);
}

bool may_reduce_move(const search_block& node) {
    // The count includes this move, so the third is the first that can be reduced. A reduced child
    // loses two plies in all, and the depth test keeps it from going below 0.
    return node.searched > 2 && node.extension == 0 && node.depth >= 2 * ONE_PLY;
}

// Searches the move on the board in the window from the node's alpha to `beta`.
search_block* push_child(thread_state& thread, search_block& node, return_point resume, int beta,
                         node_kind type) {
    return push_search_block(thread, node, resume,
                             {.depth = node.depth + node.extension - ONE_PLY,
                              .ply = node.ply + 1,
                              .alpha = -beta,
                              .beta = -node.alpha,
                              .node_type = type});
}

search_block* fail_high(thread_state& thread, search_block& node) {
    const move refutation = best_move(thread, node.ply);
    update_history(thread.pos, thread.ordering, refutation, node);
    ++thread.stats.fail_highs;
    thread.stats.fh_first += node.raised == 1;
    return store_and_finish(thread, node, refutation, node.alpha, LOWER_BOUND, MAIN_TABLE);
}

search_block* end_of_moves(thread_state& thread, search_block& node) {
    // Only a node taken over from a split point gets here cut.
    if (node.alpha >= node.beta) return fail_high(thread, node);
    // Only moves that make_move accepted are counted, so 0 means mate or stalemate.
    if (node.searched == 0)
        return store_and_finish(thread, node, NO_MOVE, node.checkers_bb != 0 ? mated_at(node.ply) : DRAW,
                                EXACT, MAIN_TABLE);
    // No move raised alpha, so the best score is only an upper bound and there is no move to
    // store.
    if (node.raised == 0) {
        ++thread.stats.fail_lows;
        return store_and_finish(thread, node, NO_MOVE, node.best, UPPER_BOUND, MAIN_TABLE);
    }
    ++thread.stats.pv_nodes;
    thread.stats.pv_first += node.raised == 1;
    record_best_move(thread.pos, thread.ordering, best_move(thread, node.ply), node);
    return store_and_finish(thread, node, best_move(thread, node.ply), node.best, EXACT, MAIN_TABLE);
}

}  // namespace

search_block* search_next_move(thread_state& thread, search_block& node) {
    const bool shared = is_split_node(thread, node);
    do {
        node.current_move =
            shared ? next_split_move(thread, node) : next_move(thread.pos, thread.ordering, node);
        if (node.current_move == NO_MOVE)
            return shared ? leave_split_point(thread) : end_of_moves(thread, node);
    } while (!make_move(thread.pos, node.current_move));
    // The key is already the child's, so its bucket can be on the way before the child probes it.
    prefetch(&bucket_of(main_table, thread.pos.hashkey));

    node.move_made = true;
    ++node.searched;
    node.extension = move_extension(thread, node);
    if (may_reduce_move(node)) node.extension = -ONE_PLY;
    // Later moves of a PV node only have to be shown no better than alpha: with alpha 20 the child
    // gets the window -21 to -20.
    if (node.node_type == NODE_PV && node.searched > 1)
        return push_child(thread, node, SEARCH_1, node.alpha + 1, NODE_CUT);
    return push_child(thread, node, SEARCH_3, node.beta, child_type(node.node_type));
}

search_block* after_zero_window_child(thread_state& thread, search_block& node) {
    if (-child_value(node) <= node.alpha) return after_move(thread, node);
    // Drops a reduction but keeps an extension.
    node.extension = std::max(node.extension, 0);
    return push_child(thread, node, SEARCH_2, node.beta, NODE_PV);
}

search_block* after_ordinary_child(thread_state& thread, search_block& node) {
    if (-child_value(node) <= node.alpha || node.extension >= 0) return after_move(thread, node);
    // Only a reduced move comes here. It beat alpha at reduced depth, so it must do so again at
    // normal depth before the score counts.
    node.extension = 0;
    return push_child(thread, node, SEARCH_4, node.beta, child_type(node.node_type));
}

search_block* after_move(thread_state& thread, search_block& node) {
    if (take_score(thread, node, -child_value(node))) {
        // A split node hands its result to the split point and goes on to ask for a move, even
        // when the score reaches beta.
        if (is_split_node(thread, node))
            split_point_result(thread, node);
        else if (node.alpha >= node.beta)
            return fail_high(thread, node);
    }
    return search_next_move(thread, node);
}

}  // namespace vantor
