/*
 * Cuts a byte stream into lines through a buffer that grows until it holds a whole line.
 * holds_line searches it and read_more refills it; next_line and line_ready share both, but
 * line_ready gives up where standard input would make it wait.
 */
#include "io/line_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "io/print.h"
#include "platform/platform.h"

namespace vantor {

bool line_reader::holds_line() {
    while (line_end < buffer.size() && buffer[line_end] != '\n' && buffer[line_end] != '\0') ++line_end;
    // At the end of the input, what is left counts as a line even without a newline.
    return line_end < buffer.size() || ended;
}

void line_reader::read_more() {
    buffer.erase(0, line_start);
    // The text has moved to the front, so both positions move with it: 10 and 25 become 0 and 15.
    line_end -= std::exchange(line_start, 0);
    std::array<char, 4096> chunk;
    const std::size_t count =
        file ? std::fread(chunk.data(), 1, chunk.size(), file.get()) : read_standard_input(chunk);
    if (failed()) std::perror(file_name.c_str());
    buffer.append(chunk.data(), count);
    ended = count == 0 || failed();
}

std::optional<std::string> line_reader::next_line() {
    while (!holds_line()) read_more();
    if (line_start == buffer.size()) return std::nullopt;
    std::string line = buffer.substr(line_start, line_end - line_start);
    // Steps over the terminator, if there is one: after a final "abc" without a newline both stay
    // at 3, and the next call finds nothing.
    line_start = line_end = std::min(line_end + 1, buffer.size());
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

bool line_reader::line_ready() {
    while (!holds_line()) {
        if (!file && !standard_input_ready()) return false;
        read_more();
    }
    return true;
}

std::optional<line_reader> open_lines(const std::string& file_name) {
    const std::string shown_name(excerpt(file_name));
    file_handle file = open_file(file_name, "rb");
    if (!file) {
        std::perror(shown_name.c_str());
        return std::nullopt;
    }
    // A folder opens like a file, and fails only when it is read.
    line_reader reader(std::move(file), shown_name);
    if (reader.exhausted() && reader.failed()) return std::nullopt;
    return reader;
}

}  // namespace vantor
