// The engine's output. Everything it says goes to standard output and to the log, from any thread.
#pragma once

#include <string>
#include <string_view>

#include "io/format.h"

namespace vantor {

// The most that one call of print writes.
constexpr std::size_t MAX_LINE = 511;

// Opens logfile.txt in the working directory, or ends the process.
void open_log();

void write_output(std::string_view text);

// A line of input belongs in the log, but not on standard output.
void log_input(std::string_view line);

template <typename... Arguments>
std::string line_text(std::string_view format, const Arguments&... arguments) {
    return print_to_buffer(MAX_LINE + 1, format, arguments...);
}

template <typename... Arguments>
void print(std::string_view format, const Arguments&... arguments) {
    write_output(line_text(format, arguments...));
}

void print_banner();

// Ends the last line if it was left open, as a prompt is.
void end_open_line();

// As much of a text from outside as a message can quote and still fit in its line.
inline std::string_view excerpt(std::string_view text) { return text.substr(0, 400); }

}  // namespace vantor
