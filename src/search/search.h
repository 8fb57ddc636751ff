// The alpha-beta search: one loop that runs whichever block of the thread's stack is current.
#pragma once

#include "search/thread_state.h"

namespace vantor {

// Runs the loop from this block until it reaches SEARCH_RETURN or SEARCH_STOP. After a stop the board is back
// where the stack began and the result means nothing.
int search(thread_state& thread, search_block* start);

// Searches the thread's position as a PV node. Its best line is left in row `ply` of the thread's pv_table.
int search_position(thread_state& thread, int depth, int ply, int alpha, int beta);

}  // namespace vantor
