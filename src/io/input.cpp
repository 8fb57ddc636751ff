/*
 * Hands out lines from the script if one is open, otherwise from standard input. Both
 * input_waiting and read_line first drop a script that has run out, so the change back needs no
 * help from the caller.
 */
#include "io/input.h"

#include <cstdlib>
#include <utility>

#include "io/print.h"
#include "platform/process.h"

namespace vantor {
namespace {

line_reader standard_input;
std::optional<line_reader> script;

}  // namespace

bool reading_file() { return script.has_value(); }

void set_input_file(std::optional<line_reader> file) { script = std::move(file); }

bool leave_finished_file() {
    if (!script || !script->exhausted()) return false;
    script.reset();
    return true;
}

bool input_waiting() {
    leave_finished_file();
    return script || standard_input.line_ready();
}

std::string read_line() {
    leave_finished_file();
    // The script has a line left, or it would just have been dropped.
    if (script) return script->next_line().value_or("");
    const std::optional<std::string> line = standard_input.next_line();
    if (!line) end_process(EXIT_SUCCESS);
    // Lines of a script return earlier and are not logged here.
    log_input(*line);
    return *line;
}

}  // namespace vantor
