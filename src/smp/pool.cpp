// The worker threads: starting them, setting them to work on a search, and ending them.
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "io/print.h"
#include "platform/process.h"
#include "search/search.h"
#include "search/threads.h"
#include "search/time_control.h"
#include "smp/leaving.h"
#include "smp/mailbox.h"
#include "smp/snapshots.h"
#include "smp/split_point.h"

namespace vantor {

const int MAX_PROCESSORS = VANTOR_PROCESSORS;

namespace {

constexpr int OUT_OF_MEMORY = -1;

// Whether the workers are inside the search loop. Main thread only.
bool helpers_started = false;

// Node ids need only be unique, so each thread counts through a range of its own.
constexpr std::uint32_t NODE_IDS_PER_THREAD = 1 << 22;

void enter_pool(thread_state& thread, int index) {
    thread.thread_index = index;
    thread.block = &pool.thread_blocks[index];
    thread.next_node_id = index * NODE_IDS_PER_THREAD;
    thread.block->idle.store(true, std::memory_order_relaxed);
    set_top_split(thread, nullptr);
}

void help_with_search(thread_state& thread) {
    set_search_position(thread, *shared().root_board);
    thread.block->snapshot_polls = 0;
    thread.board.search_stack[0].rp = SEARCH_CHILD_RETURN;
    search_block* const waiting = become_idle(thread);
    acknowledge(*thread.block);
    search(thread, waiting);
}

void helper_idle_loop(thread_state& thread) {
    thread_block& own = *thread.block;
    for (spinner wait; !shared().ending.load(std::memory_order_acquire); wait.spin()) {
        switch (waiting_command(own)) {
            case SMP_NONE: break;
            case SMP_START: help_with_search(thread); break;
            case SMP_SPLIT: acknowledge(own, NO_SPLIT); break;
            case SMP_REALLOC: thread.sizes = shared().sizes; [[fallthrough]];
            case SMP_HELLO: acknowledge(own, alloc_thread_tables(thread) ? 0 : OUT_OF_MEMORY); break;
            case SMP_STOP: acknowledge(own); break;
        }
    }
}

// The main thread waits for the answer to SMP_HELLO meanwhile, so the shared settings may be touched.
void helper_thread_main(int index) {
    print_banner();
    clocks = {};
    hash_age = 0;
    const std::unique_ptr<thread_state> thread(new (std::nothrow) thread_state());
    if (thread) {
        enter_pool(*thread, index);
        return helper_idle_loop(*thread);
    }
    thread_block& own = pool.thread_blocks[index];
    for (spinner wait; waiting_command(own) != SMP_HELLO;) wait.spin();
    acknowledge(own, OUT_OF_MEMORY);
}

// Also runs at exit, which may come in the middle of a search.
void kill_helper_threads() {
    if (pool.processor_count <= 1) return;
    stop_helpers(main_thread);
    shared().ending.store(true, std::memory_order_release);
    for (int i = 1; i < pool.processor_count; ++i) {
        const thread_handle handle = pool.thread_blocks[i].handle;
        print("Killing process %i(pid=%i)...\n", i, static_cast<std::int32_t>(handle));
        join_thread(handle);
    }
    pool.processor_count = 1;
}

void alloc_shared_area(int processors) {
    const auto count = static_cast<std::uint64_t>(processors);
    if (pool.thread_blocks.allocate(count) && pool.split_blocks.allocate(MAX_SPLIT_BLOCKS) &&
        pool.tree_snapshots.allocate(count * count) && pool.common.allocate(1))
        return;
    print("Could not allocate the memory that the processors share.\n");
    end_process(EXIT_FAILURE);
}

bool add_worker() {
    const int index = pool.processor_count;
    thread_block& block = pool.thread_blocks[index];
    block.task = {helper_thread_main, index};
    block.handle = start_thread(block.task);
    if (block.handle == 0) return false;
    ++pool.processor_count;
    if (send_thread_command(main_thread, index, SMP_HELLO) != OUT_OF_MEMORY) return true;
    print("Could not allocate the tables of processor %i.\n", index);
    end_process(EXIT_FAILURE);
}

}  // namespace

void init_smp(int processors) {
    stop_other_threads = kill_helper_threads;
    // The bitbase library may call exit by itself.
    if (pool.processor_count == 0 && std::atexit(kill_helper_threads) != 0) {
        std::perror("atexit failed");
        end_process(EXIT_FAILURE);
    }
    kill_helper_threads();
    alloc_shared_area(processors);
    pool.processor_count = 1;
    enter_pool(main_thread, 0);
    while (pool.processor_count < processors)
        if (!add_worker())
            return print("Could not start another thread. Processors in use: %i.\n", pool.processor_count);
}

bool realloc_helper_tables(thread_state& thread) {
    shared().sizes = thread.sizes;
    for (int i = 1; i < pool.processor_count; ++i)
        if (send_thread_command(thread, i, SMP_REALLOC) == OUT_OF_MEMORY) return false;
    return true;
}

void start_helpers(thread_state& thread, int depth) {
    // A node's merit is always less than its depth.
    if (static_cast<float>(depth) <= MIN_MERIT || std::exchange(helpers_started, true)) return;
    shared().root_board = &thread.pos;
    shared().root_plies = thread.pos.history_top();
    for (int i = 1; i < pool.processor_count; ++i) send_thread_command(thread, i, SMP_START);
}

void stop_helpers(thread_state& thread) {
    if (!std::exchange(helpers_started, false)) return;
    shared_block& common = shared();
    common.stopping.store(true, std::memory_order_relaxed);
    // The commands go out one at a time, but busy workers can all begin to leave at once.
    for (int i = 1; i < pool.processor_count; ++i)
        if (!pool.thread_blocks[i].idle.load(std::memory_order_relaxed))
            post_thread_message(i, MSG_ABANDON, 0);
    abandon_split_points(thread);
    for (int i = 1; i < pool.processor_count; ++i) send_thread_command(thread, i, SMP_STOP);

    assert(no_split_points());
    thread.block->snapshot_polls = 0;
    common.search_done.store(false, std::memory_order_relaxed);
    common.stopping.store(false, std::memory_order_relaxed);
}

}  // namespace vantor
