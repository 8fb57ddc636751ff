/*
 * Plays short move lists from set positions and checks which result is reported at the end of
 * each.
 */
#include "board/game_end.h"

#include "support/chess.h"

namespace vantor {
namespace {

TEST(CheckGameEnd, NamesTheFirstRuleThatApplies) {
    // Mate goes before the fifty-move rule: Ra8 and Ra2 both take the count from 99 to 100, but
    // only Ra2 draws, and from 98 it stops at 99. The start position is the first of the three
    // occurrences, so the eighth knight move completes the repetition.
    const struct {
        std::string_view fen, moves;
        game_result result;
    } cases[] = {
        {START_FEN, "f3 e5 g4 Qh4", BLACK_MATES},
        {"7k/8/6K1/8/8/8/8/R7 w - - 99 80", "Ra8", WHITE_MATES},
        {"7k/8/6K1/8/8/8/8/R7 w - - 99 80", "Ra2", FIFTY_MOVE_RULE},
        {"7k/8/6K1/8/8/8/8/R7 w - - 98 80", "Ra2", NO_RESULT},
        {"7k/5Q2/6K1/8/8/8/8/8 b - -", "", STALEMATE},
        {START_FEN, "Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1", NO_RESULT},
        {START_FEN, "Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1 Ng8", THREE_REPETITIONS},
        // The first time, the rooks could still castle.
        {"r3k3/8/8/8/8/8/8/R3K3 w Qq -", "Rb1 Rb8 Ra1 Ra8 Rb1 Rb8 Ra1 Ra8", NO_RESULT},
        {"kb6/8/8/8/8/8/8/KB6 w - -", "", INSUFFICIENT_MATERIAL},
        {"k7/8/8/8/8/8/8/KNN5 w - -", "", NO_RESULT},
        {"k7/p7/8/8/8/8/8/K7 w - -", "", NO_RESULT},
    };
    for (const auto& [fen, moves, result] : cases)
        EXPECT_EQ(check_game_end(from_fen(fen, moves)), result) << fen << " after " << moves;
}

}  // namespace
}  // namespace vantor
