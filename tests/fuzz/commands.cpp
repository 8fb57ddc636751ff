// Command lines. The console's own commands lead to every other language.
#include <cassert>

#include "frontend/verify.h"
#include "io/tokenizer.h"
#include "sandbox.h"
#include "search/game.h"

namespace {

// These count for as long as they are told to, without a look at the clock.
bool counts_too_long(std::string text) {
    for (char& c : text)
        if (c == '\0' || c == '"' || c == '\r' || c == '\v' || c == '\f') c = ' ';
    const vantor::word_list words = vantor::tokenize(text);
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if ((words[i].starts_with("perf") || words[i] == "divide") && vantor::read_number(words[i + 1]) > 2)
            return true;
    return false;
}

}  // namespace

void vantor::fuzz(std::string_view input) {
    if (counts_too_long(std::string(input))) return;
    write_file("g", "[Result \"1-0\"]\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n");
    write_file("e", "7k/8/6K1/8/8/8/8/R7 w - - bm Ra8#; id \"one\";\n");
    run_lines(input);
    assert(verify_board(game.pos));
}
