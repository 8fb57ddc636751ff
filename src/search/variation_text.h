// A line of play as text, for print's %lM.
#pragma once

#include <string>

#include "search/thread_state.h"

namespace vantor {

// The line from the thread's position, cut after the last move that fits in `room`. In SAN and LSAN the moves
// are numbered, and followed by those that the main table suggests, each marked with an H.
std::string move_list_text(thread_state& thread, const variation& line, std::size_t room);

}  // namespace vantor
