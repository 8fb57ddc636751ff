/*
 * A line is split into words, and the first word is looked up in a hash table built from the
 * current language's rows. `install_command_tables` must come before anything else here, since
 * building the hash and printing the help both call through the pointer it sets. Changing the
 * language rebuilds the hash.
 */
#include "frontend/dispatcher.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "io/print.h"
#include "search/root_state.h"

namespace vantor {
namespace {

constexpr int HASH_SLOTS = 1024;

command_table (*command_tables)(interface_kind) = nullptr;
std::array<const command_entry*, HASH_SLOTS> command_hash{};

// May be negative, though not for any command.
int home_slot(std::string_view word) {
    // Widened through a signed byte, so characters above 127 wrap to large values. The sum may
    // then come out negative, which `command_slot` checks for.
    const auto at = [word](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::int8_t>(word[i]));
    };
    const auto length = static_cast<std::uint32_t>(word.size());
    // The word must not be empty. For "go": (2 * 319 + 103) * 111 - 111 = 82140, and the remainder
    // by 1024 is slot 220.
    return static_cast<std::int32_t>((length * 319 + at(0)) * at(length / 2) - at(length - 1)) % HASH_SLOTS;
}

// The slot that holds the word or would take it; null when the probe runs off the table.
const command_entry** command_slot(std::string_view word) {
    for (int slot = home_slot(word); slot >= 0 && slot < HASH_SLOTS; ++slot)
        if (command_hash[slot] == nullptr || command_hash[slot]->name == word) return &command_hash[slot];
    return nullptr;
}

void build_command_hash() {
    command_hash = {};
    for (const command_entry& row : command_tables(settings.interface_mode))
        if (const command_entry** slot = command_slot(row.name)) *slot = &row;
}

bool must_wait(const command_entry& command) {
    if (command.run_flags == STOPS_SEARCH) return orders.search_mode != search_kind::IDLE;
    return command.run_flags == STOPS_PONDERING && is_pondering();
}

}  // namespace

void install_command_tables(command_table (*table_for)(interface_kind)) {
    command_tables = table_for;
    build_command_hash();
}

void set_interface_mode(interface_kind mode) {
    settings.interface_mode = mode;
    build_command_hash();
}

word_list command_words(std::string_view line) { return tokenize(line.substr(0, line.find('#'))); }

dispatch_result execute_command(const std::string& line) {
    // Tested before comments are cut off, so a # reaches the shell.
    if (line.starts_with('!')) {
        [[maybe_unused]] const int status = std::system(line.c_str() + 1);
        return dispatch_result::HANDLED;
    }
    const word_list words = command_words(line);
    if (words.empty()) return dispatch_result::HANDLED;

    const command_entry* const* slot = command_slot(words[0]);
    if (slot == nullptr || *slot == nullptr) return dispatch_result::NOT_A_COMMAND;
    if (must_wait(**slot)) return dispatch_result::DEFERRED;
    (*slot)->handler(words);
    // The handler may have rebuilt the hash through `set_interface_mode`, so `slot` must not be
    // read after the call.
    return dispatch_result::HANDLED;
}

void print_help() {
    for (const command_entry& row : command_tables(settings.interface_mode))
        if (!row.help_text.empty()) print("%-10s    %s\n", row.name, row.help_text);
}

bool has_words(const word_list& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) print("Usage: %s\n", usage);
    return words.size() == count;
}

}  // namespace vantor
