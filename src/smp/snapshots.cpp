#include "smp/snapshots.h"

#include <span>

#include "smp/mailbox.h"
#include "smp/split_point.h"

namespace vantor {
namespace {

// After this many looks without work, the snapshots are asked for anew.
constexpr int MAX_SNAPSHOT_POLLS = 200;

// Returns the index of the split block offered, or NO_SPLIT.
int pick_split_point(thread_state& thread, int owner) {
    tree_snapshot& snapshot = tree_snapshot_slot(owner, thread.thread_index);
    if (!snapshot.ready.load(std::memory_order_acquire)) return NO_SPLIT;

    float best = MIN_MERIT;
    int request = 0;
    for (const snapshot_node& node : std::span(snapshot.blocks).first(snapshot.count)) {
        if (merit(node) <= best) continue;
        best = merit(node);
        request = split_request(node.ply, node.id);
    }
    snapshot.ready.store(false, std::memory_order_release);
    return best > MIN_MERIT ? send_thread_command(thread, owner, SMP_SPLIT, request) : NO_SPLIT;
}

// False when every other thread is idle too.
bool request_snapshots(const thread_state& thread) {
    const int me = thread.thread_index;
    bool asked = false;
    for (int owner = 0; owner < pool.processor_count; ++owner) {
        std::atomic<bool>& stale = tree_snapshot_slot(owner, me).ready;
        if (stale.load(std::memory_order_acquire)) stale.store(false, std::memory_order_release);
        if (pool.thread_blocks[owner].idle.load(std::memory_order_relaxed)) continue;
        post_thread_message(owner, MSG_SNAPSHOT, me);
        asked = true;
    }
    return asked;
}

}  // namespace

float merit(const snapshot_node& node) {
    if (node.searched <= 1 || node.moves_left <= 2) return 0;
    const auto for_searched = static_cast<float>(1 - 0.5 / node.searched);
    const auto for_left = static_cast<float>(1 - 1.0 / node.moves_left);
    return for_searched * static_cast<float>(node.depth) * for_left;
}

void publish_snapshot(thread_state& thread, const search_block& current, int requester) {
    const thread_block& own = *thread.block;
    tree_snapshot& snapshot = tree_snapshot_slot(thread.thread_index, requester);
    if (own.idle.load(std::memory_order_relaxed) || snapshot.ready.load(std::memory_order_acquire)) return;

    snapshot.count = 0;
    const auto offer = [&](const search_block& node, int moves_left) {
        snapshot.blocks[snapshot.count++] = {node.ply, node.id, node.depth, node.searched, moves_left};
    };
    // Nodes below the top split point would be refused.
    const search_block* node = thread.board.search_stack.data();
    if (const split_block* split = own.top_split) {
        node += split->stack_position;
        offer(*node, split->moves_left.load(std::memory_order_relaxed));
    }
    while (++node <= &current)
        if (can_be_split(*node)) offer(*node, node->moves_left());
    snapshot.ready.store(true, std::memory_order_release);
}

search_block* look_for_work(thread_state& thread) {
    int& polls = thread.block->snapshot_polls;
    if (polls == 0) {
        polls = request_snapshots(thread) ? 1 : 0;
        return nullptr;
    }
    for (int owner = 0; owner < pool.processor_count; ++owner) {
        const int index = pick_split_point(thread, owner);
        if (index == NO_SPLIT) continue;
        polls = 0;
        return join_split_point(thread, index);
    }
    if (polls++ > MAX_SNAPSHOT_POLLS) polls = 0;
    return nullptr;
}

}  // namespace vantor
