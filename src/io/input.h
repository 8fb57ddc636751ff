// Where commands come from: a script while one is open, otherwise standard input. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "io/line_reader.h"

namespace vantor {

// A line that stopped a search and waits to be run; empty when there is none.
inline std::string pending_line;

bool reading_file();

// Gives up the script being read, if any, for this one or for standard input.
void set_input_file(std::optional<line_reader> file);

// Returns to standard input when the script has no more lines, and says so.
bool leave_finished_file();

// Would read_line return at once?
bool input_waiting();

// The next line. The end of standard input ends the process.
std::string read_line();

}  // namespace vantor
