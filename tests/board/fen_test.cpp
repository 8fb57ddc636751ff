/*
 * Checks the FEN reader by its answers: accepted text must come back from the writer in full,
 * normal form, and refused text must give the exact message and leave the old position alone.
 */
#include "board/fen.h"

#include "support/chess.h"

namespace vantor {
namespace {

TEST(ReadFen, FillsInDefaultsAndDropsWhatThePiecesDoNotBearOut) {
    // The square e3 is kept when Black is to move, a white pawn stands on e4 and e2 is empty, even
    // if no black pawn can take there.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"8/8/8/8/8/8/8/8 w - -", "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"k/9x/K WB", "k7/8/K7/8/8/8/8/8 b - - 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b qkQK - 12 34 extra", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 12 34"},
        {"r3k3/8/8/8/8/8/8/R2K3R w KQkq -", "r3k3/8/8/8/8/8/8/R2K3R w q - 0 1"},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1"},
        {"4k3/8/8/8/4P3/8/8/4K3 w - e3", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/3p4/8/8/4K3 b - e3", "4k3/8/8/8/3p4/8/8/4K3 b - - 0 1"},
        {"4k3/8/8/8/3pP3/8/4K3/8 b - e3", "4k3/8/8/8/3pP3/8/4K3/8 b - - 0 1"},
        {"k/K w - a1 -5 99999999999999999999", "k7/K7/8/8/8/8/8/8 w - - 0 1000000000"},
    };
    for (const auto& [text, meaning] : cases) EXPECT_EQ(fen_text(from_fen(text)), meaning) << text;
}

TEST(ReadFen, SaysWhatIsWrongAndLeavesThePosition) {
    // Two spaces in a row enclose an empty castling field, so the KQkq after them is read as the
    // en passant square.
    const std::pair<std::string_view, std::string> cases[] = {
        {"", "not enough information"},
        {"8/8/8/8/8/8/8/8", "not enough information"},
        {"ppppppppp w", "square off board"},
        {"pppp5 w", "square off board"},
        {"8/8/8/8/8/8/8/8/ w", "square off board"},
        {"8 x", "bad side to move char 'x'"},
        {"8 w KH", "bad castle status char 'H'"},
        {"8 w  KQkq", "bad ep square 'KQ'"},
        {"8 w - e ", "bad ep square 'e '"},
    };
    for (const auto& [text, error] : cases) {
        // Each text meets the start position afresh, so a board that was half overwritten would
        // show below.
        position pos = from_fen(START_FEN);
        EXPECT_EQ(read_fen(pos, text), "FEN parse error: " + error) << text;
        EXPECT_EQ(fen_text(pos), START_FEN);
    }
}

}  // namespace
}  // namespace vantor
