// The check that what moves keep up to date still agrees with the pieces on the squares.
#pragma once

#include "board/position.h"

namespace vantor {

// Prints each value that differs, and then the board. True when there is none.
bool verify_board(const position& pos);

}  // namespace vantor
