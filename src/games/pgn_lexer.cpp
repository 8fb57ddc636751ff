#include "games/pgn_lexer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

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

// To a place that has been read. Most lie in the buffer still.
void pgn_lexer::go_to(std::int64_t target) {
    if (target < buffer_offset) {
        seek_file(file.get(), target);
        buffer_offset = target;
        filled = 0;
    }
    cursor = static_cast<std::size_t>(target - buffer_offset);
    at_line_start = false;
}

void pgn_lexer::skip_through(char last) {
    for (int c = take(); c != last && c != EOF;) c = take();
}

void pgn_lexer::skip_blanks() {
    while (peek() == ' ' || peek() == '\t') take();
}

std::string pgn_lexer::take_word() {
    if (peek() == '*') return {static_cast<char>(take())};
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
    skip_blanks();
    while (inside() && peek() > ' ' && peek() != '=' && peek() != '"') tag.text += static_cast<char>(take());
    while (inside() && peek() != '"') take();
    const bool complete = inside() && read_tag_value(tag.value);
    while (inside()) take();
    // A variation that was never closed must not swallow the games after it.
    if (complete && tag.starts_line) variation_depth = 0;
    tag.type = pgn_token::TAG;
    return complete;
}

// From an opening bracket. True when a tag's name and the quote of its value follow.
bool pgn_lexer::take_tag_opening() {
    take();
    skip_blanks();
    if (!std::isupper(peek())) return false;
    while (std::isalnum(peek()) || peek() == '_') take();
    skip_blanks();
    return peek() == '"';
}

pgn_lexer::landmark pgn_lexer::take_brace() {
    const std::int64_t here = offset();
    return {take() == '{' ? landmark::OPEN_BRACE : landmark::CLOSE_BRACE, here};
}

// A result followed by tags is the end of a game. Tags alone, or a result followed by a first move, could
// also be a quotation. The offset is where reading would go on: at the result, if there is one.
pgn_lexer::landmark pgn_lexer::next_landmark() {
    bool after_result = false;
    std::int64_t last_word = 0;
    for (int c = peek(); c != EOF; c = peek()) {
        const std::int64_t here = offset();
        if (c == '{' || c == '}') return take_brace();
        if (c == '[' && (after_result || at_line_start)) {
            const bool is_tag = take_tag_opening();
            if (is_tag && after_result) break;
            if (is_tag) return {landmark::MAYBE_GAME_END, here};
            after_result = false;
            continue;
        }
        if (c != '*' && ends_word(c)) {
            after_result &= take() <= ' ';
            continue;
        }
        const std::string word = take_word();
        if (word.empty()) continue;
        if (after_result && word == "1" && peek() == '.') return {landmark::MAYBE_GAME_END, last_word};
        after_result = is_result(word);
        last_word = here;
    }
    return after_result ? landmark{landmark::GAME_END, last_word} : landmark{landmark::FILE_END, offset()};
}

// From the first closing brace of a comment that holds opening ones. The comment goes on to the brace that
// balances its own, if the game has one. Otherwise it has ended, as standard PGN says.
void pgn_lexer::skip_outer_comment(std::vector<std::int64_t> open_braces) {
    if (std::ranges::binary_search(unbalanced_braces, open_braces.front())) return;
    const std::int64_t standard_end = offset();
    for (open_braces.pop_back(); !open_braces.empty();) {
        const landmark mark = next_landmark();
        if (mark.type == landmark::OPEN_BRACE) {
            open_braces.push_back(mark.offset);
        } else if (mark.type == landmark::CLOSE_BRACE) {
            open_braces.pop_back();
        } else {
            unbalanced_braces = std::move(open_braces);
            return go_to(standard_end);
        }
    }
}

// From the opening brace of a comment that may be nested, or never closed. Then it ends with its game.
void pgn_lexer::skip_doubtful_comment() {
    std::vector<std::int64_t> open_braces;
    std::optional<std::int64_t> game_end;
    for (;;) {
        const landmark mark = next_landmark();
        if (mark.type == landmark::CLOSE_BRACE) return skip_outer_comment(std::move(open_braces));
        if (mark.type == landmark::OPEN_BRACE && !game_end) {
            open_braces.push_back(mark.offset);
            continue;
        }
        // Once the comment may be quoting games, their ends prove nothing.
        const bool may_go_on =
            mark.type == landmark::MAYBE_GAME_END || (mark.type == landmark::GAME_END && game_end);
        game_end = game_end.value_or(mark.offset);
        if (!may_go_on) break;
    }
    go_to(*game_end);
    at_line_start = true;
}

// From just after the opening brace. Nearly every comment is plain, and is read only once.
void pgn_lexer::skip_comment() {
    const std::int64_t start = offset() - 1;
    for (int c = peek(); c != EOF && c != '{'; c = peek()) {
        if (c == '[' && at_line_start) {
            if (take_tag_opening()) break;
        } else if (take() == '}') {
            return;
        }
    }
    go_to(start);
    skip_doubtful_comment();
}

// Passes over one comment, mark or blank, and keeps count of the open variations.
void pgn_lexer::skip_filler() {
    const int c = take();
    if (c == '{') skip_comment();
    if (c == ';' || c == '%') skip_through('\n');
    if (c == '+') plus_end = offset();
    if (c == '(') ++variation_depth;
    if (c == ')' && variation_depth > 0) --variation_depth;
}

// False for a word inside a variation.
bool pgn_lexer::read_word(pgn_token& word) {
    const bool after_plus = offset() == plus_end;
    word.text = take_word();
    // The verdicts +-- and --+ must not look like a null move.
    if (word.text == "--" && (after_plus || peek() == '+')) word.text += '+';
    word.type = is_result(word.text) ? pgn_token::RESULT : pgn_token::WORD;
    return !word.text.empty() && variation_depth == 0;
}

pgn_token pgn_lexer::next() {
    bool after_gap = false;
    for (int c = peek(); c != EOF; c = peek()) {
        pgn_token token{.offset = offset(), .starts_line = at_line_start, .after_gap = after_gap};
        const bool escapes_line = c == '%' && at_line_start;
        if (c == '[') {
            if (read_tag(token)) return token;
        } else if (c == '*' || !(ends_word(c) || escapes_line)) {
            if (read_word(token)) return token;
        } else {
            after_gap |= c == '{' || (at_line_start && (c == '\n' || c == ';'));
            skip_filler();
        }
    }
    return {};
}

void pgn_lexer::seek(std::int64_t target) {
    seek_file(file.get(), target);
    buffer_offset = target;
    cursor = filled = 0;
    at_line_start = false;
    variation_depth = 0;
}

}  // namespace vantor
