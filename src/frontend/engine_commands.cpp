/*
 * These handlers act on the main thread's tables, the evaluation parameters and the search
 * threads. Sizes typed by the user are turned into element counts and checked before anything is
 * stored, so a refused size leaves the old one in force. A change that makes cached results stale
 * is followed by a call that clears or renews them.
 */
#include "frontend/engine_commands.h"

#include <limits>
#include <optional>

#include "board/attacks.h"
#include "eval/params.h"
#include "frontend/dispatcher.h"
#include "io/print.h"
#include "search/bitbases.h"
#include "search/game.h"
#include "search/hash.h"
#include "search/threads.h"

namespace vantor {
namespace {

// The letter may stand anywhere in the word but must be a capital. Without one the number is in
// bytes.
std::uint64_t unit_of(const std::string& size) {
    const auto has = [&](char letter) { return size.find(letter) != std::string::npos; };
    if (has('K')) return 1 << 10;
    if (has('M')) return 1 << 20;
    return has('G') ? 1 << 30 : 1;
}

// How many elements fit in a size such as 64M. Nothing when none does, or more than a count can hold.
template <typename Count>
std::optional<Count> elements_in(const std::string& size, std::size_t element_bytes) {
    const std::int64_t number = read_long_number(size);
    // With the number below 2^31 and the unit at most 2^30, the product stays below 2^61 and
    // cannot overflow 64 bits.
    if (number < 0 || number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    const std::uint64_t bytes = static_cast<std::uint64_t>(number) * unit_of(size);
    // Rounds down: 64M with elements of 16 bytes is 67108864 / 16 = 4194304, while 10 bytes hold
    // none and are refused.
    const std::uint64_t count = bytes / element_bytes;
    if (count == 0 || count > std::numeric_limits<Count>::max() ||
        bytes > std::numeric_limits<std::size_t>::max())
        return std::nullopt;
    return static_cast<Count>(count);
}

bool resize_main_table(const std::string& size) {
    const auto buckets = elements_in<std::uint64_t>(size, sizeof(hash_bucket));
    if (buckets) alloc_main_hash(main_thread, *buckets);
    return buckets.has_value();
}

// Stores the new count but allocates nothing. `cmd_hash` must call `renew_thread_tables`
// afterwards for it to take effect.
bool set_table_size(std::uint32_t& count, const std::string& size, std::size_t element_bytes) {
    const auto elements = elements_in<std::uint32_t>(size, element_bytes);
    count = elements.value_or(count);
    return elements.has_value();
}

}  // namespace

void cmd_eval(const word_list&) { print("%V\n", evaluate(game.pos, main_thread.caches)); }

void cmd_evalparam(const word_list& words) {
    if (words.size() < 3) return print("Usage: evalparam param_number value(s)...\n");
    const int number = read_number(words[1]);
    if (number < 0 || number >= EVAL_PARAM_COUNT) return print("Invalid parameter number.\n");
    const eval_param table = param_tables(eval_params)[number];
    const auto values = std::span(words).subspan(2);
    // The count must match exactly for a table with dimensions. For a single value, the check at
    // the top has already made sure that there is one.
    if (table.dims() > 0 && std::ssize(values) != table.size()) return print("Invalid parameter count.\n");

    for (int i = 0; i < table.size(); ++i) table.set(i, low_16_bits(read_long_number(values[i])));
    // Cached evaluations were computed with the old values and would otherwise still be returned.
    forget_evaluations(main_thread);
}

void cmd_sort(const word_list&) {
    move_list list;
    search_block node{};
    node.checkers_bb = checkers(game.pos);
    // The list starts empty, with its three pointers at the same place. `next_move` fills it and
    // hands out moves in search order until it returns none.
    node.list_begin = node.list_cursor = node.list_end = list.data();
    while (const move m = next_move(game.pos, main_thread.ordering, node))
        print("%5M: %5i\n", game_move(m), ordering_score(m));
}

void cmd_hash(const word_list& words) {
    if (!has_words(words, 3, "hash main|qsearch|eval|pawn size")) return;
    const std::string& table = words[1];
    const std::string& size = words[2];
    table_sizes& sizes = main_thread.sizes;
    bool accepted = false;
    if (table == "main")
        accepted = resize_main_table(size);
    else if (table == "qsearch")
        accepted = set_table_size(sizes.qsearch, size, sizeof(hash_bucket));
    else if (table == "eval")
        accepted = set_table_size(sizes.eval, size, sizeof(eval_hash_entry));
    else if (table == "pawn")
        accepted = set_table_size(sizes.pawn, size, sizeof(pawn_entry));
    else
        return print(
            "Invalid table type. Valid parameters are \"main\", \"qsearch\", \"eval\", and \"pawn\".\n");

    if (!accepted) return print("Invalid hash size: %s\n", excerpt(size));
    renew_thread_tables(main_thread);
    print("%s hash size set to %s\n", table, excerpt(size));
}

void cmd_hashprobe(const word_list&) { print_hash_probe(main_thread, game.pos); }

void cmd_mp(const word_list& words) {
    if (!has_words(words, 2, "mp number_of_processors")) return;
    const int processors = read_number(words[1]);
    if (processors < 1 || processors > MAX_PROCESSORS)
        return print("Invalid number of processors. Must be 1-%i.\n", MAX_PROCESSORS);
    init_smp(processors);
}

void cmd_egbbpath(const word_list& words) {
    // The path "-" turns the bitbases off without trying to load anything. A wrong word count
    // leaves the flag as it was.
    if (has_words(words, 2, "egbbpath path")) egbb_loaded = words[1] != "-" && load_egbb(words[1]);
}

}  // namespace vantor
