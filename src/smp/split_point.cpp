#include "smp/split_point.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <utility>

#include "search/threads.h"
#include "smp/mailbox.h"

namespace vantor {
namespace {

constexpr auto RELAXED = std::memory_order_relaxed;

// Copies the blocks up to the split node with their lists and lines. The bottom block and row 0 of the lines
// belong to each thread, and the node's own list and line are shared by other means.
void copy_path(const board_state& from, board_state& to, const split_block& split) {
    const auto relocate = [&](move*& pointer) {
        pointer = to.move_stack.data() + (pointer - from.move_stack.data());
    };
    for (int i = 1; i <= split.stack_position; ++i) {
        search_block& block = to.search_stack[i] = from.search_stack[i];
        relocate(block.list_begin);
        relocate(block.list_cursor);
        relocate(block.list_end);
    }
    const move* const lists_end = from.search_stack[split.stack_position].list_begin;
    std::copy(from.move_stack.data(), lists_end, to.move_stack.data());
    for (int ply = 1; ply < split.ply; ++ply)
        copy_move_list(to.pv_table[ply].data(), from.pv_table[ply].data());
}

void copy_thread_to_split(const thread_state& thread, split_block& split, const search_block& node) {
    split.ply = node.ply;
    split.stack_position = static_cast<int>(&node - thread.board.search_stack.data());
    split.threat_moves = thread.ordering.threat_moves;
    copy_path(thread.board, split.board, split);

    // Each ply is one move, and the node's own move is on the board above them.
    const auto records = std::span(thread.pos.game_history).subspan(shared().root_plies);
    std::ranges::transform(records.first(node.ply), split.path.begin(), &undo_record::played);
    split.history_top = shared().root_plies + node.ply;
    split.hashkey = records[node.ply].hashkey;
}

// An idle worker stands at the root; the main thread has already made the root move.
search_block& copy_split_to_thread(thread_state& thread, const split_block& split) {
    position& pos = thread.pos;
    while (pos.history_top() < split.history_top)
        apply_move(pos, split.path[pos.history_top() - shared().root_plies]);
    assert(thread.pos.hashkey == split.hashkey);
    thread.ordering.threat_moves = split.threat_moves;
    copy_path(split.board, thread.board, split);
    return thread.board.search_stack[split.stack_position];
}

split_block* take_free_block() {
    shared_block& common = shared();
    const std::lock_guard guard(common.smp_lock);
    const int index = std::countr_one(common.in_use);
    if (index == MAX_SPLIT_BLOCKS) return nullptr;
    common.in_use |= std::uint64_t{1} << index;
    ++common.splits;
    pool.split_blocks[index].split_id = common.next_split_id++;
    return &pool.split_blocks[index];
}

// The moves not yet tried pass from the thread's own list to the shared one.
void open_split_point(thread_state& thread, split_block& split, search_block& node) {
    const move* const untried = std::exchange(node.list_cursor, node.list_end);
    split.below = thread.block->top_split;
    copy_thread_to_split(thread, split, node);

    const std::lock_guard guard(split.lock);
    search_block& shared_node = split.split_node = split.board.search_stack[split.stack_position];
    shared_node.list_cursor =
        std::copy_backward(untried, static_cast<const move*>(node.list_end), shared_node.list_end);
    copy_move_list(split.best_pv.data(), thread.board.pv_table[node.ply].data());
    split.moves_left.store(shared_node.moves_left(), RELAXED);
    split.cut.store(false, RELAXED);
    split.unfinished_moves = 1;
    split.members = thread_bit(thread.thread_index);
    split.thread_count = 1;
    set_top_split(thread, &split);
}

// Enters this split point, whose lock is held, and all below it, or none of them.
bool enter_all(split_block& split, thread_set me) {
    if (split.cut.load(RELAXED)) return false;
    if (split_block* below = split.below) {
        const std::lock_guard guard(below->lock);
        assert((split.members & ~below->members) == 0);
        if (!enter_all(*below, me)) return false;
    }
    split.members |= me;
    ++split.thread_count;
    assert(split.thread_count == std::popcount(split.members));
    return true;
}

// The index may be stale. Then the block is either closed or holds another split point, which does as well.
bool try_to_enter(split_block& split, thread_set me) {
    const std::lock_guard guard(split.lock);
    return split.thread_count > 0 && split.moves_left.load(RELAXED) > 0 && enter_all(split, me);
}

}  // namespace

void set_top_split(thread_state& thread, split_block* split) {
    thread.block->top_split = split;
    thread.block->top_split_ply = split != nullptr ? split->ply : NO_SPLIT;
}

bool no_split_points() {
    const std::lock_guard guard(shared().smp_lock);
    return shared().in_use == 0;
}

bool is_split_node(const thread_state& thread, const search_block& node) {
    return node.ply == thread.block->top_split_ply;
}

int create_split_point(thread_state& thread, search_block& current, int request) {
    const thread_block& own = *thread.block;
    const int ply = requested_ply(request);
    if (own.idle.load(RELAXED) || ply < own.top_split_ply) return NO_SPLIT;
    if (ply > own.top_split_ply) {
        search_block* node = &current;
        while (node->ply > ply) --node;
        if (split_request(node->ply, node->id) != request || !can_be_split(*node)) return NO_SPLIT;
        split_block* split = take_free_block();
        if (split == nullptr) return NO_SPLIT;
        open_split_point(thread, *split, *node);
    }
    return static_cast<int>(own.top_split - pool.split_blocks.begin());
}

search_block* join_split_point(thread_state& thread, int index) {
    split_block& split = pool.split_blocks[index];
    if (!try_to_enter(split, thread_bit(thread.thread_index))) return nullptr;
    set_top_split(thread, &split);
    search_block& node = copy_split_to_thread(thread, split);
    node.rp = SEARCH_JOIN;
    node.current_move = NO_MOVE;
    node.move_made = false;
    mark_thread_working(thread);
    return &node;
}

// Only here, between two children, does a member's window follow the shared one.
move next_split_move(thread_state& thread, search_block& node) {
    split_block& split = *thread.block->top_split;
    assert(thread.pos.hashkey == split.hashkey);
    const std::lock_guard guard(split.lock);
    search_block& shared_node = split.split_node;
    if (node.current_move != NO_MOVE) --split.unfinished_moves;
    shared_node.best = std::max(shared_node.best, node.best);
    if (split.cut.load(RELAXED)) return NO_MOVE;

    node.alpha = shared_node.alpha;
    const move m = next_move(thread.pos, thread.ordering, shared_node);
    split.moves_left.store(shared_node.moves_left(), RELAXED);
    if (m != NO_MOVE) ++split.unfinished_moves;
    return m;
}

void split_point_result(thread_state& thread, const search_block& node) {
    split_block& split = *thread.block->top_split;
    const std::lock_guard guard(split.lock);
    search_block& shared_node = split.split_node;
    if (node.alpha <= shared_node.alpha) return;
    shared_node.alpha = shared_node.best = node.alpha;
    shared_node.raised = node.raised;
    copy_move_list(split.best_pv.data(), thread.board.pv_table[node.ply].data());
    if (node.alpha < node.beta || split.cut.exchange(true, RELAXED)) return;
    shared().stops.fetch_add(1, RELAXED);
    post_to_all(split.members & ~thread_bit(thread.thread_index), MSG_BOUND, split.split_id);
}

}  // namespace vantor
