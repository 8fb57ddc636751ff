/*
 * Holds the live weights and opens them up by table number. The defaults are one long initialiser
 * in the order of the struct. param_tables lays a list of handles over such a set, so that code
 * which knows only a table number and an index can read or write a weight without knowing its
 * name, shape or width. The mobility tables give each piece type 32 columns; the zeros that end a
 * row only fill it up, as a knight reaches at most 8 squares, a bishop 13, a rook 14 and a queen
 * 27.
 */
#include "eval/params.h"

#include "io/print.h"

namespace vantor {

// clang-format off
eval_param_set eval_params = {
    .piece_values = {100, 325, 350, 500, 900, 10000, 0},
    .piece_square = {
        // pawn
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0, -6, -6,  0,  0,  0,
         -2,  0,  0, -2, -2,  0,  0, -2,
         -2,  0,  2,  8,  8,  2,  0, -2,
          0,  0,  0,  4,  4,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
        // knight
         -6, -4, -2, -1, -1, -2, -4, -6,
         -4, -3,  0,  0,  0,  0, -3, -4,
         -2,  0,  4,  6,  6,  4,  0, -2,
         -1,  0,  6,  8,  8,  6,  0, -1,
         -1,  0,  6,  8,  8,  6,  0, -1,
         -2,  0,  4,  6,  6,  4,  0, -2,
         -4, -3,  0,  0,  0,  0, -3, -4,
         -6, -4, -2, -1, -1, -2, -4, -6,
        // bishop
          0, -2, -4, -7, -7, -4, -2,  0,
         -2,  2,  1, -2, -2,  1,  2, -2,
         -4,  1,  4,  0,  0,  4,  1, -3,
         -7, -2,  0,  8,  8,  0, -2, -7,
         -7, -2,  0,  8,  8,  0, -2, -7,
         -4,  1,  4,  0,  0,  4,  1, -3,
         -2,  2,  1, -2, -2,  1,  2, -2,
          0, -2, -4, -7, -7, -4, -2,  0,
        // rook
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
        // queen
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
          0,  0,  0,  0,  0,  0,  0,  0,
        // king
          0,  0,  8,  0,  0,  0,  8,  0,
         -8, -8, -8, -8, -8, -8, -8, -8,
         -8, -8, -8, -8, -8, -8, -8, -8,
         -8, -8, -8, -8, -8, -8, -8, -8,
         -8, -8, -8, -8, -8, -8, -8, -8,
         -8, -8, -8, -8, -8, -8, -8, -8,
         -8, -8, -8, -8, -8, -8, -8, -8,
         -8, -8, -8, -8, -8, -8, -8, -8,
    },
    .undeveloped_minors = {15, 5, 0, -5, -15},
    .early_queen = -30,
    .passed_pawn_rank = {0, 150, 100, 60, 30, 15, 10, 0},
    .passed_pawn_connected = 30,
    .backward_pawn = -20,
    .doubled_pawn = -25,
    .bishop_pair = 35,
    .major_piece_seventh = {-10, 10},
    .major_piece_file = {-20, 0, -10, 10},
    .mobility = {
        // pawn
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // knight
         -20, -15, -10,  -6,  -3,   0,   0,   4,  10,   0,   0,   0,   0,   0,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // bishop
         -15, -10,  -7,  -4,  -2,  -1,   0,   2,   4,   6,  10,  12,  15,  15,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // rook
         -18, -16, -13, -10,  -8,  -5,  -2,   1,   3,   7,  10,  14,  17,  20,  22,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // queen
         -20, -20, -20, -19, -19, -18, -17, -15, -13, -11,  -8,  -5,  -2,   0,   3,   6,
           8,  10,  12,  14,  15,  16,  17,  18,  19,  19,  20,  20,   0,   0,   0,   0,
        // king
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    },
    .safe_mobility = {
        // pawn
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // knight
         -40, -25, -15, -10,  -5,   0,   3,   7,  10,   0,   0,   0,   0,   0,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // bishop
         -70, -40, -15, -12,  -8,  -4,   0,   3,   6,   9,  12,  15,  18,  20,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // rook
         -20, -16, -14, -10,  -9,  -6,  -3,   0,   3,   6,   9,  12,  16,  20,  22,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        // queen
         -30, -29, -27, -25, -23, -20, -16, -12,  -9,  -7,  -5,  -4,  -3,  -2,  -1,   0,
           2,   4,   6,   9,  12,  15,  20,  25,  28,  30,  32,  33,   0,   0,   0,   0,
        // king
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    },
    .pawn_shelter = {
          30,  21,  13,   6,   1,  -4,  -8, -11, -13, -15, -17, -18, -19, -19,
         -20, -20, -20, -21, -21, -22, -23, -25, -27, -29, -32, -36, -41, -46,
         -53, -61, -70,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,

          30,  21,  13,   6,   1,  -4,  -8, -11, -13, -15, -17, -18, -19, -19,
         -20, -20, -20, -21, -21, -22, -23, -25, -27, -29, -32, -36, -41, -46,
         -53, -61, -70,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    },
    .king_safety = {
          100,   96,   92,   88,   82,   76,   70,   63,   56,   48,   40,   30,   20,   12,
            8,    6,    5,    4,    3,    2,    1,    0,   -2,   -4,   -7,  -10,  -14,  -18,
          -24,  -30,  -38,  -48,  -60,  -70,  -82,  -95, -110, -130, -160, -200, -250,
    },
    .spare_curve = {40, 32, 25, 19, 14, 10, 7, 5, 3, 1, 0, -1, -3, -5, -7, -10, -14, -19, -25, -32, -40},
    .spare_scale = {
         150, 144, 138, 133, 129, 124, 121, 117, 114, 112, 109, 107, 106, 104,
         103, 102, 101, 101, 100, 100, 100, 100, 100,  99,  99,  98,  97,  96,
          94,  93,  91,  88,  86,  83,  79,  76,  71,  67,  62,  56,  50,
    },
    .king_attack_weights = {2, 1, 1, 3, 5, 0},
    .spare_pair = {2, 5},
    .spare_piece_weights = {4, 2, 2, 4, 7, 0},
    .lost_castling = {-20, -50},
    .trapped_rook = -30,
    .bishop_corner = {
          40,  30,  20,  10, -10, -20, -30, -40,
          30,  25,  15,   5,  -5, -15, -25, -30,
          20,  15,   5,   0,   0,  -5, -15, -20,
          10,   5,   0,   0,   0,   0,  -5, -10,
         -10,  -5,   0,   0,   0,   0,   5,  10,
         -20, -15,  -5,   0,   0,   5,  15,  20,
         -30, -25, -15,  -5,   5,  15,  25,  30,
         -40, -30, -20, -10,  10,  20,  30,  40,
    },
    .king_centre = {
         -20, -18, -16, -14, -14, -16, -18, -20,
         -18, -15, -10, -10, -10, -10, -15, -18,
         -16, -10,   0,   2,   2,   0, -10, -16,
         -14, -10,   2,   8,   8,   2, -10, -14,
         -14, -10,   2,   8,   8,   2, -10, -14,
         -16, -10,   0,   2,   2,   0, -10, -16,
         -18, -15, -10, -10, -10, -10, -15, -18,
         -20, -18, -16, -14, -14, -16, -18, -20,
    },
    .tempo = 10,
};
// clang-format on

namespace {

// Wraps a single weight. Both sizes stay 0, so dims() is 0 while size() is still 1: a loop over
// size() visits the one value, and print_eval_params can tell it from a table. The parameter binds
// to 16-bit weights only.
eval_param scalar(std::int16_t& value) { return {&value}; }

// Wraps a table as one plain row. The array's element type selects the pointer type in the
// variant: king_attack_weights gives a 32-bit pointer with size1 = 6, king_safety a 16-bit one
// with size1 = 41. The square grids bishop_corner and king_centre come through here too and show
// up as 64 values in one dimension.
template <typename Table>
eval_param row(Table& table) {
    return {table.data(), static_cast<int>(table.size())};
}

// Wraps a flat array as rows of equal length and derives the columns from its size: 384 / 6 = 64
// for piece_square, 192 / 6 = 32 for mobility and 82 / 2 = 41 for pawn_shelter.
template <typename Table>
eval_param grid(Table& table, int rows) {
    // The row count must divide the array evenly. A remainder would be dropped here, and size()
    // would then end short of the last weights.
    return {table.data(), rows, static_cast<int>(table.size()) / rows};
}

}  // namespace

// Takes a flat index, which in a grid is row * size2 + column. A rook that sees 14 squares reads 3
// * 32 + 14 = 110 in the mobility table, which holds 22. The caller must keep the index between 0
// and size() - 1.
int eval_param::get(int index) const {
    // The spelled-out int return type is needed: std::visit wants the same type from every
    // alternative, and the elements are 16 bits wide in some tables and 32 in others.
    return std::visit([&](const auto* first) -> int { return first[index]; }, values);
}

// This is const because the handle itself stays as it is; the write goes to the set it points
// into. The index follows the same rule as in get.
void eval_param::set(int index, std::int64_t value) const {
    // The cast wraps and does not clamp: 40000 becomes -25536 in a 16-bit table and stays 40000 in
    // a 32-bit one.
    std::visit([&]<typename Element>(Element* first) { first[index] = static_cast<Element>(value); }, values);
}

// The place in this list is the table's number, so a line moved here renumbers tables for whoever
// uses the numbers. A new table needs both a line and a higher EVAL_PARAM_COUNT; if only the count
// grew, the array would end in a handle with a null pointer and a size() of 1. The handles own
// nothing and point into the given set, which must outlive them.
std::array<eval_param, EVAL_PARAM_COUNT> param_tables(eval_param_set& set) {
    return {
        row(set.piece_values),              // 0
        grid(set.piece_square, 6),          // 1
        row(set.undeveloped_minors),        // 2
        scalar(set.early_queen),            // 3
        row(set.passed_pawn_rank),          // 4
        scalar(set.passed_pawn_connected),  // 5
        scalar(set.backward_pawn),          // 6
        scalar(set.doubled_pawn),           // 7
        scalar(set.bishop_pair),            // 8
        row(set.major_piece_seventh),       // 9
        row(set.major_piece_file),          // 10
        grid(set.mobility, 6),              // 11
        grid(set.safe_mobility, 6),         // 12
        grid(set.pawn_shelter, 2),          // 13
        row(set.king_safety),               // 14
        row(set.spare_curve),               // 15
        row(set.spare_scale),               // 16
        row(set.king_attack_weights),       // 17
        row(set.spare_pair),                // 18
        row(set.spare_piece_weights),       // 19
        row(set.lost_castling),             // 20
        scalar(set.trapped_rook),           // 21
        row(set.bishop_corner),             // 22
        row(set.king_centre),               // 23
        scalar(set.tempo),                  // 24
    };
}

// The set is taken by value because param_tables asks for one it may modify. The handles point
// into this copy, which lives until the function returns.
void print_eval_params(eval_param_set set) {
    int number = 0;
    for (const eval_param& table : param_tables(set)) {
        print("evalparam %i ", number++);
        // Each table fills one line, and a grid is written flat, row after row, so piece_square
        // prints 384 numbers. A scalar follows its number after one space, as in evalparam 3 -30,
        // and the values of a table after two.
        for (int i = 0; i < table.size(); ++i) print(table.dims() == 0 ? "%i" : " %i", table.get(i));
        print("\n");
    }
}

}  // namespace vantor
