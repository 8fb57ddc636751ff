/*
 * Builds a book by replaying games and counting the result of each move in a hash table.
 * book_create first makes sure that the target may be replaced, then sizes the table, loads the
 * old entries, replays the games through book_add_position and writes the entries that meet the
 * rules. The replay runs on the shared game.pos, so the current game is lost. Output goes through
 * a replacement_file and takes effect only with commit.
 */
#include "games/book_builder.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "games/book.h"
#include "games/book_check.h"
#include "games/book_file.h"
#include "games/pgn.h"
#include "io/file.h"
#include "io/print.h"
#include "io/replacement_file.h"
#include "platform/memory.h"
#include "search/game.h"

namespace vantor {
namespace {

using book_table = zeroed_array<book_entry>;

// Open addressing. Null when the table is full of other keys.
book_entry* book_find_slot(hash_key key, const book_table& table) {
    // A table without slots has no home slot to start from.
    if (table.size() == 0) return nullptr;
    const auto fits = [key](const book_entry& entry) { return entry.key == 0 || entry.key == key; };
    // The search runs from the home slot to the end and then from the start up to home. With 8
    // slots and home 6 the order is 6, 7, 0 to 5.
    book_entry* const home = &table.slot(key);
    if (book_entry* slot = std::find_if(home, table.end(), fits); slot != table.end()) return slot;
    book_entry* const slot = std::find_if(table.begin(), home, fits);
    // Here find_if returning home, the end of its range, means that nothing fitted.
    return slot != home ? slot : nullptr;
}

// Counts the move just played. True ends the replay of its game.
bool book_add_position(const book_table& table, int max_depth, const game_record& record) {
    const position& pos = game.pos;
    const std::optional<color> winner = winner_of(record);
    // The move is already in the history, so with a max_depth of 20 the 21st ply ends the replay
    // uncounted. A game without a known result is given up at its first move.
    if (std::ssize(pos.game_history) > max_depth || !winner) return true;

    // The last history entry holds the key from before the move. Together with the present key it
    // forms the same book_key that find_book_moves looks for.
    const hash_key key = book_key(pos.game_history.back().hashkey, pos.hashkey);
    // When the table is full, moves already in it are still counted and new ones are left out.
    if (book_entry* entry = book_find_slot(key, table)) {
        // Claims the slot if it was empty, and changes nothing if the key was there.
        entry->key = key;
        // After the move it is the opponent's turn, so a winner who is now to move means that the
        // player of the move lost. If White moved and won, Black is to move and the win is
        // counted.
        std::uint16_t& count = *winner == NO_COLOR           ? entry->draws
                               : *winner == pos.side_to_move ? entry->losses
                                                             : entry->wins;
        // Stops at 65535, since wrapping to 0 would make a very common move look unplayed.
        if (count < std::numeric_limits<std::uint16_t>::max()) ++count;
    }
    return false;
}

// Room for every game to reach the full depth, unless that is far more than the file could fill.
std::int64_t new_positions(int max_depth) {
    constexpr std::int64_t ALWAYS_AFFORDABLE = 1 << 22;
    std::int64_t words = 0;
    for (const game_record& record : pgn_games()) words += record.word_count;
    // A negative depth counts as 0, and the product is formed in 64 bits. 1000 games at depth 20
    // want 20000 positions. At depth 1000000 they want a billion, which is cut to 4194304 or to
    // twice the word count, whichever is larger.
    const std::int64_t wanted = std::int64_t{std::max(max_depth, 0)} * std::ssize(pgn_games());
    return std::min(wanted, std::max(ALWAYS_AFFORDABLE, 2 * words));
}

// Why the file must not be replaced by a book of those games, if it must not.
std::optional<std::string_view> objection_to(const std::string& book_file_name, const std::string& pgn_file) {
    if (!file_exists(book_file_name)) return std::nullopt;
    // With an error code the comparison reports failure as false instead of throwing.
    std::error_code ignored;
    if (std::filesystem::equivalent(book_file_name, pgn_file, ignored)) return "is the file of games itself";
    const file_handle file = open_regular_file(book_file_name);
    if (!file) return "could not open";
    if (could_be_book(file.get())) return std::nullopt;
    // could_be_book is false for a read error as well as for wrong content, and the stream's error
    // flag tells the two apart.
    return std::ferror(file.get()) != 0 ? "could not read" : "not an opening book";
}

// Has to run before the games are counted, because an old entry overwrites its slot and does not
// add to it. If the file holds a key twice, the later entry stays.
bool merge_old_book(const std::string& file_name, const book_table& table) {
    const file_handle file = open_file(file_name, "rb");
    return file && read_book(file.get(), [&](const book_entry& entry) {
               if (book_entry* slot = book_find_slot(entry.key, table)) *slot = entry;
           });
}

bool qualifies(const book_entry& entry, const book_rules& rules) {
    // An entry without games scores 0 instead of dividing by zero. The percentage is rounded down:
    // 3 wins, 2 draws and 5 losses are 4 points in 10 games, so 40.
    const int score = entry.games() == 0 ? 0 : entry.points() * 100 / entry.games();
    // The key test keeps empty slots out of the book even when the rules ask for 0 games and 0
    // percent.
    return entry.key != 0 && entry.games() >= rules.min_play && score >= rules.win_percent;
}

std::int64_t write_entries(std::FILE* file, const book_table& table, const book_rules& rules) {
    std::int64_t written = 0;
    for (const book_entry& entry : table)
        if (qualifies(entry, rules) &&
            std::fwrite(book_entry_to_bytes(entry).data(), BOOK_ENTRY_BYTES, 1, file) == 1)
            ++written;
    return written;
}

}  // namespace

void book_create(const std::string& pgn_file, const std::string& book_file_name, const book_rules& rules) {
    if (const auto objection = objection_to(book_file_name, pgn_file))
        return print("%s: %s.\n", excerpt(book_file_name), *objection);
    // A failure up to here leaves the open book in use.
    if (!pgn_open_games(pgn_file)) return;
    // The open book may be the very file that is about to be replaced.
    book_close();

    // The file has no header, so its size divided by 16 is the number of entries. A file that does
    // not exist counts as 0.
    const std::int64_t old_positions =
        regular_file_size(book_file_name).value_or(0) / std::int64_t{BOOK_ENTRY_BYTES};
    const std::int64_t positions = new_positions(rules.max_depth) + old_positions;
    print("Allocating book buffer of %i positions...\n", positions);
    book_table table;
    if (!table.allocate(positions)) return print("Failed to allocate book_buffer.\n");

    replacement_file book(book_file_name);
    // The old book is still in place at this point and can be read while the new one is being
    // written. A new or empty file has nothing to merge.
    if (!book.stream() || (old_positions > 0 && !merge_old_book(book_file_name, table)))
        return print("%s: could not open.\n", excerpt(book_file_name));
    const replay_callback count_move = [&](const game_record& record) {
        return book_add_position(table, rules.max_depth, record);
    };
    // Games are numbered from 1. If one fails to load, the function returns without a commit and
    // the old book stays.
    for (int number = 1; number <= std::ssize(pgn_games()); ++number)
        if (!pgn_load_game(number, count_move)) return;

    print("Dumping positions to book... ");
    const std::int64_t written = write_entries(book.stream(), table, rules);
    if (!book.commit()) return print("%s: could not write.\n", excerpt(book_file_name));
    print("%i positions written.\n", written);
}

}  // namespace vantor
