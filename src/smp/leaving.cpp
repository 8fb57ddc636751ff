#include "smp/leaving.h"

#include <algorithm>
#include <cassert>
#include <mutex>

#include "search/threads.h"
#include "smp/accounting.h"
#include "smp/mailbox.h"
#include "smp/split_point.h"

namespace vantor {
namespace {

constexpr auto RELAXED = std::memory_order_relaxed;

search_block& own_copy(thread_state& thread, const split_block& split) {
    return thread.board.search_stack[split.stack_position];
}

// Members give up moves only after raising or seeing one of these flags, and then leave through the block's
// lock. So a last member that finds neither knows that no move was given up.
bool result_is_useless(const split_block* split) {
    return shared().stopping.load(RELAXED) || cut_at_or_below(split);
}

// With the block's lock held. Others remain.
void drop_out(split_block& split, thread_set me) {
    split.members &= ~me;
    --split.thread_count;
    assert(split.thread_count > 0 && split.thread_count == std::popcount(split.members));
    if (split.thread_count == 1) post_to_all(split.members, MSG_RELEASE, split.split_id);
}

// Keeping the top block's lock holds its other members in place, and they belong to every block below. So the
// thread cannot turn out to be the last member of one of those.
void leave_to_others(thread_state& thread, split_block& top) {
    const thread_set me = thread_bit(thread.thread_index);
    for (split_block* split = top.below; split != nullptr; split = split->below) {
        const std::lock_guard guard(split->lock);
        drop_out(*split, me);
    }
    drop_out(top, me);
    set_top_split(thread, nullptr);
}

// The last member copies the shared result into its own node, closes the block and frees it.
void take_over(thread_state& thread, split_block& split, std::unique_lock<spin_lock>& lock) {
    search_block& node = own_copy(thread, split);
    node.alpha = split.split_node.alpha;
    node.best = std::max(node.best, split.split_node.best);
    node.raised = split.split_node.raised;
    copy_move_list(thread.board.pv_table[split.ply].data(), split.best_pv.data());
    split.members = 0;
    split.thread_count = 0;
    set_top_split(thread, split.below);
    lock.unlock();

    const std::lock_guard guard(shared().smp_lock);
    shared().in_use &= ~(std::uint64_t{1} << (&split - pool.split_blocks.begin()));
}

}  // namespace

search_block* become_idle(thread_state& thread) {
    unmake_moves_to(thread.pos, thread.root_history_top);
    mark_thread_idle(thread);
    search_block& waiting = thread.board.search_stack[1];
    waiting.rp = SEARCH_WAIT;
    return &waiting;
}

search_block* leave_split_point(thread_state& thread) {
    while (split_block* const split = thread.block->top_split) {
        std::unique_lock lock(split->lock);
        if (split->thread_count > 1) {
            leave_to_others(thread, *split);
        } else if (result_is_useless(split->below)) {
            take_over(thread, *split, lock);
        } else {
            assert(split->cut.load(RELAXED) ||
                   (split->unfinished_moves == 0 && split->moves_left.load(RELAXED) == 0));
            unmake_moves_to(thread.pos, split->history_top);
            assert(thread.pos.hashkey == split->hashkey);
            search_block& node = own_copy(thread, *split);
            take_over(thread, *split, lock);
            // Its own list is empty, so the move loop ends the node at once.
            node.rp = SEARCH_JOIN;
            node.move_made = false;
            return &node;
        }
    }
    return become_idle(thread);
}

search_block* apply_split_bound(thread_state& thread, search_block& current) {
    return cut_at_or_below(thread.block->top_split) ? leave_split_point(thread) : &current;
}

void release_split_points(thread_state& thread) {
    while (split_block* const split = thread.block->top_split) {
        std::unique_lock lock(split->lock);
        if (split->thread_count > 1 || split->moves_left.load(RELAXED) > 0 ||
            split->split_node.alpha != own_copy(thread, *split).alpha || result_is_useless(split))
            return;
        assert(split->unfinished_moves == (own_copy(thread, *split).move_made ? 1 : 0));
        take_over(thread, *split, lock);
    }
}

search_block* abandon_split_points(thread_state& thread) {
    assert(shared().stopping.load(RELAXED));
    return leave_split_point(thread);
}

}  // namespace vantor
