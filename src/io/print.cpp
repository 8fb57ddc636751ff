/*
 * Sends output to standard output and the log under one lock, and lines of input to the log alone.
 * write_both also notes whether the last text ended its line, which end_open_line uses.
 */
#include "io/print.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "io/file.h"
#include "io/settings.h"
#include "platform/process.h"
#include "platform/spin_lock.h"

namespace vantor {
namespace {

// Guards the rest, so that the lines of different threads never mix and reach both streams in one order.
spin_lock print_lock;
// Null until open_log has run; write_now skips it until then.
file_handle log_stream;
bool line_is_open = false;

void write_now(std::FILE* stream, std::string_view text) {
    if (stream == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), stream);
    // Flushed at once, so that a program reading through a pipe does not wait for a full buffer.
    std::fflush(stream);
}

void write_both(std::string_view text) {
    write_now(stdout, text);
    write_now(log_stream.get(), text);
    line_is_open = !text.ends_with('\n');
}

}  // namespace

void open_log() {
    log_stream = open_file("logfile.txt", "a+");
    if (log_stream) return;
    std::perror("fopen(\"logfile.txt\"): ");
    end_process(EXIT_FAILURE);
}

void write_output(std::string_view text) {
    const std::lock_guard guard(print_lock);
    // An empty text would mark a finished line as open.
    if (!text.empty()) write_both(text);
}

void log_input(std::string_view line) {
    const std::lock_guard guard(print_lock);
    write_now(log_stream.get(), std::string(line) + '\n');
}

void print_banner() { print("VANTOR Version %s\n\n", VERSION_TEXT); }

void end_open_line() {
    const std::lock_guard guard(print_lock);
    // Calls write_both directly because the lock is already held.
    if (line_is_open) write_both("\n");
}

}  // namespace vantor
