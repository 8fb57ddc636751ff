// What full-width and quiescence nodes have in common: pushing a child, finishing, and the tests on entry.
#pragma once

#include <algorithm>
#include <cassert>
#include <optional>

#include "board/game_end.h"
#include "search/hash.h"
#include "search/thread_state.h"

namespace vantor {

constexpr int QUIESCENCE_CHECK_PLIES = 2;

struct child_request {
    bool quiescence = false;  // a full-width child without depth becomes one too
    int depth;
    int ply;
    int alpha;
    int beta;
    node_kind node_type;
};

// The parent goes on at `resume` once the child has finished.
inline search_block* push_search_block(thread_state& thread, search_block& parent, return_point resume,
                                       const child_request& request) {
    const bool horizon = !request.quiescence && request.depth <= 0;
    parent.rp = resume;
    parent.child_window = {parent.alpha, parent.beta};
    assert(&parent < &thread.board.search_stack.back());

    search_block& child = (&parent)[1];
    child.rp = request.quiescence || horizon ? QSEARCH_START : SEARCH_START;
    child.depth = horizon ? QUIESCENCE_CHECK_PLIES : request.depth;
    child.ply = request.ply;
    child.alpha = request.alpha;
    child.beta = request.beta;
    child.node_type = request.node_type;
    child.list_begin = child.list_cursor = child.list_end = parent.list_end;
    child.best = NO_SCORE;
    child.pick_phase = PICK_HASH;
    child.hash_move = child.current_move = NO_MOVE;
    child.searched = child.raised = 0;
    child.move_made = child.threat = false;
    child.id = thread.next_node_id++;
    thread.board.pv_table[request.ply][0] = NO_MOVE;
    return &child;
}

// The block below runs next and reads the value.
inline search_block* finish(search_block& node, int value) {
    node.value = value;
    return &node - 1;
}

inline search_block* store_and_finish(thread_state& thread, search_block& node, move m, int score,
                                      bound_type type, table_kind table) {
    hash_store(thread, node, m, score, type, table);
    return finish(node, score);
}

// A child's value proves something only about the window that it was given.
inline int child_value(const search_block& node) {
    assert(node.child_window == std::pair(node.alpha, node.beta));
    return node.above().value;
}

// Where one side expects to cut off, the other expects to fail low.
constexpr node_kind child_type(node_kind type) {
    return type == NODE_PV ? NODE_PV : type == NODE_CUT ? NODE_ALL : NODE_CUT;
}

// Kept short of the mate scores, which absurd weights could otherwise reach.
inline int static_score(thread_state& thread) {
    return std::clamp(evaluate(thread.pos, thread.caches), -MATE_THRESHOLD + 1, MATE_THRESHOLD - 1);
}

// Narrows the window to what is still possible. Returns the value if the node is settled already.
inline std::optional<int> settle_on_entry(thread_state& thread, search_block& node) {
    const position& pos = thread.pos;
    thread.stats.seldepth = std::max(thread.stats.seldepth, node.ply);
    if (node.ply >= MAX_PLY - 1) return static_score(thread);
    // A position that repeats once could repeat again, but the move to be played must know the difference.
    if (pos.fifty_count >= FIFTY_MOVES || is_repetition(pos, node.ply <= 1 ? 3 : 2)) return DRAW;

    node.alpha = std::max(node.alpha, mated_at(node.ply));
    node.beta = std::min(node.beta, mating_at(node.ply + 1));
    if (!has_mating_material(pos, pos.side_to_move)) node.beta = std::min(node.beta, DRAW);
    if (node.alpha >= node.beta) return node.alpha;
    if (!has_mating_material(pos, pos.other_side())) node.alpha = std::max(node.alpha, DRAW);
    if (node.alpha >= node.beta) return node.alpha;
    return std::nullopt;
}

inline move best_move(const thread_state& thread, int ply) {
    return without_score(thread.board.pv_table[ply][0]);
}

// Takes the current move back and counts its score. True when it has raised alpha.
inline bool take_score(thread_state& thread, search_block& node, int score) {
    unmake_move(thread.pos);
    node.move_made = false;
    node.best = std::max(node.best, score);
    if (score <= node.alpha) return false;

    node.alpha = score;
    node.raised = node.searched;
    variation& line = thread.board.pv_table[node.ply];
    line[0] = node.current_move;
    copy_move_list(&line[1], thread.board.pv_table[node.ply + 1].data());
    return true;
}

}  // namespace vantor
