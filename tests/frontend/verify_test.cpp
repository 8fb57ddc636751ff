/*
 * Damages one count in a sound position and checks that the report shows it and that the command
 * ends the process.
 */
#include "frontend/verify.h"

#include "frontend/board_commands.h"
#include "search/game.h"
#include "support/chess.h"

namespace vantor {
namespace {

TEST(Verify, ShowsWhatDiffersAndFailsTheProcess) {
    game.pos = from_fen(START_FEN, "e4");
    EXPECT_EQ(output_of([] { cmd_verify({}); }), "");

    // Black has eight pieces besides the pawns, so the report shows the stored 7 before the
    // recomputed 8.
    game.pos.piece_count[BLACK] = 7;
    const std::string report = output_of([] { verify_board(game.pos); });
    EXPECT_TRUE(report.starts_with("piece_count[black]: 7 8\n  +---")) << report;
    EXPECT_TRUE(report.ends_with("1 E2E4\n")) << report;
    EXPECT_EXIT(cmd_verify({}), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace vantor
