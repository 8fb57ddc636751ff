// All that the search knows of its fellow threads. The build fulfils this header either with one_thread.cpp
// or with the multiprocessor search in smp/.
#pragma once

#include <string>

#include "search/thread_state.h"

namespace vantor {

extern const int MAX_PROCESSORS;

// The pool. These are for the main thread, while no search runs.

// Builds or rebuilds the pool, with that many threads in all.
void init_smp(int processors);

// Gives every worker empty tables of the main thread's sizes. False when memory has run out.
[[nodiscard]] bool realloc_helper_tables(thread_state& thread);

// Around a root search. These are for the main thread too.

// Sets the workers looking for work below the thread's position, once a search of this depth has some to
// share. They keep looking from one root move to the next: on a busy machine, every exchange with them costs
// a time slice.
void start_helpers(thread_state& thread, int depth);

// Returns once no other thread searches. Whatever was left unfinished is dropped.
void stop_helpers(thread_state& thread);

void mark_thread_working(thread_state& thread);

// For assertions.
bool no_split_points();

// Counting.

void count_node(thread_state& thread);
void count_qnode(thread_state& thread);
void clear_thread_counts();

// Brings node_count and qnode_count up to date with the work of all threads.
void gather_node_counts(thread_state& thread);

inline std::uint64_t nodes_so_far(thread_state& thread) {
    gather_node_counts(thread);
    return thread.stats.total_nodes();
}

void print_smp_statistics();
std::string smp_summary_text();

// Inside the loop. A function that returns a block says which block runs next.

// Answers what other threads have asked since the last pass.
search_block* serve_other_threads(thread_state& thread, search_block& node);

// The states SEARCH_WAIT and SEARCH_CHILD_RETURN.
search_block* wait_for_work(thread_state& thread, search_block& node);
search_block* publish_result(thread_state& thread, search_block& node);

// Is this the node whose moves the thread currently shares with others?
bool is_split_node(const thread_state& thread, const search_block& node);

// The next move that no other member has taken. NO_MOVE when there is none or the node is cut.
move next_split_move(thread_state& thread, search_block& node);

// A move has raised the thread's own alpha at the split node.
void split_point_result(thread_state& thread, const search_block& node);

// The thread is done at its split node. The last member takes the node over; the others go idle.
search_block* leave_split_point(thread_state& thread);

}  // namespace vantor
