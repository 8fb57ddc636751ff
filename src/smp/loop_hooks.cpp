// What the search loop does for the other threads: it answers them after every pass, waits for work, and
// passes the result of a root move to the main thread.
#include <cassert>

#include "search/threads.h"
#include "smp/leaving.h"
#include "smp/mailbox.h"
#include "smp/snapshots.h"
#include "smp/split_point.h"

namespace vantor {
namespace {

// A pass spent waiting may give the core away, so it brings the next look at the clock this much nearer.
constexpr int PASSES_PER_WAIT = 50;

search_block* process_thread_messages(thread_state& thread, search_block* current) {
    std::array<thread_message, QUEUE_SIZE> buffer;
    for (const thread_message& message : take_messages(*thread.block, buffer)) {
        switch (message.type) {
            case MSG_SNAPSHOT: thread.block->unanswered |= thread_bit(static_cast<int>(message.value)); break;
            case MSG_BOUND: current = apply_split_bound(thread, *current); break;
            case MSG_RELEASE: release_split_points(thread); break;
            case MSG_ABANDON:
                // It may be left over from an earlier stop.
                if (shared().stopping.load(std::memory_order_relaxed)) current = abandon_split_points(thread);
                break;
        }
    }
    return current;
}

// Kept out of line, so that a pass with no mail pays for a few loads only.
[[gnu::noinline]] search_block* answer_mail(thread_state& thread, search_block* current) {
    thread_block& own = *thread.block;
    if (own.queue_count.load(std::memory_order_relaxed) != 0)
        current = process_thread_messages(thread, current);

    if (own.unanswered != 0) publish_snapshots(thread, *current);

    const thread_command command = waiting_command(own);
    if (command == SMP_SPLIT) acknowledge(own, create_split_point(thread, *current, own.reply));
    if (command == SMP_STOP) {
        current = abandon_split_points(thread);
        current->rp = SEARCH_STOP;
        acknowledge(own);
    }
    return current;
}

// The main thread goes on as if it had finished the root move's node itself.
search_block* collect_result(thread_state& thread, search_block& node) {
    shared_block& common = shared();
    node.value = common.root_score;
    copy_move_list(thread.board.pv_table[1].data(), common.root_pv.data());
    common.search_done.store(false, std::memory_order_relaxed);
    return thread.board.search_stack.data();
}

}  // namespace

search_block* serve_other_threads(thread_state& thread, search_block& node) {
    const thread_block& own = *thread.block;
    const bool has_mail =
        (own.queue_count.load(std::memory_order_relaxed) | own.command.load(std::memory_order_relaxed)) != 0;
    return has_mail || (own.unanswered != 0 && may_have_new_work(node)) ? answer_mail(thread, &node) : &node;
}

search_block* wait_for_work(thread_state& thread, search_block& node) {
    assert(thread.pos.history_top() == thread.root_history_top && thread.block->top_split == nullptr);
    if (thread.thread_index == 0 && shared().search_done.load(std::memory_order_acquire))
        return collect_result(thread, node);
    if (search_block* joined = look_for_work(thread)) return joined;
    thread.block->idle_wait.spin();
    thread.stats.poll_countdown -= PASSES_PER_WAIT;
    return &node;
}

// The worker then waits with the others, because the main thread may search this root move again.
search_block* publish_result(thread_state& thread, search_block& node) {
    shared_block& common = shared();
    common.root_score = node.above().value;
    copy_move_list(common.root_pv.data(), thread.board.pv_table[1].data());
    common.search_done.store(true, std::memory_order_release);
    return become_idle(thread);
}

}  // namespace vantor
