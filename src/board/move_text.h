// Moves as text: coordinate (g1f3), standard algebraic (Nf3) and long algebraic (Ng1-f3) notation.
#pragma once

#include <string>
#include <string_view>

#include "board/position.h"

namespace vantor {

enum class notation { COORDINATE, SAN, LSAN };

struct parsed_move {
    move found = NO_MOVE;  // set when exactly one legal move fits the text
    bool ambiguous = false;
};

// Reads the text up to its first blank. SAN and LSAN are read alike; there, no piece letter means a pawn.
parsed_move parse_move(const position& pos, std::string_view text, notation style);

// SAN plays the move to see whether it checks, and takes it back. There an impossible move reads ILL(E1E2,0).
std::string move_to_text(position& pos, move m, notation style);

// The upper-case name of a square, such as E4.
std::string square_text(square sq);

}  // namespace vantor
