// The search without fellow threads: nothing is shared, and the states that wait or split are never reached.
#include "search/threads.h"

namespace vantor {

const int MAX_PROCESSORS = 1;

void init_smp(int) {}
// Reports success, since there are no helper tables that could fail to be allocated.
bool realloc_helper_tables(thread_state&) { return true; }

void start_helpers(thread_state&, int) {}
void stop_helpers(thread_state&) {}
void mark_thread_working(thread_state&) {}
bool no_split_points() { return true; }

// Both counters go straight into the thread's own statistics, which leaves clear_thread_counts
// nothing to reset and gather_node_counts nothing to add up.
void count_node(thread_state& thread) { ++thread.stats.node_count; }
void count_qnode(thread_state& thread) { ++thread.stats.qnode_count; }
void clear_thread_counts() {}
void gather_node_counts(thread_state&) {}
void print_smp_statistics() {}
// Empty text still fills its place in the summary line that report.cpp formats.
std::string smp_summary_text() { return ""; }

search_block* serve_other_threads(thread_state&, search_block& node) { return &node; }
search_block* wait_for_work(thread_state&, search_block& node) { return &node; }
search_block* publish_result(thread_state&, search_block& node) { return &node; }
// Since no node counts as split, next_split_move has no move to hand out.
bool is_split_node(const thread_state&, const search_block&) { return false; }
move next_split_move(thread_state&, search_block&) { return NO_MOVE; }
void split_point_result(thread_state&, const search_block&) {}
search_block* leave_split_point(thread_state& thread) { return thread.board.search_stack.data(); }

}  // namespace vantor
