// King safety: the attack on the king's zone, its pawn cover and its castling rights.
#pragma once

#include "eval/pieces.h"

namespace vantor {

template <color Us>
int evaluate_king_safety(const position& pos, const pawn_entry& pawns, const piece_activity& enemy);

}  // namespace vantor
