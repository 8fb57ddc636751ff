/*
 * Checks how command lines are split into words and how numbers are read from the start of a word.
 */
#include "io/tokenizer.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Tokenize, HonoursAQuoteOnlyRightAfterAWord) {
    // A quote that opens the line or follows a quoted word is an ordinary character. A quoted word
    // may be empty, and an unclosed one runs to the end.
    const std::pair<std::string_view, word_list> cases[] = {
        {" \t a  b\n", {"a", "b"}},
        {R"(a "b c" d)", {"a", "b c", "d"}},
        {R"(a "b" "c")", {"a", "b", R"("c")"}},
        {R"(id "x";)", {"id", "x", ";"}},
        {R"("a b" c)", {R"("a)", R"(b")", "c"}},
        {R"(a "" b "c d)", {"a", "", "b", "c d"}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(tokenize(text), words) << text;
}

TEST(ReadNumber, TakesLeadingDigitsAndSaturates) {
    // 4294967297 is 2^32 + 1, which would become 1 if it wrapped around.
    const std::pair<std::string, int> cases[] = {{" -12ab", -12},
                                                 {"+7:30", 7},
                                                 {"x1", 0},
                                                 {"4294967297", 2147483647},
                                                 {"-99999999999999999999", -2147483648}};
    for (const auto& [word, number] : cases) EXPECT_EQ(read_number(word), number) << word;
}

}  // namespace
}  // namespace vantor
