/*
 * Keeps one book file open and looks positions up in it. A probe reads the whole file, because the
 * entries have no order, then matches them to the legal moves, lists the matches and picks one.
 * Nothing is held in memory between probes, so the cost of each grows with the file.
 */
#include "games/book.h"

#include <utility>
#include <vector>

#include "board/legality.h"
#include "board/random.h"
#include "games/book_file.h"
#include "io/file.h"
#include "io/print.h"
#include "io/settings.h"

namespace vantor {
namespace {

// Null while no book is open, and book_probe then returns NO_MOVE at once.
file_handle book_file;

struct book_move {
    move played;
    book_entry entry;
};

// In the order of the legal moves, and for each move in the order of the file.
std::vector<book_move> find_book_moves(position& pos) {
    const hash_key before = pos.hashkey;
    std::vector<book_entry> candidates;
    // Only the top 16 bits can be compared before a move is made, so this may also collect entries
    // of other positions. The full comparison below, which uses the lower 48 bits of the key after
    // the move, sorts them out.
    read_book(book_file.get(), [&](const book_entry& entry) {
        if (((entry.key ^ before) & POSITION_BITS) == 0) candidates.push_back(entry);
    });

    std::vector<book_move> found;
    for (const move m : legal_moves(pos)) {
        apply_move(pos, m);
        for (const book_entry& entry : candidates)
            if (entry.key == book_key(before, pos.hashkey)) found.push_back({m, entry});
        // Must undo each move, since the next one is tried from the same position and the caller
        // gets it back unchanged.
        unmake_move(pos);
    }
    return found;
}

void print_book_moves(position& pos, const std::vector<book_move>& moves) {
    if (in_uci() || moves.empty()) return;
    if (in_xboard()) {
        // In the shape of a search line, so that the interface shows it.
        for (const book_move& one : moves)
            print("%s%M=%i", &one == moves.data() ? "0 0 0 0 (" : " ", move_on{pos, one.played},
                  one.entry.games());
        return print(")\n");
    }
    // Wins count double and the result is halved, so that draws are not rounded: 3 wins, 2 draws
    // and 5 losses give 8 of 10, 80 percent, halved to 40.
    for (const auto& [m, entry] : moves)
        print("%M: games=%i winp=%.1f%%\n", move_on{pos, m}, entry.games(),
              percent(entry.draws + 2 * entry.wins, entry.games()) / 2);
}

move weighted_choice(const std::vector<book_move>& moves) {
    std::int64_t total = 0;
    for (const book_move& one : moves) total += one.entry.points();
    // Covers both an empty list and moves without a point, and keeps the remainder below from
    // dividing by zero.
    if (total == 0) return NO_MOVE;
    // The cast to 32 unsigned bits keeps the number from being negative, so pick starts between 0
    // and total - 1.
    std::int64_t pick = static_cast<std::uint32_t>(random64(random_state)) % total;
    for (const book_move& one : moves) {
        pick -= one.entry.points();
        if (pick <= 0) return one.played;
    }
    return NO_MOVE;
}

}  // namespace

void book_open(const std::string& file_name) {
    print("Trying opening book %s... ", excerpt(file_name));
    // Every probe reads the file to its end, which a device may never reach.
    file_handle file = open_regular_file(file_name);
    // Reads the file once with a visitor that does nothing, just to find read errors before the
    // open book is given up.
    const bool readable = file && read_book(file.get(), [](const book_entry&) {});
    if (!readable && file_exists(file_name)) return print("%s: could not read.\n", excerpt(file_name));
    // For a missing file the handle is null, so this closes the old book and leaves none open.
    book_file = std::move(file);
    if (book_file)
        print("successful.\n");
    else
        print("%s: file not found.\n", excerpt(file_name));
}

void book_close() { book_file.reset(); }

move book_probe(position& pos) {
    if (!book_file) return NO_MOVE;
    const std::vector<book_move> moves = find_book_moves(pos);
    print_book_moves(pos, moves);
    return weighted_choice(moves);
}

}  // namespace vantor
