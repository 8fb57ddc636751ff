/*
 * Compares formatted text with exact strings: first letter by letter, then under UCI settings,
 * then for a whole board, and last for the errors that print reports. The settings are global, so
 * the test that changes them resets them before it ends.
 */
#include "io/format.h"

#include "io/print.h"
#include "io/settings.h"
#include "search/search_block.h"
#include "support/chess.h"

namespace vantor {
namespace {

TEST(Format, ConvertsEachLetter) {
    position pos = from_fen(START_FEN);
    search_block node{};
    // The depth is shown in quarters, so 10 comes out as 2.50, while the window is shown in
    // hundredths, so a beta of 150 comes out as +1.50.
    node.depth = 10;
    node.beta = 150;
    node.rp = QSEARCH_1;
    const std::pair<std::string, std::string_view> cases[] = {
        {line_text("%+i %3u %x %c %5% %.2f", 7, -1, 255, 'k', 0.125F), "+7 4294967295 ff k % 0.12"},
        {line_text("%-4s|%*s|%-12L|", "ab", 3, std::string("c"), 10'000'000'000U), "ab  |  c|10000000000 |"},
        {line_text("%C %P %S%S", BLACK, KNIGHT, A1, H8), "black knight A1H8"},
        {line_text("%5M %M", move_on{pos, coordinates("g1f3")}, move_on{pos, NO_MOVE}), "  Nf3 NULL"},
        {line_text("%X %X", 0xabc00000001U, 0), "0x00000abc00000001 000000000000000000"},
        {line_text("%T %T %T %T %T", -5, 59999, 60000, 3599999, 3600000), "-0.005 59.999 1:00 59:59 1:00:00"},
        {line_text("%V %V %V %V %V", 150, -5, 0, 32766, -32765), "+1.50 -0.05 +0.00 +#1 -#1"},
        {line_text("%E", node), "sb(id=0 ply=0 depth=2.50 moves=0/0 alpha=+0.00 beta=+1.50 rp=QSEARCH_1)"},
        {line_text("%I", set_of(A8, H8)).substr(0, 21), " 8  1 0 0 0 0 0 0 1 \n"},
        {line_text("%lI", set_of(A8), set_of(H8)).substr(0, 38), " 8  1 0 0 0 0 0 0 0 \t0 0 0 0 0 0 0 1 \n"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, SpeaksUciUnderUci) {
    position pos = from_fen("k7/4P3/8/8/8/8/8/K7 w - -");
    settings = {.interface_mode = interface_kind::UCI, .move_notation = notation::COORDINATE};
    // Mates are given in moves. The boundary lies between 32639, which is still mate in 64, and
    // 32638, which is printed as plain centipawns.
    EXPECT_EQ(line_text("%V, %V, %V, %V", 32766, 32639, 32638, -32639),
              "mate 1, mate 64, cp 32638, mate -64");
    EXPECT_EQ(line_text("%M", move_on{pos, coordinates("e7e8Q")}), "e7e8q");
    settings = {};
}

TEST(Format, DrawsTheBoard) {
    EXPECT_EQ(line_text("%B", from_fen("r3k3/8/8/8/8/8/1P6/4K3 b - -")),
              "  +-----------------+ <-\n"
              "8 | r .   . k .   . |\n"
              "7 | .   .   .   .   |\n"
              "6 |   .   .   .   . |\n"
              "5 | .   .   .   .   |\n"
              "4 |   .   .   .   . |\n"
              "3 | .   .   .   .   |\n"
              "2 |   P   .   .   . |\n"
              "1 | .   .   K   .   |\n"
              "  +-----------------+\n"
              "    a b c d e f g h\n");
}

TEST(Print, ComplainsAndThenWritesWhatItHas) {
    // With the full stop this makes MAX_LINE characters, which still fit. With "<>" in front it
    // makes one more, and the whole argument is dropped instead of being cut.
    const std::string longest(MAX_LINE - 1, 'a');
    EXPECT_EQ(output_of([&] { print("%s.", longest); }), longest + ".");
    EXPECT_EQ(output_of([&] { print("<>%s", longest); }),
              "ERROR: print consumes too many characters, fmt=<>%s\n<>");
    // The error line comes out first, followed by the text that was formatted before the bad
    // specifier. An argument of the wrong type, as in the next check, is reported in the same way.
    EXPECT_EQ(output_of([] { print("half%5"); }), "ERROR: invalid format specifier, fmt=%5\nhalf");
    EXPECT_EQ(output_of([] { print("a%i", "text"); }), "ERROR: invalid format specifier, fmt=%i\na");
}

}  // namespace
}  // namespace vantor
