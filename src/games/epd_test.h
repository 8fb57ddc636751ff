// Running a suite of test positions.
#pragma once

#include "io/line_reader.h"
#include "search/root_state.h"

namespace vantor {

// Searches each record of an EPD file under the time control in force, and scores the moves found. A record
// without a legal solution, or a command that must wait, ends the run.
void epd_test(line_reader& suite, const search_hooks& hooks);

}  // namespace vantor
