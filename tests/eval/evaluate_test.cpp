/*
 * Checks the evaluation as a whole and then its parts for pawns, king safety and passed pawns. The
 * parts are fed by hand in the order they depend on each other: the pawn entry first, then the
 * pieces, then the term under test. Expected totals are written as sums, to show what each feature
 * adds.
 */
#include "eval/evaluate.h"

#include "eval/king_safety.h"
#include "eval/passed_pawns.h"
#include "search/thread_state.h"
#include "support/chess.h"

namespace vantor {
namespace {

TEST(Evaluate, IsTheSameForEitherColourAndFromTheCache) {
    for_random_positions({START_FEN, CROWDED, ROOK_ENDING, PROMOTIONS}, 10, [](position pos) {
        const int score = evaluate(pos, main_thread.caches);
        // The first call may or may not have found an entry, so only the rise caused by the second
        // one is checked.
        const std::uint64_t hits = main_thread.caches.stats.eval_hits;
        EXPECT_EQ(evaluate(pos, main_thread.caches), score);
        EXPECT_EQ(main_thread.caches.stats.eval_hits, hits + 1);
        flip_board(pos);
        // Flipping swaps the side to move as well, so an equal score means that it is given from
        // that side's point of view.
        EXPECT_EQ(evaluate(pos, main_thread.caches), score);
    });
}

TEST(EvaluatePawns, ScoresDoubledAndBackwardPawnsAndTheShelter) {
    // With pawns on d4 and e6 each holds back the other, and both cost 20. A pawn on c2 can
    // support d4 and clears White's penalty only.
    const struct {
        std::string_view fen;
        int white, black, king_side_shelter;
    } cases[] = {
        {START_FEN, 0, 0, 30},
        {"8/8/8/4P3/4P3/6P1/4PP1P/8 w", -50, 0, 21},
        {"8/8/8/8/6PP/8/5P2/8 w", 0, 0, -20},
        {"8/8/4p3/8/3P4/8/8/8 w", -20, -20, 0},
        {"8/8/4p3/8/3P4/8/2P5/8 w", 0, -20, 0},
    };
    for (const auto& [fen, white, black, shelter] : cases) {
        const pawn_entry pawns = evaluate_pawns(from_fen(fen));
        EXPECT_EQ(pawns.pawn_score[WHITE], white) << fen;
        EXPECT_EQ(pawns.pawn_score[BLACK], black) << fen;
        EXPECT_EQ(pawns.shelter[WHITE][KING_SIDE], shelter) << fen;
    }
}

TEST(EvaluateKingSafety, AddsAttackUnitsShelterAndCastling) {
    // The first term is 100 without an attack and drops to 88 for the rook on the open file. The
    // knight on e5 closes that file, and the term is 100 again.
    const std::pair<std::string_view, int> cases[] = {
        {"k7/8/8/8/8/8/5PPP/5RK1 w", 100 + 30},
        {"k7/8/8/8/8/8/5PPP/6KR w", 100 + 30 - 30},
        {"k7/8/8/8/8/8/5PPP/4K2R w K", 100 + 30 / 2 - 20},
        {"k3r3/8/8/8/8/8/8/4K3 w", 88 - 50},
        {"k3r3/8/8/4n3/8/3n4/8/4K3 w", 100 - 50},
        {"k7/8/8/8/3q4/8/8/4K3 w", 76 - 50},
    };
    for (const auto& [fen, total] : cases) {
        const position pos = from_fen(fen);
        const pawn_entry pawns = evaluate_pawns(pos);
        EXPECT_EQ(evaluate_king_safety<WHITE>(pos, pawns, evaluate_pieces<BLACK>(pos, pawns)), total) << fen;
    }
}

TEST(EvaluatePassedPawns, WeighsThePathTheRooksAndTheKings) {
    // The 7 and the 5 match the distances of the black and the white king from a6. The product is
    // formed before the division, which rounds down: 100 * 9 / 8 is 112.
    const std::pair<std::string_view, int> cases[] = {
        {"7k/8/P7/8/8/8/8/4K3 w", 100 * (24 + 7 - 5) / 8},
        {"7k/n7/P7/8/8/8/8/4K3 w", 100 * (7 + 7 - 5) / 8},
        {"2n4k/8/P7/8/8/8/8/4K3 w", 100 * (6 + 7 - 5) / 8},
        {"7k/8/P7/8/8/8/8/R3K3 w", 100 * (24 + 4 + 7 - 5) / 8},
        {"r6k/8/P7/8/8/8/8/4K3 w", 100 * (6 - 4 + 7 - 5) / 8},
        {"P6k/8/8/8/8/8/8/4K3 w", 0},
    };
    for (const auto& [fen, total] : cases) {
        const position pos = from_fen(fen);
        const pawn_entry pawns = evaluate_pawns(pos);
        EXPECT_EQ(evaluate_passed_pawns<WHITE>(pos, pawns, evaluate_pieces<WHITE>(pos, pawns),
                                               evaluate_pieces<BLACK>(pos, pawns)),
                  total)
            << fen;
    }
}

}  // namespace
}  // namespace vantor
