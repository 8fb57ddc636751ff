/*
 * Runs one search from the root: first the book, then iterative deepening, in which each pass
 * tries the root moves one at a time and copies a new best line into row 0 of the thread's
 * pv_table. Progress is kept in the shared `root` state, which the stop rules also read while the
 * search runs. The stamps and node counts left by one iteration order the moves of the next.
 * search_root has to set the position, lift the last stop and empty the best line before deepen
 * starts.
 */
#include "search/root.h"

#include <cassert>
#include <utility>

#include "board/legality.h"
#include "search/hash.h"
#include "search/report.h"
#include "search/search.h"
#include "search/stop_rules.h"
#include "search/threads.h"

namespace vantor {
namespace {

// Moves that were best come first, the latest foremost; so do moves that are getting harder to refute.
bool more_promising(const root_move& other, const root_move& candidate) {
    // The second test spares the move whose stamp equals best_changes, so the latest best move
    // stays in front however fast another one grows. An older best move can still give way to a
    // growing one.
    return other.best_stamp > candidate.best_stamp ||
           (other.node_growth > candidate.node_growth && candidate.best_stamp != root.best_changes);
}

// One step of a selection sort per call: the most promising move of the untried tail is swapped
// into the next slot. Later calls swap only slots further back, so the returned pointer stays good
// for the whole iteration.
root_move* pick_root_move() {
    if (root.next_root_move == root.root_move_count) return nullptr;
    root_move& next = root.root_moves[root.next_root_move++];
    root_move* candidate = &next;
    for (int i = root.next_root_move; i < root.root_move_count; ++i)
        if (more_promising(root.root_moves[i], *candidate)) candidate = &root.root_moves[i];
    std::swap(next, *candidate);
    return &next;
}

// The first move gets the full window. A later one must first show, with a zero window, that it beats `best`.
int search_root_move(thread_state& thread, move m, int best) {
    const int depth = (root.iteration_depth - 1) * ONE_PLY;
    const auto search_up_to = [&](int beta) {
        mark_thread_working(thread);
        return -search_position(thread, depth, 1, -beta, -best);
    };

    start_helpers(thread, depth);
    apply_move(thread.pos, m);
    // With `best` at 30 the first try has beta 31, so the child gets the window -31 to -30. A
    // score above 30 then proves only that the move is better, and the second search up to MATE
    // finds by how much.
    int score = search_up_to(best == NO_SCORE ? MATE : best + 1);
    if (best != NO_SCORE && score > best && !root.stopped) score = search_up_to(MATE);
    assert(root.stopped || no_split_points());
    // A stopped search has already gone back to the position after `m`, so this one unmake
    // restores the root in either case.
    unmake_move(thread.pos);
    return score;
}

// `nodes` counts this move alone. If it took 600 nodes in the last iteration and 900 now, the
// growth is 300. The child ran at ply 1, so its line is in row 1 and goes behind the move itself.
void record_result(const thread_state& thread, root_move& entry, int score, std::uint64_t nodes) {
    entry.node_growth = nodes - std::exchange(entry.last_nodes, nodes);
    entry.move_score = score;
    entry.pv[0] = entry.played;
    copy_move_list(&entry.pv[1], thread.board.pv_table[1].data());
}

void adopt_as_best(thread_state& thread, root_move& entry) {
    // Raising the counter first gives the newest best move a stamp equal to best_changes, which
    // more_promising relies on.
    entry.best_stamp = ++root.best_changes;
    root.iteration_scores[root.iteration_depth] = entry.move_score;
    ++root.iteration_changes[root.iteration_depth];
    thread.board.pv_table[0] = entry.pv;
    print_search_line(thread, false, entry.pv, entry.move_score);
}

// So that the next iteration tries this line first, whatever else has overwritten it.
void store_best_line(thread_state& thread, int score) {
    const std::size_t start = thread.pos.history_top();
    search_block node{};
    node.depth = root.iteration_depth * ONE_PLY;
    for (const move* m = thread.board.pv_table[0].data(); *m != NO_MOVE; ++m) {
        // Depth falls by a ply with each move: in iteration 2 the first two moves are stored at
        // depths 8 and 4 in the main table, the third at 0 in the quiescence table. The score
        // changes sign with the side to move.
        hash_store(thread, node, *m, score, EXACT, node.depth > 0 ? MAIN_TABLE : QSEARCH_TABLE);
        if (!make_move(thread.pos, *m)) break;
        node.depth -= ONE_PLY;
        score = -score;
    }
    unmake_moves_to(thread.pos, start);
}

void run_iteration(thread_state& thread) {
    // This is a reference because adopt_as_best writes the same slot, so each later move is
    // measured against the raised score.
    const int& best = root.iteration_scores[root.iteration_depth];
    root.next_root_move = 0;
    while (root_move* entry = pick_root_move()) {
        const std::uint64_t before = nodes_so_far(thread);
        const int score = search_root_move(thread, entry->played, best);
        // The stop is checked before the result is recorded, since the score of a stopped search
        // means nothing. Moves that finished earlier in the iteration keep their results.
        if (check_time_and_input(thread)) break;
        record_result(thread, *entry, score, nodes_so_far(thread) - before);
        if (score > best) adopt_as_best(thread, *entry);
    }
    print_search_line(thread, true, thread.board.pv_table[0], best);
    if (best != NO_SCORE) store_best_line(thread, best);
}

void deepen(thread_state& thread, const search_hooks& hooks) {
    // The depth rises before the check, so a timed search with a depth limit of 6 stops on
    // reaching 7, and its score is then taken from iteration 6.
    for (root.iteration_depth = 1; !check_time_and_input(thread); ++root.iteration_depth) {
        run_iteration(thread);
        if (check_time_and_input(thread)) return;
        if (hooks.judge_iteration && hooks.judge_iteration(thread.board.pv_table[0][0])) return;
        // The per-iteration arrays have MAX_ITERATIONS + 1 entries, so the depth must not rise
        // past this.
        if (root.iteration_depth == MAX_ITERATIONS) return;
    }
}

}  // namespace

void refresh_root_moves(const position& pos) {
    move_list list;
    const move* const end = filter_legal_moves(pos, list.data(), generate_moves(pos, list.data()));
    root.root_move_count = static_cast<int>(end - list.data());
    for (int i = 0; i < root.root_move_count; ++i) {
        root_move& entry = root.root_moves[i];
        entry.played = list[i];
        entry.node_growth = 0;
        entry.best_stamp = entry.move_score = 0;
    }
}

move search_root(thread_state& thread, const position& pos, const search_hooks& hooks) {
    set_search_position(thread, pos);
    allow_search(hooks);
    clear_search_stats(thread);
    root.best_changes = root.next_root_move = 0;
    variation& best_line = thread.board.pv_table[0];
    // Slot 0 is the answer if no move finishes, and slot 1 ends the line after a book move.
    best_line[0] = best_line[1] = NO_MOVE;
    if (!is_pondering()) root.ponder_move = NO_MOVE;
    if (orders.use_book && search_is_timed()) best_line[0] = hooks.probe_book(thread.pos);
    if (best_line[0] != NO_MOVE) return best_line[0];

    refresh_root_moves(thread.pos);
    start_search_clock();
    print_search_header();
    deepen(thread, hooks);
    stop_helpers(thread);
    while (orders.search_mode == search_kind::INFINITE && !check_time_and_input(thread)) continue;

    // If the last iteration was stopped before any move finished, this is the score of the one
    // before. The next search compares its own scores with it when stretching its soft limit.
    root.final_score = root.iteration_scores[root.latest_scored_iteration()];
    print_search_summary(thread);
    if (orders.search_mode == search_kind::THINKING) root.ponder_move = without_score(best_line[1]);
    ++hash_age;
    return best_line[0];
}

}  // namespace vantor
