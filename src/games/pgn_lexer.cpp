#include "games/pgn_lexer.h"

#include <string_view>

#include "platform/platform.h"

namespace vantor {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

// Longer than any move, so that a word cut to this length is still no move.
constexpr std::size_t MAX_WORD_LENGTH = 16;

bool ends_word(int c) {
    constexpr std::string_view DELIMITERS = ".+#!?$*{}()[];";
    return c <= ' ' || DELIMITERS.find(static_cast<char>(c)) != std::string_view::npos;
}

bool ends_line(int c) { return c == '\n' || c == EOF; }

bool is_result(std::string_view word) {
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

}  // namespace

int pgn_lexer::peek() {
    if (cursor == filled) {
        buffer_offset += static_cast<std::int64_t>(filled);
        filled = std::fread(buffer.data(), 1, buffer.size(), file.get());
        cursor = 0;
    }
    return cursor < filled ? static_cast<unsigned char>(buffer[cursor]) : EOF;
}

int pgn_lexer::take() {
    const int c = peek();
    if (c != EOF) ++cursor;
    at_line_start = c == '\n' || (at_line_start && c <= ' ');
    return c;
}

void pgn_lexer::skip_through(char last) {
    for (int c = take(); c != last && c != EOF;) c = take();
}

std::string pgn_lexer::take_word() {
    std::string word;
    while (!ends_word(peek())) {
        const auto c = static_cast<char>(take());
        if (word.size() < MAX_WORD_LENGTH) word += c;
        if (word == BYTE_ORDER_MARK) {
            at_line_start = true;
            return "";
        }
    }
    return word;
}

// From the opening quote. False when the line ends before the closing one.
bool pgn_lexer::read_tag_value(std::string& value) {
    take();
    while (!ends_line(peek())) {
        int c = take();
        if (c == '"') return true;
        if (c == '\\' && (peek() == '"' || peek() == '\\')) c = take();
        if (value.size() < MAX_TAG_LENGTH) value += static_cast<char>(c);
    }
    return false;
}

// From the opening bracket to the closing one or the end of the line. False when it holds no quoted value.
bool pgn_lexer::read_tag(pgn_token& tag) {
    const auto inside = [this] { return !ends_line(peek()) && peek() != ']'; };
    take();
    while (peek() == ' ' || peek() == '\t') take();
    while (inside() && peek() > ' ' && peek() != '=' && peek() != '"') tag.text += static_cast<char>(take());
    while (inside() && peek() != '"') take();
    const bool complete = inside() && read_tag_value(tag.value);
    while (inside()) take();
    // A variation that was never closed must not swallow the games after it.
    if (complete && tag.starts_line) variation_depth = 0;
    tag.type = pgn_token::TAG;
    return complete;
}

// Passes over one comment, mark or blank, and keeps count of the open variations.
void pgn_lexer::skip_filler() {
    const int c = take();
    if (c == '{') skip_through('}');
    if (c == ';' || c == '%') skip_through('\n');
    if (c == '(') ++variation_depth;
    if (c == ')' && variation_depth > 0) --variation_depth;
}

// False for a word inside a variation.
bool pgn_lexer::read_word(pgn_token& word) {
    word.text = peek() == '*' ? std::string(1, static_cast<char>(take())) : take_word();
    word.type = is_result(word.text) ? pgn_token::RESULT : pgn_token::WORD;
    return !word.text.empty() && variation_depth == 0;
}

pgn_token pgn_lexer::next() {
    for (int c = peek(); c != EOF; c = peek()) {
        pgn_token token{.offset = buffer_offset + static_cast<std::int64_t>(cursor),
                        .starts_line = at_line_start};
        const bool escapes_line = c == '%' && at_line_start;
        if (c == '[') {
            if (read_tag(token)) return token;
        } else if (c == '*' || !(ends_word(c) || escapes_line)) {
            if (read_word(token)) return token;
        } else {
            skip_filler();
        }
    }
    return {};
}

void pgn_lexer::seek(std::int64_t offset) {
    seek_file(file.get(), offset);
    buffer_offset = offset;
    cursor = filled = 0;
    at_line_start = false;
    variation_depth = 0;
}

}  // namespace vantor
