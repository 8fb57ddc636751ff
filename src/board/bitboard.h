// Sets of squares, one bit each: constants, counting, iteration, shifts and fills.
#pragma once

#include <bit>

#include "board/types.h"

namespace vantor {

constexpr bitboard ALL_SQUARES = ~bitboard{0};
constexpr bitboard DARK_SQUARES = 0xaa55aa55aa55aa55;

constexpr bitboard square_bit(square sq) { return bitboard{1} << sq; }
constexpr bitboard file_bb(int file) { return bitboard{0x0101010101010101} << file; }
constexpr bitboard rank_bb(int rank) { return bitboard{0xff} << 8 * rank; }
constexpr bitboard relative_rank_bb(color side, int rank) { return rank_bb(side == WHITE ? rank : 7 - rank); }

template <typename... Squares>
constexpr bitboard set_of(Squares... squares) {
    return (square_bit(squares) | ...);
}

// The set that plays for `side` the part that `set` plays for white.
constexpr bitboard relative_set(color side, bitboard set) {
    return side == WHITE ? set : __builtin_bswap64(set);
}

constexpr bool contains(bitboard set, square sq) { return (set >> sq & 1) != 0; }
constexpr bool more_than_one(bitboard set) { return (set & (set - 1)) != 0; }
constexpr int pop_count(bitboard set) { return std::popcount(set); }

// The lowest square of a set. The empty set gives h8, so the result is always a square.
constexpr square first_bit(bitboard set) { return std::countr_zero(set | square_bit(H8)); }

// The squares of a set, lowest first: for (square sq : squares_of(set)).
class squares_of {
public:
    constexpr explicit squares_of(bitboard set) : rest(set) {}

    constexpr squares_of begin() const { return *this; }
    static constexpr squares_of end() { return squares_of(0); }
    constexpr square operator*() const { return __builtin_ctzll(rest); }
    constexpr void operator++() { rest &= rest - 1; }
    constexpr bool operator==(const squares_of&) const = default;

private:
    bitboard rest;
};

enum direction : int {
    NORTH = 8,
    SOUTH = -8,
    EAST = 1,
    WEST = -1,
    NORTH_EAST = 9,
    NORTH_WEST = 7,
    SOUTH_EAST = -7,
    SOUTH_WEST = -9
};

constexpr direction forward(color side) { return side == WHITE ? NORTH : SOUTH; }

// The squares on which a step may land without having wrapped around the board.
constexpr bitboard wrap_guard(direction way) {
    if (way == EAST || way == NORTH_EAST || way == SOUTH_EAST) return ~file_bb(FILE_A);
    if (way == WEST || way == NORTH_WEST || way == SOUTH_WEST) return ~file_bb(FILE_H);
    return ALL_SQUARES;
}

constexpr bitboard shift_bits(bitboard set, int amount) {
    return amount > 0 ? set << amount : set >> -amount;
}

// Every square of the set moved one step; those that leave the board are dropped.
constexpr bitboard shift(bitboard set, direction way) { return shift_bits(set, way) & wrap_guard(way); }
constexpr bitboard sideways(bitboard set) { return shift(set, EAST) | shift(set, WEST); }

// The set and every square next to it.
constexpr bitboard with_neighbours(bitboard set) {
    const bitboard row = set | sideways(set);
    return row | shift(row, NORTH) | shift(row, SOUTH);
}

// The set and every square that it reaches in one direction by stepping on `empty` squares only.
constexpr bitboard occluded_fill(bitboard set, bitboard empty, direction way) {
    empty &= wrap_guard(way);
    set |= shift_bits(set, way) & empty;
    empty &= shift_bits(empty, way);
    set |= shift_bits(set, 2 * way) & empty;
    empty &= shift_bits(empty, 2 * way);
    return set | (shift_bits(set, 4 * way) & empty);
}

// What sliders on the set attack in one direction: the empty squares and the first blocker of each ray.
constexpr bitboard ray_attacks(bitboard set, bitboard empty, direction way) {
    return shift(occluded_fill(set, empty, way), way);
}

constexpr bitboard forward_fill(color side, bitboard set, bitboard empty) {
    return occluded_fill(set, empty, forward(side));
}

constexpr bitboard forward_file_fill(color side, bitboard set) {
    return forward_fill(side, set, ALL_SQUARES);
}

constexpr bitboard pawn_attack_set(color side, bitboard pawns) {
    return sideways(shift(pawns, forward(side)));
}

}  // namespace vantor
