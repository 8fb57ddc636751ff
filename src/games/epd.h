// EPD records: a position followed by operations such as `bm e4; id "name";`.
#pragma once

#include <optional>
#include <string>

#include "io/tokenizer.h"

namespace vantor {

struct epd_record {
    word_list words;
    std::string fen;
    std::optional<std::string> id;
};

// The words before the first id, bm or am, at most `max_words` of them, as a FEN text.
std::string leading_fen(const word_list& words, std::size_t max_words);

// Reports a line that is too short to be a record, giving its number.
std::optional<epd_record> read_epd_record(const std::string& line, int number);

void print_suite_score(int successes, int records);

}  // namespace vantor
