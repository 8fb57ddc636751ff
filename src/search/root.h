// The root driver: the book, then iterative deepening over the legal moves.
#pragma once

#include "search/root_state.h"

namespace vantor {

// Lists the legal moves of the position as root moves that have not been searched.
void refresh_root_moves(const position& pos);

// Searches as `orders` says and returns the best move, or NO_MOVE when none was finished. The whole line is
// left in row 0 of the thread's pv_table. Main thread only.
move search_root(thread_state& thread, const position& pos, const search_hooks& hooks);

}  // namespace vantor
