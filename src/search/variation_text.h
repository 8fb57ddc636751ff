// A line of play as text, for print's %lM.
#pragma once

#include <string>

#include "search/thread_state.h"

namespace vantor {

// The line from the thread's position, in the notation in force and cut after the last move that fits in
// `room`. SAN and LSAN number the moves and go on with those that the main table suggests, each marked with
// an H.
std::string move_list_text(thread_state& thread, const variation& line, std::size_t room);

}  // namespace vantor
