// The states of a full-width node before its moves: the tables, the null move and internal deepening.
// Each returns the block that runs next.
#pragma once

#include "search/thread_state.h"

namespace vantor {

search_block* enter_node(thread_state& thread, search_block& node);

// The null-move child has returned: cut off, or learn what the opponent threatens.
search_block* after_null_move(thread_state& thread, search_block& node);

// The shallower search of the same position has returned: try its best move first.
search_block* after_internal_deepening(thread_state& thread, search_block& node);

}  // namespace vantor
