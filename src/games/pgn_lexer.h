// Reads a PGN file as tags, words and results. Comments, variations and marks never leave this file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "io/file.h"

namespace vantor {

constexpr std::size_t MAX_TAG_LENGTH = 127;

struct pgn_token {
    enum kind { TAG, WORD, RESULT, END };

    kind type = END;
    std::int64_t offset = 0;
    bool starts_line = false;
    bool after_gap = false;  // a comment in braces, or a line without tokens, came before it
    std::string text{};      // a tag's name; otherwise the token, which may be a move, a move number or junk
    std::string value{};     // of a tag, with its escapes resolved
};

class pgn_lexer {
public:
    explicit pgn_lexer(file_handle source) : file(std::move(source)) {}

    pgn_token next();

    // Goes back to a word that next() has returned.
    void seek(std::int64_t target);

    bool failed() const { return std::ferror(file.get()) != 0; }

private:
    // What tells where a comment ends: a brace, or a place where its game seems to be over.
    struct landmark {
        enum kind { OPEN_BRACE, CLOSE_BRACE, MAYBE_GAME_END, GAME_END, FILE_END };

        kind type;
        std::int64_t offset;
    };

    std::int64_t offset() const { return buffer_offset + static_cast<std::int64_t>(cursor); }
    int peek();
    int take();
    void go_to(std::int64_t target);
    void skip_through(char last);
    void skip_blanks();
    bool take_tag_opening();
    landmark take_brace();
    landmark next_landmark();
    void skip_outer_comment(std::vector<std::int64_t> open_braces);
    void skip_doubtful_comment();
    void skip_comment();
    void skip_filler();
    std::string take_word();
    bool read_word(pgn_token& word);
    bool read_tag(pgn_token& tag);
    bool read_tag_value(std::string& value);

    file_handle file;
    std::array<char, 4096> buffer{};
    std::size_t cursor = 0;
    std::size_t filled = 0;
    std::int64_t buffer_offset = 0;
    bool at_line_start = true;
    std::int64_t variation_depth = 0;
    std::int64_t plus_end = -1;                   // the offset after the last plus sign
    std::vector<std::int64_t> unbalanced_braces;  // ascending offsets; saves searching a game once for each
};

}  // namespace vantor
