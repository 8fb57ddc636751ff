/*
 * Runs the search as a loop over a stack of blocks: the `rp` of the current block selects a step,
 * and the step returns the block to run next. search_position lays a bottom block and pushes the
 * first node on it, and the loop ends when control comes back to that bottom block or a stop is
 * ordered. Between steps the thread serves the others.
 */
#include "search/search.h"

#include "search/move_loop.h"
#include "search/node.h"
#include "search/node_entry.h"
#include "search/quiescence.h"
#include "search/stop_rules.h"
#include "search/threads.h"

namespace vantor {
namespace {

// Only the main thread watches the clock and the input, and only now and then.
bool must_stop(thread_state& thread) {
    // The countdown lets 10000 passes through, and the next one resets it. The index test comes
    // before the check because only the main thread may call it.
    if (thread.stats.poll_countdown-- > 0) return false;
    thread.stats.poll_countdown = POLL_INTERVAL;
    return thread.thread_index == 0 && check_time_and_input(thread);
}

}  // namespace

int search(thread_state& thread, search_block* start) {
    for (search_block* node = start;;) {
        switch (node->rp) {
            case SEARCH_START: node = enter_node(thread, *node); break;
            case SEARCH_NULL_1: node = after_null_move(thread, *node); break;
            case SEARCH_IID: node = after_internal_deepening(thread, *node); break;
            case SEARCH_JOIN: node = search_next_move(thread, *node); break;
            case SEARCH_1: node = after_zero_window_child(thread, *node); break;
            case SEARCH_3: node = after_ordinary_child(thread, *node); break;
            case SEARCH_2:
            case SEARCH_4: node = after_move(thread, *node); break;
            case QSEARCH_START: node = enter_quiescence(thread, *node); break;
            case QSEARCH_1: node = after_quiescence_child(thread, *node); break;
            case SEARCH_WAIT: node = wait_for_work(thread, *node); break;
            case SEARCH_CHILD_RETURN: node = publish_result(thread, *node); break;
            case SEARCH_RETURN: return node->above().value;
            case SEARCH_STOP: unmake_moves_to(thread.pos, thread.root_history_top); return node->alpha;
        }
        node = serve_other_threads(thread, *node);
        // The stop is written last, onto whichever block is now current, so the very next pass
        // unwinds the board.
        if (must_stop(thread)) node->rp = SEARCH_STOP;
    }
}

int search_position(thread_state& thread, int depth, int ply, int alpha, int beta) {
    // Taken after the caller has made its root move, so a stop rewinds to this position and leaves
    // that move on the board.
    thread.root_history_top = thread.pos.history_top();
    search_block& bottom = thread.board.search_stack[0];
    bottom = {};
    bottom.list_end = thread.board.move_stack.data();
    const child_request first = {
        .depth = depth, .ply = ply, .alpha = alpha, .beta = beta, .node_type = NODE_PV};
    return search(thread, push_search_block(thread, bottom, SEARCH_RETURN, first));
}

}  // namespace vantor
