// From a line of input to the handler of its command, in the language that is in force.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "io/settings.h"
#include "io/tokenizer.h"

namespace vantor {

// What a command does about a search that is running.
enum run_flag { AT_ONCE, STOPS_SEARCH, STOPS_PONDERING };

struct command_entry {
    std::string_view name;
    run_flag run_flags;
    void (*handler)(const word_list& words);
    std::string_view help_text{};  // a command without one is not listed
};

using command_table = std::span<const command_entry>;

// Tells the dispatcher where the table of each language is. Once, at start-up.
void install_command_tables(command_table (*table_for)(interface_kind));

// Changes the language, and the table with it.
void set_interface_mode(interface_kind mode);

// The words of a line, without its comment.
word_list command_words(std::string_view line);

enum class dispatch_result { NOT_A_COMMAND, HANDLED, DEFERRED };

// A line that starts with ! goes to the shell, and # starts a comment. A deferred command has not run: the
// caller must stop the search and offer the line again.
dispatch_result execute_command(const std::string& line);

void print_help();

// The deepest that `sd`, `perft` and `divide` accept.
constexpr int MAX_TYPED_DEPTH = 63;

// For handlers: false, after printing the usage line, unless the command has `count` words, its own included.
bool has_words(const word_list& words, std::size_t count, std::string_view usage);

}  // namespace vantor
