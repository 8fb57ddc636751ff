// The states of a full-width node that walks through its moves. Each returns the block that runs next.
#pragma once

#include "search/thread_state.h"

namespace vantor {

// Searches the next legal move, or ends the node when there is none.
search_block* search_next_move(thread_state& thread, search_block& node);

// A move's first search has returned. A surprisingly good score is verified before it counts.
search_block* after_zero_window_child(thread_state& thread, search_block& node);
search_block* after_ordinary_child(thread_state& thread, search_block& node);

// The move's score is final.
search_block* after_move(thread_state& thread, search_block& node);

}  // namespace vantor
