// Splitting a line into words, and reading numbers from them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// A command's words, the command itself first. Each reader owns its words, so nothing can replace them.
using word_list = std::vector<std::string>;

// Splits at blanks, tabs and newlines. A double quote right after the delimiter that ends a word opens a word
// that runs to the next double quote; anywhere else it is an ordinary character.
word_list tokenize(std::string_view text);

// The words, each followed by a blank.
std::string join_words(std::span<const std::string> words);

// The leading decimal number of a word, or 0 when it has none. Numbers too large for the type saturate.
std::int64_t read_long_number(const std::string& word);
int read_number(const std::string& word);

}  // namespace vantor
