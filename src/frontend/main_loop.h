// Start-up, and the loop that turns lines of input into commands, moves and searches.
#pragma once

namespace vantor {

// Opens the log, builds the tables, starts the threads and opens VANTOR.ini if there is one.
void start_up();

// Plays a move if one is due; otherwise ponders if it may, and then takes one line of input.
void main_loop_pass();

}  // namespace vantor
