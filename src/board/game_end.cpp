#include "board/game_end.h"

#include <algorithm>

#include "board/attacks.h"
#include "board/legality.h"

namespace vantor {

// Each record holds the key from before its move, and a position cannot return in fewer than four plies.
bool is_repetition(const position& pos, int count) {
    const auto plies = std::ssize(pos.game_history);
    const auto oldest = std::max<std::ptrdiff_t>(plies - 1 - pos.fifty_count, 0);
    int seen = 1;
    for (auto ply = plies - 4; ply >= oldest; ply -= 2)
        if (pos.game_history[ply].hashkey == pos.hashkey && ++seen >= count) return true;
    return false;
}

game_result check_game_end(const position& pos) {
    if (legal_moves(pos).empty()) {
        if (!in_check(pos)) return STALEMATE;
        return pos.side_to_move == WHITE ? BLACK_MATES : WHITE_MATES;
    }
    if (pos.fifty_count >= FIFTY_MOVES) return FIFTY_MOVE_RULE;
    if (is_repetition(pos, 3)) return THREE_REPETITIONS;
    if (!has_mating_material(pos, WHITE) && !has_mating_material(pos, BLACK)) return INSUFFICIENT_MATERIAL;
    return NO_RESULT;
}

}  // namespace vantor
