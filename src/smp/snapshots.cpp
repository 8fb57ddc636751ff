/*
 * Finds work for idle threads. An idle thread requests snapshots from the busy ones, and an owner
 * with nodes worth splitting writes them into the slot for that pair and raises ready. On a later
 * look the idle thread picks the node of highest merit, lowers ready and asks the owner to split
 * there. The ready flag passes the slot back and forth, so the two never use the list at once.
 */
#include "smp/snapshots.h"

#include <algorithm>
#include <span>
#include <utility>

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

    // A ready snapshot holds at least one node, so the maximum exists. It is copied out because
    // the owner may overwrite the slot once ready is false.
    const snapshot_node best = std::ranges::max(std::span(snapshot.blocks).first(snapshot.count), {}, merit);
    snapshot.ready.store(false, std::memory_order_release);
    return send_thread_command(thread, owner, SMP_SPLIT, split_request(best.ply, best.id));
}

// A thread has at most one request out with each owner.
void request_snapshot(int owner, int me) {
    std::atomic<thread_set>& requesters = pool.thread_blocks[owner].snapshot_requesters;
    if (requesters.load(std::memory_order_relaxed) & thread_bit(me)) return;
    // The bit is set before posting, since the owner may answer at once and clear it. If the queue
    // is full the bit is withdrawn, so that a later round can ask again.
    requesters.fetch_or(thread_bit(me), std::memory_order_relaxed);
    if (!post_thread_message(owner, MSG_SNAPSHOT, me))
        requesters.fetch_and(~thread_bit(me), std::memory_order_relaxed);
}

// False when every other thread is idle too.
bool request_snapshots(int me) {
    bool asked = false;
    for (int owner = 0; owner < pool.processor_count; ++owner) {
        std::atomic<bool>& stale = tree_snapshot_slot(owner, me).ready;
        if (stale.load(std::memory_order_acquire)) stale.store(false, std::memory_order_release);
        if (pool.thread_blocks[owner].idle.load(std::memory_order_relaxed)) continue;
        request_snapshot(owner, me);
        asked = true;
    }
    return asked;
}

// Leaves out the nodes that would be refused or never chosen, and returns the number of the others.
int take_snapshot(const thread_state& thread, const search_block& current, std::span<snapshot_node> nodes) {
    int count = 0;
    const auto offer = [&](const search_block& node, int moves_left) {
        nodes[count] = {node.ply, node.id, node.depth, node.searched, moves_left};
        // A node that fails the test leaves count unchanged, so the next one overwrites it.
        if (merit(nodes[count]) > MIN_MERIT) ++count;
    };
    const search_block* node = thread.board.search_stack.data();
    if (const split_block* split = thread.block->top_split) {
        node += split->stack_position;
        // Other members take moves from the split block too, so the number left is read there and
        // not from the stack.
        offer(*node, split->moves_left.load(std::memory_order_relaxed));
    }
    while (++node <= &current)
        if (can_be_split(*node)) offer(*node, node->moves_left());
    return count;
}

}  // namespace

float merit(const snapshot_node& node) {
    if (node.searched <= 1 || node.moves_left <= 2) return 0;
    // With 2 moves searched, 4 left and depth 8, the merit is 0.75 * 8 * 0.75 = 4.5.
    const auto for_searched = static_cast<float>(1 - 0.5 / node.searched);
    const auto for_left = static_cast<float>(1 - 1.0 / node.moves_left);
    return for_searched * static_cast<float>(node.depth) * for_left;
}

void publish_snapshots(thread_state& thread, const search_block& current) {
    std::array<snapshot_node, MAX_PLY> nodes;
    const int count = take_snapshot(thread, current, nodes);
    // The requesters stay in unanswered until a later pass finds a node to offer.
    if (count == 0) return;

    thread_block& own = *thread.block;
    const thread_set answered = std::exchange(own.unanswered, 0);
    own.snapshot_requesters.fetch_and(~answered, std::memory_order_relaxed);
    for (const int requester : threads_in(answered)) {
        tree_snapshot& snapshot = tree_snapshot_slot(thread.thread_index, requester);
        if (snapshot.ready.load(std::memory_order_acquire)) continue;
        std::copy_n(nodes.begin(), count, snapshot.blocks.begin());
        snapshot.count = count;
        snapshot.ready.store(true, std::memory_order_release);
    }
}

search_block* look_for_work(thread_state& thread) {
    int& polls = thread.block->snapshot_polls;
    if (polls == 0) {
        polls = request_snapshots(thread.thread_index) ? 1 : 0;
        return nullptr;
    }
    for (int owner = 0; owner < pool.processor_count; ++owner) {
        const int index = pick_split_point(thread, owner);
        if (index == NO_SPLIT) continue;
        polls = 0;
        return join_split_point(thread, index);
    }
    // The count starts at 1, so the 201st fruitless look resets it and the next call sends new
    // requests.
    if (polls++ > MAX_SNAPSHOT_POLLS) polls = 0;
    return nullptr;
}

}  // namespace vantor
