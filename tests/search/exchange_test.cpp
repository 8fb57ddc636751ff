#include "search/exchange.h"

#include "support/chess.h"

namespace vantor {
namespace {

TEST(StaticExchange, PlaysOutTheCapturesOnOneSquare) {
    const struct {
        std::string_view fen, played;
        int value;
    } cases[] = {
        {"8/8/2p5/3n4/4P3/8/8/8 w", "e4d5", 325 - 100},
        {"8/P7/8/8/8/8/8/8 w", "a7a8N", 800},
        {"8/8/2p5/8/8/8/8/3Q4 w", "d1d5", -900},
        {"3r4/8/8/3p4/8/8/3R4/3R4 w", "d2d5", 100},
        {"3q4/3r4/8/3p4/8/8/3R4/3R4 w", "d2d5", 100 - 500},
        // The rook that moves had been hiding an enemy from the square.
        {"8/8/8/3p4/8/8/3R4/3r4 w", "d2d5", 100 - 500},
        {"8/8/4k3/3p4/8/1B6/8/3R4 w", "d1d5", 100},
        // Two dozen queens take turns, and black has the last word.
        {"q2q2q1/1q1q1q2/2qqq3/qqqqQQQQ/2qQQ3/1q1Q1Q2/q2Q2Q1/3Q3Q w", "e4d5", 0},
    };
    for (const auto& [fen, played, value] : cases) {
        const move m = coordinates(played);
        EXPECT_EQ(static_exchange_eval(from_fen(fen), to_square(m), from_square(m)), value) << fen;
    }
}

}  // namespace
}  // namespace vantor
