// Static exchange evaluation: what a move wins or loses if both sides go on capturing on its square.
#pragma once

#include "board/position.h"

namespace vantor {

// From the view of the side to move. Pins and checks are ignored, and every promotion counts as a queen.
int static_exchange_eval(const position& pos, square to, square from);

// The value of the move when nothing can capture back, which is the most that it can be worth.
int uncontested_gain(const position& pos, square to, square from);

}  // namespace vantor
