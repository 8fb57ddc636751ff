/*
 * Keeps counts of nodes and idle time for each thread and turns them into totals and text. During
 * a search a thread updates its own block with relaxed loads and stores, and totals are summed
 * over the running threads, so figures read meanwhile are approximate. Idle time is the stored sum
 * plus the span still open.
 */
#include "smp/accounting.h"

#include <span>

#include "io/print.h"
#include "search/threads.h"
#include "search/time_control.h"
#include "smp/shared_area.h"

namespace vantor {
namespace {

constexpr auto RELAXED = std::memory_order_relaxed;

// A counter has one writer, so it needs no locked instruction.
template <typename T>
void add(std::atomic<T>& counter, T amount) {
    counter.store(counter.load(RELAXED) + amount, RELAXED);
}

std::span<thread_block> running_threads() {
    return std::span(pool.thread_blocks).first(pool.processor_count);
}

milliseconds current_idle_span(const thread_block& block) {
    // A start time of 0 means that no span is open. With 1000 stored and the clock at 1250, the
    // span is 250 ms.
    const milliseconds since = block.idle_since.load(RELAXED);
    return since == 0 ? 0 : clock_ms() - since;
}

milliseconds total_idle_ms() {
    milliseconds sum = 0;
    for (const thread_block& block : running_threads())
        sum += block.idle_ms.load(RELAXED) + current_idle_span(block);
    return sum;
}

std::string split_counts_text() {
    const int stops = shared().stops.load(RELAXED);
    return line_text("splits=%i stops=%i/%.1f%%", shared().splits, stops, percent(stops, shared().splits));
}

}  // namespace

void count_node(thread_state& thread) { add<std::uint64_t>(thread.block->nodes, 1); }
void count_qnode(thread_state& thread) { add<std::uint64_t>(thread.block->qnodes, 1); }

void mark_thread_working(thread_state& thread) {
    thread_block& own = *thread.block;
    own.idle.store(false, RELAXED);
    // The span must be added before idle_since is cleared, or it would count as 0.
    add(own.idle_ms, current_idle_span(own));
    own.idle_since.store(0, RELAXED);
}

void mark_thread_idle(thread_state& thread) {
    thread_block& own = *thread.block;
    // A thread already idle keeps its first start time, so a second call loses no idle time.
    if (own.idle_since.load(RELAXED) == 0) own.idle_since.store(clock_ms(), RELAXED);
    own.idle.store(true, RELAXED);
}

void clear_thread_counts() {
    shared().splits = 0;
    shared().stops.store(0, RELAXED);
    for (thread_block& block : running_threads()) {
        block.nodes.store(0, RELAXED);
        block.qnodes.store(0, RELAXED);
        block.idle_ms.store(0, RELAXED);
        // The main thread starts as working; the others count as idle from this moment.
        block.idle_since.store(&block == main_thread.block ? 0 : clock_ms(), RELAXED);
    }
}

void gather_node_counts(thread_state& thread) {
    thread.stats.node_count = thread.stats.qnode_count = 0;
    for (const thread_block& block : running_threads()) {
        thread.stats.node_count += block.nodes.load(RELAXED);
        thread.stats.qnode_count += block.qnodes.load(RELAXED);
    }
}

void print_smp_statistics() {
    std::string nodes;
    for (const thread_block& block : running_threads())
        nodes +=
            line_text(nodes.empty() ? "%L" : ", %L", block.nodes.load(RELAXED) + block.qnodes.load(RELAXED));
    const milliseconds idle = total_idle_ms();
    // Idle time is set against the time of all threads together: 500 ms idle among 4 threads over
    // 1000 ms is 500 of 4000, or 12.50%.
    print("smp:    %s nodes: (%s) idle=%T (%.2f%%)\n", split_counts_text(), nodes, idle,
          percent(idle, pool.processor_count * elapsed_ms()));
}

std::string smp_summary_text() { return ' ' + split_counts_text(); }

}  // namespace vantor
