/*
 * Checks how moves are written and read in three notations. Fixed tables cover the exact text, the
 * refusals and the sloppy input that is let through. The last test then joins the two directions,
 * so that a change to the writer which the reader does not follow shows up there.
 */
#include "board/move_text.h"

#include "support/chess.h"

namespace vantor {
namespace {

using enum notation;

constexpr std::string_view MIXED = "3r2k1/4P3/8/R4pP1/8/1N6/8/RN2KN1R w K f6";

TEST(MoveToText, WritesEachNotation) {
    // Three knights reach d2. The one on b1 shares its file with b3 and its rank with f1, so it
    // needs both letters; for b3 the rank is enough, for f1 the file. An unplayable move becomes
    // ILL in SAN, while LSAN still spells it out.
    const struct {
        std::string_view fen, played, san, lsan;
    } cases[] = {
        {MIXED, "b1d2", "Nb1d2", "Nb1-d2"},
        {MIXED, "b3d2", "N3d2", "Nb3-d2"},
        {MIXED, "f1d2", "Nfd2", "Nf1-d2"},
        {MIXED, "a1a3", "R1a3", "Ra1-a3"},
        {MIXED, "g5f6", "gxf6", "g5xf6"},
        {MIXED, "e7d8Q", "exd8=Q+", "e7xd8Q"},
        {"5k2/8/8/8/8/8/8/4K2R w K -", "e1g1", "O-O", "Ke1-g1"},
        // The twin is pinned, so there is nothing to tell apart.
        {"4r2k/8/8/8/8/8/4N3/1N2K3 w - -", "b1c3", "Nc3", "Nb1-c3"},
        // The only piece that could take the knight is pinned.
        {"6rk/6pp/8/8/7N/8/8/K6R w - -", "h4g6", "Ng6#", "Nh4-g6"},
        {MIXED, "e1d1", "ILL(E1D1,0)", "Ke1-d1"},
        {MIXED, "c4c5", "ILL(C4C5,0)", "c4-c5"},
        {MIXED, "e1c1", "ILL(E1C1,0)", "Ke1-c1"},
    };
    for (const auto& [fen, played, san, lsan] : cases) {
        position pos = from_fen(fen);
        // One position serves all three calls, and none may leave a trace in it, even for an
        // unplayable move.
        const position before = pos;
        EXPECT_EQ(move_to_text(pos, coordinates(played), COORDINATE), played);
        EXPECT_EQ(move_to_text(pos, coordinates(played), SAN), san);
        EXPECT_EQ(move_to_text(pos, coordinates(played), LSAN), lsan);
        EXPECT_TRUE(pos == before) << played;
    }
}

TEST(ParseMove, ReadsWhatPeopleType) {
    const position pos = from_fen("7k/4P3/8/8/2p5/1P6/4P3/R3KBN1 w Q -");
    // One character after a coordinate move is let through, two are not. In SAN a lower-case b is
    // tried as the pawn, so bc4 is b3c4, while Bc4 fails because e2 blocks the bishop. Bare
    // squares do for a pawn, but g1f3 does not name the knight.
    const struct {
        notation style;
        std::string_view text, meaning;
    } cases[] = {
        {COORDINATE, "e7e8q", "e7e8Q"},
        {COORDINATE, "e7e8", "ambiguous"},
        {COORDINATE, "e2e4x", "e2e4"},
        {COORDINATE, "e4", ""},
        {COORDINATE, "e2e4xx", ""},
        {SAN, "e8N", "e7e8N"},
        {SAN, "e8=Q+", "e7e8Q"},
        {SAN, "e8", "ambiguous"},
        {SAN, "bc4", "b3c4"},
        {SAN, "Bc4", ""},
        {SAN, "nf3 best", "g1f3"},
        {SAN, "0-0-0+", "e1c1"},
        {SAN, "O-O", ""},
        {SAN, "e2e4", "e2e4"},
        {SAN, "g1f3", ""},
        {SAN, "Ng1-f3+", "g1f3"},
        {SAN, "Ng1-f3+!", ""},
        {SAN, "=", ""},
    };
    for (const auto& [style, text, meaning] : cases) {
        const auto [m, ambiguous] = parse_move(pos, text, style);
        // Without a move the range is empty and so is its text.
        EXPECT_EQ(ambiguous ? "ambiguous" : list_text(&m, &m + (m != NO_MOVE)), meaning) << text;
    }
}

TEST(ParseMove, ReadsBackEveryLegalMoveInEveryNotation) {
    for_random_positions({START_FEN, CROWDED, PROMOTIONS, MIXED}, 4, [](position& pos) {
        for (const move m : legal_moves(pos)) {
            for (const notation style : {COORDINATE, SAN, LSAN}) {
                const std::string text = move_to_text(pos, m, style);
                EXPECT_EQ(parse_move(pos, text, style).found, m) << text;
            }
        }
    });
}

}  // namespace
}  // namespace vantor
