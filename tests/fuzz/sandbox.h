// A safe place to run the engine on hostile input: no shell, no libraries, no files outside a temporary
// folder, little memory, and a clock that runs out.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Each fuzzer defines this. It finds a freshly started engine and an empty folder.
void fuzz(std::string_view input);

// Runs the main loop on these lines until they end, the engine exits, or its time is up.
void run_lines(std::string_view lines);

void write_file(const std::string& name, std::string_view content);

}  // namespace vantor
