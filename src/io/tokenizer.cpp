/*
 * Cuts words off the front of a shrinking view until the text is used up; the number readers then
 * work on single words.
 */
#include "io/tokenizer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vantor {
namespace {

// Takes the text up to a delimiter, and the delimiter, off the front.
std::string_view take_until(std::string_view& text, std::string_view delimiters) {
    const std::string_view word = text.substr(0, text.find_first_of(delimiters));
    // Without a delimiter the word is all of the text, and size + 1 would step past its end, hence
    // the minimum.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

}  // namespace

word_list tokenize(std::string_view text) {
    word_list words;
    while (!text.empty()) {
        const std::string_view word = take_until(text, " \t\n");
        // Runs of blanks, or the blank after a closing quote, give empty words. A quoted empty
        // word is kept.
        if (word.empty()) continue;
        words.emplace_back(word);
        if (text.starts_with('"')) {
            text.remove_prefix(1);
            words.emplace_back(take_until(text, "\""));
        }
    }
    return words;
}

std::string join_words(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += word + ' ';
    return text;
}

std::int64_t read_long_number(const std::string& word) { return std::strtoll(word.c_str(), nullptr, 10); }

int read_number(const std::string& word) {
    using limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(read_long_number(word), limits::min(), limits::max()));
}

}  // namespace vantor
