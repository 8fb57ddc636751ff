// Running a suite of test positions.
#pragma once

#include <string>

#include "search/root_state.h"

namespace vantor {

// Searches each record of an EPD file under the time control in force, and scores the moves found. A record
// without a legal solution, or a command that must wait, ends the run.
void epd_test(const std::string& file_name, const search_hooks& hooks);

}  // namespace vantor
