/*
 * Sets up what a searching thread works with, namely its position and its tables, and empties the
 * tables again for a new game.
 */
#include "search/thread_state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/process.h"

namespace vantor {

thread_state main_thread;

void set_search_position(thread_state& thread, const position& pos) {
    thread.pos = pos;
    thread.pos.game_history.reserve(pos.history_top() + MAX_PLY);
    thread.root_history_top = pos.history_top();
}

bool alloc_thread_tables(thread_state& thread) {
    // The chain ends at the first failure, so the tables after it are left as they were.
    return thread.qsearch_table.allocate(thread.sizes.qsearch) &&
           thread.caches.eval_cache.allocate(thread.sizes.eval) &&
           thread.caches.pawn_cache.allocate(thread.sizes.pawn);
}

void alloc_main_hash(thread_state& thread, std::uint64_t buckets) {
    thread.stats.hash_filled = 0;
    if (main_table.allocate(buckets)) return;
    // perror prints the message that belongs to errno, so errno is set here to make it report lack
    // of memory.
    errno = ENOMEM;
    std::perror("calloc");
    end_process(EXIT_FAILURE);
}

void clear_hash_and_history(thread_state& thread) {
    thread.stats.hash_filled = 0;
    clear_table(main_table);
    clear_table(thread.qsearch_table);
    clear_history(thread.ordering);
}

}  // namespace vantor
