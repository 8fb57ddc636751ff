// Reading lines of any length from standard input or from a file.
#pragma once

#include <optional>
#include <string>

#include "io/file.h"

namespace vantor {

// A line ends at a newline, a NUL or the end of the input. A carriage return at its end is dropped.
class line_reader {
public:
    // Reads standard input.
    line_reader() = default;

    // A read error is reported on standard error, under that name, and ends the file.
    line_reader(file_handle source, std::string name) : file(std::move(source)), file_name(std::move(name)) {}

    // Waits for the next line. Nothing at the end of the input.
    std::optional<std::string> next_line();

    // Would next_line return at once? Never waits, not even for the rest of a line that has begun to arrive.
    bool line_ready();

    // For a file: is there no further line?
    bool exhausted() { return line_ready() && line_start == buffer.size(); }

    bool failed() const { return file && std::ferror(file.get()) != 0; }

private:
    bool holds_line();
    void read_more();

    file_handle file;
    std::string file_name;
    std::string buffer;
    std::size_t line_start = 0;
    std::size_t line_end = 0;  // how far the buffer has been searched for the line's end
    bool ended = false;
};

// Reports on standard error why a file cannot be opened or read.
std::optional<line_reader> open_lines(const std::string& file_name);

}  // namespace vantor
