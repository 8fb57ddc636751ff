// The evaluation's weights: 25 numbered tables that `evalparam` sets and the tuning loop adjusts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <variant>

#include "board/types.h"

namespace vantor {

template <std::size_t Size>
using weights = std::array<std::int16_t, Size>;

// The members stand in the order of their table numbers. Two-dimensional tables are stored row after row,
// and grids of squares start with rank 1. No term reads the spare tables, but they keep their numbers.
struct eval_param_set {
    weights<7> piece_values;
    weights<6 * 64> piece_square;  // white's; black reads the mirrored square
    weights<5> undeveloped_minors;
    std::int16_t early_queen;
    weights<8> passed_pawn_rank;  // by the steps left to promotion
    std::int16_t passed_pawn_connected;
    std::int16_t backward_pawn;
    std::int16_t doubled_pawn;
    std::int16_t bishop_pair;
    weights<2> major_piece_seventh;
    weights<4> major_piece_file;  // by own pawn on the file (1) plus enemy pawn on it (2)
    weights<6 * 32> mobility;
    weights<6 * 32> safe_mobility;
    weights<2 * 41> pawn_shelter;  // only the second row is read
    weights<41> king_safety;       // by attack units
    weights<21> spare_curve;
    weights<41> spare_scale;
    std::array<std::int32_t, 6> king_attack_weights;
    std::array<std::int32_t, 2> spare_pair;
    std::array<std::int32_t, 6> spare_piece_weights;
    weights<2> lost_castling;  // one wing given up; both
    std::int16_t trapped_rook;
    weights<64> bishop_corner;
    weights<64> king_centre;
    std::int16_t tempo;

    bool operator==(const eval_param_set&) const = default;
};

// The live set. The main thread changes it only between searches, and must then empty every thread's caches.
extern eval_param_set eval_params;

inline int piece_square_value(color side, piece_type piece, square sq) {
    return eval_params.piece_square[piece * 64 + relative_square(side, sq)];
}

// One table of a set, whatever its shape and width.
struct eval_param {
    std::variant<std::int16_t*, std::int32_t*> values;
    int size1 = 0;  // 0 for a scalar
    int size2 = 0;  // 0 unless it has two dimensions

    int dims() const { return (size1 > 0) + (size2 > 0); }
    int size() const { return std::max(size1, 1) * std::max(size2, 1); }
    int get(int index) const;
    void set(int index, std::int64_t value) const;  // keeps the low bits that the table has room for
};

constexpr int EVAL_PARAM_COUNT = 25;

std::array<eval_param, EVAL_PARAM_COUNT> param_tables(eval_param_set& set);

// Prints the `evalparam` commands that reproduce the set.
void print_eval_params(eval_param_set set);

}  // namespace vantor
