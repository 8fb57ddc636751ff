// The ways out of a split point. A member that leaves others behind leaves all its split points and goes
// idle; the last member takes the node over and carries on towards the root. leave_split_point itself is
// declared in search/threads.h.
#pragma once

#include "smp/shared_area.h"

namespace vantor {

// Gives up the work in hand if a split point that it serves is cut.
// Returns the block that runs next.
search_block* apply_split_bound(thread_state& thread, search_block& current);

// Frees, from the top, the split points that the thread has to itself and that hold nothing it lacks. That
// lets it split nearer the root again.
void release_split_points(thread_state& thread);

// The search is stopping: leaves every split point and goes idle.
search_block* abandon_split_points(thread_state& thread);

// Takes back the moves of the thread's stack and returns the block that waits for work.
search_block* become_idle(thread_state& thread);

}  // namespace vantor
