/*
 * Turns scores, times, moves, keys and boards into the text that the formatter inserts. The short
 * forms go through numbers_text, while the board pictures are built rank by rank from the 8th
 * down, so that a1 stands at the lower left. Scores and moves also depend on the settings, since
 * UCI wants its own spelling.
 */
#include "io/conversions.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "board/score.h"
#include "io/settings.h"

namespace vantor {
namespace {

template <typename... Numbers>
std::string numbers_text(const char* format, Numbers... numbers) {
    // Longer results are cut to 63 characters, so this suits a few numbers but not text of unknown
    // length.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, numbers...);
    return text.data();
}

// Four characters wide for ranks 1 to 8, like the indent before the file letters under the
// bitboards.
std::string rank_label(int rank) { return numbers_text(" %i  ", rank + 1); }

std::string rank_cells(bitboard set, int rank) {
    std::string cells;
    for (const square sq : squares_of(rank_bb(rank))) cells += contains(set, sq) ? "1 " : "0 ";
    return cells;
}

char diagram_letter(const position& pos, square sq) {
    if (!pos.is_empty(sq)) return PIECE_LETTERS[pos.square_color[sq]][pos.square_piece[sq]];
    return contains(DARK_SQUARES, sq) ? '.' : ' ';
}

// The arrow stands at the edge of the side to move.
std::string diagram_edge(const position& pos, color side) {
    return std::string("  +-----------------+") + (pos.side_to_move == side ? " <-\n" : "\n");
}

}  // namespace

std::string score_text(int score) {
    // The rest of the int is ignored; the comparisons below need the plain score.
    const int value = low_16_bits(score);
    // Turns plies into moves, rounding up for the side that mates: MATE - 5 gives (5 + 1) / 2 = 3,
    // and -MATE + 4 gives 4 / 2 = 2 for the side being mated.
    if (value >= MATE_THRESHOLD) return numbers_text(in_uci() ? "mate %i" : "+#%i", (MATE + 1 - value) / 2);
    if (value <= -MATE_THRESHOLD) return numbers_text(in_uci() ? "mate -%i" : "-#%i", (MATE + value) / 2);
    return in_uci() ? numbers_text("cp %i", value) : numbers_text("%+.2f", value / 100.0);
}

std::string time_text(milliseconds time) {
    // Whole seconds decide the form, and from a minute on the milliseconds are dropped. 3725000
    // gives 3725 seconds: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
    const long long seconds = time / 1000;
    if (seconds < 60) return numbers_text("%.3f", static_cast<double>(time) / 1000);
    if (seconds < 3600) return numbers_text("%lli:%02lli", seconds / 60, seconds % 60);
    return numbers_text("%lli:%02lli:%02lli", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string move_text(position& pos, move m) {
    std::string text = move_to_text(pos, m, settings.move_notation);
    // Strict UCI interfaces take e7e8Q for an illegal move.
    if (in_uci() && promotion_of(m) != NO_PROMOTION)
        text.back() = static_cast<char>(std::tolower(text.back()));
    return text;
}

std::string hex64_text(std::uint64_t value) {
    // The lower half is padded to eight digits, or its leading zeros would be lost: 2^32 + 1 gives
    // 0x0000000100000001.
    return numbers_text("%#010x%08x", static_cast<unsigned>(value >> 32), static_cast<unsigned>(value));
}

std::string bitboard_text(bitboard set) {
    std::string text;
    for (int rank = RANK_8; rank >= RANK_1; --rank) text += rank_label(rank) + rank_cells(set, rank) + '\n';
    return text + "    a b c d e f g h\n";
}

std::string bitboard_pair_text(bitboard first, bitboard second) {
    std::string text;
    for (int rank = RANK_8; rank >= RANK_1; --rank)
        text += rank_label(rank) + rank_cells(first, rank) + '\t' + rank_cells(second, rank) + '\n';
    return text + "    A B C D E F G H \tA B C D E F G H\n";
}

std::string board_diagram_text(const position& pos) {
    // Black's edge comes first because rank 8 is at the top; the arrow appears on one of the two
    // edges.
    std::string text = diagram_edge(pos, BLACK);
    for (int rank = RANK_8; rank >= RANK_1; --rank) {
        text += numbers_text("%i |", rank + 1);
        // Two characters per square, which with the closing space fill the 17 dashes of the edge.
        for (const square sq : squares_of(rank_bb(rank))) text += {' ', diagram_letter(pos, sq)};
        text += " |\n";
    }
    return text + diagram_edge(pos, WHITE) + "    a b c d e f g h\n";
}

}  // namespace vantor
