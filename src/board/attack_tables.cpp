/*
 * Precomputes attack sets so that later queries are plain array reads. init_step_attacks handles
 * king, knight and pawn attacks and the squares between two squares; init_line_attacks handles
 * sliders, storing one attack set for each way of occupying a line's inner squares. Neither reads
 * the other's tables, so they can run in either order, but attackers_of needs both.
 */
#include "board/attack_tables.h"

namespace vantor {

by_square<bitboard> king_attacks;
by_square<bitboard> knight_attacks;
std::array<by_square<bitboard>, 2> pawn_attacks;
by_square<bitboard> diagonal_rays;
by_square<bitboard> straight_rays;
by_square<by_square<bitboard>> between_table;
by_square<std::array<bitboard, 4>> line_masks;
by_square<std::array<std::array<bitboard, 64>, 4>> line_attacks;

namespace {

constexpr std::array<board_line, 4> LINES = {RANK_LINE, DIAG_LINE, ANTIDIAG_LINE, FILE_LINE};
constexpr std::array<std::array<direction, 2>, 4> LINE_DIRECTIONS = {
    {{EAST, WEST}, {NORTH_EAST, SOUTH_WEST}, {NORTH_WEST, SOUTH_EAST}, {NORTH, SOUTH}}};

bitboard knight_jumps(bitboard knight) {
    const bitboard one_file = sideways(knight);
    const bitboard two_files = shift(shift(knight, EAST), EAST) | shift(shift(knight, WEST), WEST);
    return shift_bits(one_file, 2 * NORTH) | shift_bits(one_file, 2 * SOUTH) | shift(two_files, NORTH) |
           shift(two_files, SOUTH);
}

void init_between_row(square from) {
    for (const auto& both_ways : LINE_DIRECTIONS) {
        for (const direction way : both_ways) {
            bitboard passed = 0;
            for (bitboard next = shift(square_bit(from), way); next != 0; next = shift(next, way)) {
                // Stored before next joins passed, so both ends stay out: from a1 eastwards, b1
                // gets the empty set and d1 gets b1 and c1. Pairs on no common line keep their
                // initial zero.
                between_table[from][first_bit(next)] = passed;
                passed |= next;
            }
        }
    }
}

bitboard slide(board_line line, square from, bitboard occupied) {
    const auto [one_way, other_way] = LINE_DIRECTIONS[line];
    return ray_attacks(square_bit(from), ~occupied, one_way) |
           ray_attacks(square_bit(from), ~occupied, other_way);
}

// A piece at the end of a line has nothing behind it to hide, so the ends are left out.
bitboard inner_squares(board_line line, square sq) {
    const bitboard whole = slide(line, sq, 0) | square_bit(sq);
    const auto [one_way, other_way] = LINE_DIRECTIONS[line];
    // Only a square with a line neighbour on both sides survives both shifts, and an end has just
    // one.
    return shift(whole, one_way) & shift(whole, other_way);
}

}  // namespace

void init_step_attacks() {
    for (const square sq : squares_of(ALL_SQUARES)) {
        const bitboard piece = square_bit(sq);
        knight_attacks[sq] = knight_jumps(piece);
        king_attacks[sq] = with_neighbours(piece) ^ piece;
        init_between_row(sq);
        for (const color side : COLORS) pawn_attacks[side][sq] = pawn_attack_set(side, piece);
    }
}

void init_line_attacks() {
    for (const square sq : squares_of(ALL_SQUARES)) {
        for (const board_line line : LINES) {
            const bitboard mask = line_masks[sq][line] = inner_squares(line, sq);
            bitboard blockers = 0;
            // The body must run once even for an empty mask. With mask 1010 the sets are 0000,
            // 0010, 1000 and 1010, and the next step gives 0000 again.
            do {
                line_attacks[sq][line][occupancy_index(line, blockers)] = slide(line, sq, blockers);
                blockers = (blockers - mask) & mask;  // the next subset of the mask
            } while (blockers != 0);
        }
        // These lookups read the entries just written for this square, so they must follow the
        // loop.
        diagonal_rays[sq] = bishop_attacks(sq, 0);
        straight_rays[sq] = rook_attacks(sq, 0);
    }
}

}  // namespace vantor
