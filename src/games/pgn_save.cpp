/*
 * Appends the game in play to a file as tags, wrapped moves and a result. A copy of the board is
 * rewound to the start and the moves are played forward again, because the text of each depends on
 * the position before it. The tags come from current_game, whose FEN and result are refreshed
 * first. The old file size is noted before writing, so that a failed write can be cut off.
 */
#include "games/pgn_save.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/fen.h"
#include "games/pgn.h"
#include "io/file.h"
#include "io/print.h"
#include "io/settings.h"
#include "platform/platform.h"
#include "search/game.h"

namespace vantor {
namespace {

// A line breaks after the move that reaches this length, so it may run somewhat longer.
constexpr std::size_t WRAP_COLUMN = 70;

// The lexer's read_tag_value undoes these backslashes.
std::string escaped(const std::string& value) {
    std::string text;
    for (const char c : value) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text;
}

// An empty FEN gets no tag, while other empty fields are still written. The blank line at the end
// separates the tags from the moves.
std::string tag_section(const game_record& record) {
    std::string text;
    for (const auto& [name, field] : PGN_TAGS)
        if (field != &game_record::fen || !record.fen.empty())
            text += line_text("[%s \"%s\"]\n", name, escaped(record.*field));
    return text + '\n';
}

// Other programs do not read castling written as Ke1-g1.
std::string recorded_text(position& pos, move m) {
    const bool castles =
        pos.square_piece[from_square(m)] == KING && is_castling(from_square(m), to_square(m));
    const notation style = settings.move_notation;
    return move_to_text(pos, m, castles && style == notation::LSAN ? notation::SAN : style);
}

// pos is a copy, so playing the moves leaves the caller's board alone.
std::string move_section(position pos, const std::vector<move>& moves) {
    std::string text;
    std::size_t line_start = 0;
    for (const move m : moves) {
        // Black's move is numbered only when it opens the text, as in "12...Nf6".
        if (pos.side_to_move == WHITE || pos.history_top() == 0)
            text += line_text("%i.%s", pos.move_number, pos.side_to_move == WHITE ? "" : "..");
        text += recorded_text(pos, m) + ' ';
        apply_move(pos, m);
        if (text.size() - line_start < WRAP_COLUMN) continue;
        text += '\n';
        line_start = text.size();
    }
    return text;
}

std::string game_text() {
    position start = game.pos;
    const std::vector<move> moves = rewind_game(start);
    const std::string fen = fen_text(start);
    const std::string result(result_texts[game.result_index]);
    current_game.fen = fen == START_FEN ? "" : fen;
    // The tag takes the result up to its first space; the full text closes the move section.
    current_game.result = result.substr(0, result.find(' '));
    return tag_section(current_game) + move_section(start, moves) + result + "\n\n";
}

// What must come first, so that a game is not read as more of the file's last line or of its last tags.
std::string separator_after(const std::string& file_name, std::int64_t size) {
    if (size == 0) return "";
    std::string end(static_cast<std::size_t>(std::min<std::int64_t>(size, 80)), '\0');
    const file_handle file = open_file(file_name, "rb");
    const bool was_read = file && seek_file(file.get(), size - std::ssize(end)) &&
                          std::fread(end.data(), end.size(), 1, file.get()) == 1;
    if (!was_read || !end.ends_with('\n')) return "\n\n";
    // The search starts before the final newline: a last line of "]" with trailing blanks shrinks
    // to the bracket and gets an empty line after it, while a last line that is already empty
    // needs none.
    end.erase(end.find_last_not_of(" \t\r", end.size() - 2) + 1);
    return end.ends_with(']') ? "\n" : "";
}

}  // namespace

void pgn_save_game(const std::string& file_name) {
    file_handle file = open_file(file_name, "a");
    if (!file) return print("%s: file not found.\n", excerpt(file_name));
    const std::optional<std::int64_t> old_size = regular_file_size(file_name);
    std::fputs((separator_after(file_name, old_size.value_or(0)) + game_text()).c_str(), file.get());
    // Buffered text may fail to reach the disk until the file is closed, so success is judged
    // here.
    if (close_written_file(std::move(file))) return;

    std::error_code ignored;
    // Without a known old size nothing is cut. An error in cutting is ignored, and the message
    // appears either way.
    if (old_size) std::filesystem::resize_file(file_name, static_cast<std::uintmax_t>(*old_size), ignored);
    print("%s: could not write.\n", excerpt(file_name));
}

}  // namespace vantor
