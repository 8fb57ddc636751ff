// Short ways of writing positions and moves in tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "board/fen.h"
#include "board/legality.h"
#include "board/move_text.h"
#include "io/tokenizer.h"

namespace vantor {

// Rich in castling, pins, en passant and promotions.
constexpr std::string_view CROWDED = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
constexpr std::string_view ROOK_ENDING = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
constexpr std::string_view PROMOTIONS = "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -";

// A position, after some moves in SAN.
inline position from_fen(std::string_view fen, std::string_view moves = "") {
    position pos;
    EXPECT_EQ(read_fen(pos, fen), std::nullopt) << fen;
    for (const std::string& text : tokenize(moves)) {
        const move m = parse_move(pos, text, notation::SAN).found;
        EXPECT_NE(m, NO_MOVE) << text << " in " << fen_text(pos);
        apply_move(pos, m);
    }
    return pos;
}

// Any move word, legal or not: "e7e8Q".
inline move coordinates(std::string_view text) {
    return encode_move(
        square_named(text[0], text[1]), square_named(text[2], text[3]),
        text.size() > 4 ? static_cast<piece_type>(PIECE_LETTERS[WHITE].find(text[4])) : NO_PROMOTION);
}

inline std::string list_text(const move* begin, const move* end) {
    position unused;
    std::string text;
    for (const move* m = begin; m != end; ++m)
        text.append(m == begin ? "" : " ").append(move_to_text(unused, *m, notation::COORDINATE));
    return text;
}

// Visits every position of some seeded random games.
template <typename Visitor>
void for_random_positions(std::initializer_list<std::string_view> starts, int games, Visitor visit) {
    std::mt19937 generator(games);
    for (const std::string_view fen : starts) {
        for (int played = 0; played < games; ++played) {
            position pos = from_fen(fen);
            for (int ply = 0; ply < 100 && !testing::Test::HasFailure(); ++ply) {
                SCOPED_TRACE(fen_text(pos));
                visit(pos);
                const std::vector<move> moves = legal_moves(pos);
                if (moves.empty()) break;
                apply_move(pos, moves[generator() % moves.size()]);
            }
        }
    }
}

// What an action writes on standard output.
template <typename Action>
std::string output_of(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

}  // namespace vantor
