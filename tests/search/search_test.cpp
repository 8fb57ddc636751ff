/*
 * Runs the search on small positions with known results, and checks how it stops and how its lines
 * are written out. The tests work on the global main_thread, root, settings and pending_line, so
 * what one of them changes must be cleared or set again before it can affect the next.
 */
#include "search/search.h"

#include "io/input.h"
#include "io/settings.h"
#include "search/stop_rules.h"
#include "search/variation_text.h"
#include "support/chess.h"

namespace vantor {
namespace {

int search_at(const position& pos, int depth, int ply) {
    // Without this, hash entries and history from an earlier case could change the result. The
    // window is then as wide as it can be, so the value comes back unclipped.
    clear_hash_and_history(main_thread);
    main_thread.stats = {};
    set_search_position(main_thread, pos);
    return search_position(main_thread, depth, ply, -MATE, MATE);
}

TEST(Search, KnowsTheDrawsAndMates) {
    constexpr std::string_view ROOK_UP = "7k/8/8/8/8/8/8/KR6 b - -";
    const struct {
        std::string_view fen, moves;
        int depth, ply, value;
    } cases[] = {
        {"R6k/8/6K1/8/8/8/8/8 b - - 0 1", "", 4, 3, mated_at(3)},
        {"R6k/8/6K1/8/8/8/8/8 b - - 0 1", "", 0, 3, mated_at(3)},
        {"R6k/8/6K1/8/8/8/8/8 b - - 100 1", "", 4, 3, DRAW},
        {"7k/8/6K1/8/8/8/8/R7 w - -", "", 0, 1, mating_at(2)},
        {"7k/5Q2/6K1/8/8/8/8/8 b - -", "", 4, 1, DRAW},
        {"7k/8/8/8/8/8/8/KB6 w - -", "", 8, 1, DRAW},
        {ROOK_UP, "Kh7 Rb2 Kh8 Rb1", 4, 2, DRAW},
    };
    for (const auto& [fen, moves, depth, ply, value] : cases)
        EXPECT_EQ(search_at(from_fen(fen, moves), depth, ply), value) << fen;
    // Next to the root, a second occurrence is no draw yet.
    EXPECT_LT(search_at(from_fen(ROOK_UP, "Kh7 Rb2 Kh8 Rb1"), 0, 1), -300);
}

TEST(Search, StopsAtTheLastPly) {
    const position pos = from_fen(CROWDED);
    // At the last ply the static evaluation is returned, whatever depth is asked for. Starting two
    // plies earlier, the search must reach that ply and go no further.
    EXPECT_EQ(search_at(pos, 40, MAX_PLY - 1), evaluate(pos, main_thread.caches));
    search_at(pos, 40, MAX_PLY - 3);
    EXPECT_EQ(main_thread.stats.seldepth, MAX_PLY - 1);
}

TEST(Search, AStopOutlastsItsCause) {
    const search_hooks hooks;
    allow_search(hooks);
    // A waiting line stops the search, and taking it away does not start it again; allow_search()
    // clears the stop.
    pending_line = "force";
    EXPECT_TRUE(check_time_and_input(main_thread));
    pending_line.clear();
    EXPECT_TRUE(check_time_and_input(main_thread));
    allow_search(hooks);
    EXPECT_FALSE(root.stopped);
}

TEST(MoveListText, NumbersContinuesAndCutsTheLine) {
    clear_hash_and_history(main_thread);
    const hash_key after_line = from_fen(START_FEN, "e4 e5 Nf3").hashkey;
    // This entry belongs to the position after the line, so the text can go on with a move from
    // the table, marked H.
    store_entry(main_table, after_line, 4, hash_data::pack(4, 0, EXACT, false, 0, coordinates("b8c6")));
    set_search_position(main_thread, from_fen(START_FEN, "e4"));
    const variation line = {coordinates("e7e5"), coordinates("g1f3")};

    EXPECT_EQ(move_list_text(main_thread, line, 100), "1... e5 2. Nf3 Nc6H");
    // "1... e5 2. Nf3" has 14 characters. With room for 13, the move is left out together with its
    // number.
    EXPECT_EQ(move_list_text(main_thread, line, 13), "1... e5");
    // Moves played to write the text are taken back, so only e4 remains in the history.
    EXPECT_EQ(main_thread.pos.history_top(), 1U);
    settings.move_notation = notation::COORDINATE;
    EXPECT_EQ(move_list_text(main_thread, line, 100), "e7e5 g1f3");
    settings = {};
}

}  // namespace
}  // namespace vantor
