/*
 * Checks that a position stays consistent while moves are made, undone and mirrored. The main
 * method is to compare the state that make_move updates step by step with one computed afresh from
 * the board, and then to compare the position after unmake_move with a copy taken before. Keys are
 * also compared with fixed numbers, since a consistent change to them would pass the other tests.
 */
#include "board/position.h"

#include "board/tables.h"
#include "support/chess.h"

namespace vantor {
namespace {

// Arrangements that no game can reach, but that a FEN may set up.
constexpr std::string_view NO_KINGS = "r6q/1p6/8/8/8/8/1P6/R6Q w - -";
constexpr std::string_view FOUR_KINGS = "k3k2r/8/8/8/8/8/8/K3K2R w Kk -";
constexpr std::string_view PAWNS_ON_BACK_RANKS = "Pp2k1pP/8/8/8/8/8/8/pP2K1Pp w - -";
// White is to move although the queen on e7 already attacks the king on e8.
constexpr std::string_view KING_EN_PRISE = "r3k2r/4Q3/8/8/8/8/8/R3K2R w KQkq -";

TEST(Keys, AreThoseThatBooksDependOn) {
    EXPECT_EQ(zobrist_piece[WHITE][PAWN][A1], 0x5106b7386e5d92f8U);
    EXPECT_EQ(zobrist_ep[A1], 0x229f34761593b34bU);
    EXPECT_EQ(zobrist_castle[0], 0x19366e8a03981cc7U);
    EXPECT_EQ(zobrist_side, 0x211acf107903c3a3U);
    EXPECT_EQ(zobrist_path[0][0], 0xb5a76813c0a49ba3U);
    EXPECT_EQ(from_fen(START_FEN).hashkey, 0xc7b0ff0a99bf4581U);
    EXPECT_EQ(from_fen(START_FEN).pawn_hashkey, 0xffdc7c5133c2d534U);
    EXPECT_EQ(from_fen(START_FEN, "e4").hashkey, 0x1a325ff4753ff846U);
}

// After e4 d5 no white pawn attacks d6, so no square is set; after e5 f5 the pawn on e5 can take
// on f6. The FEN reader is less strict and keeps a square that no pawn can use.
TEST(MakeMove, SetsAnEnPassantSquareOnlyWhereAPawnCanTake) {
    EXPECT_EQ(from_fen(START_FEN, "e4 d5").ep_square, NO_SQUARE);
    EXPECT_EQ(from_fen(START_FEN, "e4 d5 e5 f5").ep_square, F6);
}

TEST(MakeMove, KeepsEverythingUpToDateAndIsUndoneExactly) {
    const auto check = [](position& pos) {
        const position before = pos;
        std::vector<move> moves = legal_moves(pos);
        // The null move must keep the same state up to date and be undone in the same way.
        moves.push_back(NULL_MOVE);
        for (const move m : moves) {
            ASSERT_TRUE(make_move(pos, m));
            position rebuilt = pos;
            rebuild_bitboards(rebuilt);
            rebuild_hashkeys(rebuilt);
            // Which square stands for the king is arbitrary unless there is exactly one.
            for (const color side : COLORS)
                if (pop_count(pos.pieces(side, KING)) != 1) rebuilt.king_square[side] = pos.king_square[side];
            EXPECT_TRUE(rebuilt == pos) << list_text(&m, &m + 1);
            unmake_move(pos);
            // A failure here ends the check of this position, as the next move would start from a
            // wrong board.
            ASSERT_TRUE(pos == before) << list_text(&m, &m + 1);
        }
    };
    for_random_positions({START_FEN, CROWDED, ROOK_ENDING, PROMOTIONS}, 8, check);
    for_random_positions({NO_KINGS, FOUR_KINGS, PAWNS_ON_BACK_RANKS, KING_EN_PRISE}, 8, check);
}

TEST(MakeMove, RefusesToLeaveTheKingInCheck) {
    // Taking en passant removes both pawns from the fifth rank and opens it from the rook on h5 to
    // the king on a5. A refused move is already taken back, so no unmake_move follows.
    position pos = from_fen("8/8/8/K2pP2r/8/8/8/7k w - d6");
    const position before = pos;
    EXPECT_FALSE(make_move(pos, coordinates("e5d6")));
    EXPECT_TRUE(pos == before);
}

TEST(FlipBoard, MirrorsTheWholeGame) {
    const position played = from_fen("r3k2r/3p4/8/4P3/8/8/8/R3K2R w KQk - 0 9", "O-O-O d5 exd6");
    position pos = played;
    flip_board(pos);
    // The mirrored game begins with Black at move 9, so its three moves end with White at move 11,
    // where the original stands at move 10 with Black to move.
    EXPECT_EQ(fen_text(pos), "2kr3r/8/8/8/8/3p4/8/R3K2R w K - 0 11");

    // Going back to the mirrored start works only if the records in the history were flipped along
    // with the board.
    position start = pos;
    rewind_game(start);
    EXPECT_EQ(fen_text(start), "r3k2r/8/8/8/4p3/8/3P4/R3K2R b Kkq - 0 9");

    flip_board(pos);
    EXPECT_TRUE(pos == played);
}

}  // namespace
}  // namespace vantor
