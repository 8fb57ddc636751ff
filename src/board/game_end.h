// When a game is over, and why.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board/position.h"

namespace vantor {

enum game_result : std::uint8_t {
    NO_RESULT,
    WHITE_MATES,
    BLACK_MATES,
    WHITE_RESIGNS,
    BLACK_RESIGNS,
    STALEMATE,
    FIFTY_MOVE_RULE,
    THREE_REPETITIONS,
    INSUFFICIENT_MATERIAL,
    AGREED_DRAW
};

constexpr std::array<std::string_view, 10> result_texts = {
    "*",
    "1-0 {White mates}",
    "0-1 {Black mates}",
    "0-1 {White resigns}",
    "1-0 {Black resigns}",
    "1/2-1/2 {Stalemate}",
    "1/2-1/2 {Fifty move rule}",
    "1/2-1/2 {Three repetitions}",
    "1/2-1/2 {Draw by insufficient material}",
    "1/2-1/2 {Draw by mutual agreement}",
};

constexpr int FIFTY_MOVES = 100;  // in plies

// Has the position stood on the board `count` times, this time included?
bool is_repetition(const position& pos, int count);

// Anything more than a single minor piece.
inline bool has_mating_material(const position& pos, color side) {
    const bitboard own = pos.color_bb[side];
    return (own & (pos.piece_bb[PAWN] | pos.straight_sliders())) != 0 ||
           more_than_one(own & (pos.piece_bb[KNIGHT] | pos.piece_bb[BISHOP]));
}

// NO_RESULT while the game goes on.
game_result check_game_end(const position& pos);

}  // namespace vantor
