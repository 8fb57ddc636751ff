/*
 * Writes short PGN texts to a temporary file, reads them back through pgn_lexer, and compares its
 * tokens, joined into one string, with the expected ones.
 */
#include "games/pgn_lexer.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Tags as name=value, results in angle brackets.
std::string tokens_of(const std::string& text) {
    file_handle file(std::tmpfile());
    std::fputs(text.c_str(), file.get());
    std::rewind(file.get());
    pgn_lexer lexer(std::move(file));
    std::string tokens;
    for (pgn_token token = lexer.next(); token.type != pgn_token::END; token = lexer.next()) {
        if (token.type == pgn_token::TAG) token.text += '=' + token.value;
        tokens += token.type == pgn_token::RESULT ? '<' + token.text + "> " : token.text + ' ';
    }
    return tokens;
}

TEST(PgnLexer, KeepsOnlyTheGameItself) {
    // Some cases probe limits: a tag value of 200 characters keeps 127, a tag at the start of a
    // line ends a variation that was never closed, and 4094 spaces make a move run across offset
    // 4096.
    const std::pair<std::string, std::string> cases[] = {
        {"1.e4!? e5$2 2...Nf3+ 1/2-1/2", "1 e4 e5 2 2 Nf3 <1/2-1/2> "},
        {"e4{1-0 \" [x \"y\"] { ( ;}e5*", "e4 e5 <*> "},
        {"e4 (d4 (c4 {)} 1-0) d5)e5 ; Nf3 {\nNc3", "e4 e5 Nc3 "},
        {"\xef\xbb\xbf[A \"b\"]\r\n%escaped e4\r\nd4\r\n", "A=b d4 "},
        {R"([A "say \"hi\" ] \\"][B=""] [C] [D "open)"
         "\ne4",
         R"(A=say "hi" ] \ B= e4 )"},
        {"[A \"" + std::string(200, 'x') + "\"]", "A=" + std::string(127, 'x') + ' '},
        {"e4 (d4\n[A \"b\"] c4", "e4 A=b c4 "},
        {std::string(4094, ' ') + "Nbxd2", "Nbxd2 "},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(tokens_of(text), tokens) << text;
}

}  // namespace
}  // namespace vantor
