/*
 * Splits one suite line into words, keeps the position text and optional id found among them, and
 * prints the score line of a run.
 */
#include "games/epd.h"

#include <algorithm>

#include "io/print.h"

namespace vantor {
namespace {

// Four position fields, an operation and its operand.
constexpr std::size_t MIN_RECORD_WORDS = 6;
constexpr std::size_t MAX_FEN_WORDS = 5;

}  // namespace

std::string leading_fen(const word_list& words, std::size_t max_words) {
    const auto is_operation = [](const std::string& word) {
        return word == "id" || word == "bm" || word == "am";
    };
    // Without an operation among the words, this is their full number, and only the cap applies.
    const auto count = static_cast<std::size_t>(std::ranges::find_if(words, is_operation) - words.begin());
    return join_words(std::span(words).first(std::min(count, max_words)));
}

std::optional<epd_record> read_epd_record(const std::string& line, int number) {
    epd_record record{tokenize(line), "", std::nullopt};
    if (record.words.size() < MIN_RECORD_WORDS) {
        print("Bad epd record at position %i: %s\n", number, excerpt(line));
        return std::nullopt;
    }
    record.fen = leading_fen(record.words, MAX_FEN_WORDS);
    // Stopping one word early keeps ++i in range. Of several ids the last one stays.
    for (std::size_t i = 0; i + 1 < record.words.size(); ++i)
        if (record.words[i] == "id") record.id = record.words[++i];
    return record;
}

void print_suite_score(int successes, int records) {
    print("score=%i/%i %.1f%%\n", successes, records, percent(successes, records));
}

}  // namespace vantor
