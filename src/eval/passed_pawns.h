// Passed pawns: how far each has come, scaled by its prospects of getting further.
#pragma once

#include "eval/pieces.h"

namespace vantor {

template <color Us>
int evaluate_passed_pawns(const position& pos, const pawn_entry& pawns, const piece_activity& own,
                          const piece_activity& enemy);

}  // namespace vantor
