/*
 * Tests the move generators, the legality filter and the check of single moves. Perft compares
 * total counts with known ones, which finds a wrong move but does not say where. The tables that
 * follow name the moves, and the order in which they are written is part of the expected result.
 */
#include "board/movegen.h"

#include <algorithm>
#include <set>

#include "board/attacks.h"
#include "board/perft.h"
#include "support/chess.h"

namespace vantor {
namespace {

// Finds the checking pieces itself, which gives this generator the same signature as the others in
// the table.
move* generate_own_evasions(const position& pos, move* list) {
    return generate_evasions(pos, list, checkers(pos));
}

TEST(Perft, MatchesTheKnownCounts) {
    const struct {
        std::string_view fen;
        int depth;
        std::uint64_t leaves;
    } cases[] = {
        {START_FEN, 5, 4865609}, {CROWDED, 4, 4085603}, {ROOK_ENDING, 4, 43238}, {PROMOTIONS, 3, 9467}};
    for (const auto& [fen, depth, leaves] : cases) {
        position pos = from_fen(fen);
        EXPECT_EQ(perft_count(pos, depth), leaves) << fen;
    }
}

TEST(Generators, WriteTheirMovesInTheFixedOrder) {
    // The capture generator also gives the quiet promotion b7b8Q, but no promotion to a lesser
    // piece. Castling counts as a check when the rook gives it: after e1g1 the rook on f1 faces
    // the king on f8.
    const struct {
        move* (*generate)(const position&, move*);
        std::string_view fen, moves;
    } cases[] = {
        {generate_moves, START_FEN,
         "a2a3 b2b3 c2c3 d2d3 e2e3 f2f3 g2g3 h2h3 a2a4 b2b4 c2c4 d2d4 e2e4 f2f4 g2g4 h2h4 b1a3 b1c3 g1f3 "
         "g1h3"},
        {generate_moves, "r1r4k/1P6/8/8/8/8/8/7K w - -",
         "b7a8N b7a8B b7a8R b7a8Q b7c8Q b7c8N b7c8R b7c8B b7b8Q b7b8N b7b8R b7b8B h1g1 h1g2 h1h2"},
        {generate_captures, "r1r4k/1P6/8/3pP3/8/2N5/8/7K w - d6", "e5d6 b7a8Q b7c8Q b7b8Q c3d5"},
        // No discovered checks: the knight stands in front of a bishop.
        {generate_checks, "8/8/8/4k3/8/2N5/1B1P4/6NK w - -", "d2d4 g1f3"},
        {generate_checks, "5k2/8/8/8/8/8/7P/4K2R w K -", "h1f1 e1g1"},
        // The pinned pawn is left out and the pinned knight is not; the king may not retreat along the rank.
        {generate_own_evasions, "4r2k/8/8/8/1b6/8/3PN3/2r1K3 w - -", "e2c1 e1f2"},
        {generate_own_evasions, "4r2k/8/8/8/8/5n2/4P3/4K3 w - -", "e1d1 e1f1 e1f2"},
        // En passant answers a check only when the pawn that it takes gives the check.
        {generate_own_evasions, "7k/8/8/3pP3/4K3/r7/8/5r2 w - d6", "e5d6 e4d4 e4d5"},
        {generate_own_evasions, "7k/8/8/3pP3/8/8/6PP/r6K w - d6", ""},
    };
    for (const auto& [generate, fen, moves] : cases) {
        move_list list;
        EXPECT_EQ(list_text(list.data(), generate(from_fen(fen), list.data())), moves) << fen;
    }
}

TEST(Generators, HaveRoomForMoreThan256Moves) {
    EXPECT_GT(legal_moves(from_fen("QQQQQQBk/Q6B/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w - -")).size(), 256U);
}

TEST(FilterLegalMoves, FillsEachGapWithTheLastMove) {
    // The rook on d8 forbids d1 and d2. The gap left by e1d1 gets the last move, e1d2, which is
    // illegal too and gives way to e1f2. So a move put into a gap must itself be tested before
    // going on.
    std::array list = {coordinates("e1d1"), coordinates("e1f1"), coordinates("e1f2"), coordinates("e1d2")};
    const move* end =
        filter_legal_moves(from_fen("3r3k/8/8/8/8/8/8/4K3 w - -"), list.data(), list.data() + 4);
    EXPECT_EQ(list_text(list.data(), end), "e1f2 e1f1");
}

TEST(MoveIsPseudoLegal, AcceptsExactlyTheGeneratedMoves) {
    for_random_positions({START_FEN, CROWDED, ROOK_ENDING, PROMOTIONS}, 2, [](const position& pos) {
        move_list list;
        const std::set<move> generated(list.data(), generate_moves(pos, list.data()));
        std::set<move> accepted;
        // Tries all values up to the mask, most of which are no sensible move. The score added to
        // each must not affect the answer.
        for (move m = 0; m <= MOVE_MASK; ++m)
            if (move_is_pseudo_legal(pos, with_score(m, 6001))) accepted.insert(m);
        EXPECT_EQ(accepted, generated);
    });
}

}  // namespace
}  // namespace vantor
