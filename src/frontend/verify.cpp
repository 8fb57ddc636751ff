/*
 * Compares a position's incrementally updated values with values computed afresh.
 */
#include "frontend/verify.h"

#include "io/print.h"

namespace vantor {

bool verify_board(const position& pos) {
    // Rebuilding works on a copy, so the position under test stays as it was, errors included.
    position sound = pos;
    rebuild_bitboards(sound);
    rebuild_hashkeys(sound);

    bool consistent = true;
    // A mismatch is recorded but does not end the check, so one run shows all the values that
    // differ. The label, if there is one, is passed before the two values because the formats name
    // the side or piece first.
    const auto compare = [&](auto stored, auto rebuilt, std::string_view format, auto... label) {
        if (stored == rebuilt) return;
        print(format, label..., stored, rebuilt);
        consistent = false;
    };
    compare(pos.occupied_bb, sound.occupied_bb, "occupied_bb:\n%lI");
    for (const color side : COLORS)
        compare(pos.color_bb[side], sound.color_bb[side], "color_bb[%C]:\n%lI", side);
    for (const piece_type piece : PIECE_TYPES)
        compare(pos.piece_bb[piece], sound.piece_bb[piece], "piece_bb[%P]:\n%lI", piece);
    for (const color side : COLORS)
        compare(pos.piece_count[side], sound.piece_count[side], "piece_count[%C]: %i %i\n", side);
    compare(pos.hashkey, sound.hashkey, "hashkey:\n%lI");
    compare(pos.path_hashkey, sound.path_hashkey, "path_hashkey:\n%lI");
    compare(pos.pawn_hashkey, sound.pawn_hashkey, "pawn_hashkey:\n%lI");
    if (consistent) return true;

    // The history is empty before the first move, and back() may not be called on it then.
    const move last = pos.game_history.empty() ? NO_MOVE : pos.game_history.back().played;
    print("%B%i %S%S\n", pos, pos.history_top(), from_square(last), to_square(last));
    return false;
}

}  // namespace vantor
