#include "games/pgn.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/move_text.h"
#include "games/pgn_lexer.h"
#include "io/print.h"
#include "search/game.h"

namespace vantor {
namespace {

std::optional<pgn_lexer> pgn_file;
std::string pgn_file_name;
std::vector<game_record> game_index;

// The tags of one record, as far as they have been read. Rows are those of PGN_TAGS.
struct tags_read {
    bool has_tags = false;
    std::ptrdiff_t first_row = -1;
    std::ptrdiff_t highest_row = -1;
    bool after_gap = false;  // since the last tag that was stored
};

// A record without moves ends where the tags start over: its first tag comes again, or they go back in their
// usual order after a gap. A gap alone ends nothing, since some files have them between the tags of one game.
void store_tag(game_record& record, tags_read& section, const pgn_token& tag) {
    section.has_tags = true;
    section.after_gap |= tag.after_gap;
    const auto row = std::ranges::find(PGN_TAGS, tag.text, &pgn_tag::name) - PGN_TAGS.begin();
    if (row == std::ssize(PGN_TAGS)) return;
    if (section.first_row < 0 || row == section.first_row ||
        (section.after_gap && row <= section.highest_row)) {
        record = {};
        section.first_row = section.highest_row = row;
    }
    record.*PGN_TAGS[row].field = tag.value;
    section.highest_row = std::max(section.highest_row, row);
    section.after_gap = false;
}

// A game ends with its result, or at the tags of the next. A last game without a result may be cut off, and
// is left out. So is a record of tags alone.
std::vector<game_record> index_games(pgn_lexer& lexer) {
    std::vector<game_record> games;
    game_record record;
    tags_read section;
    const auto close_game = [&](bool keep) {
        if (keep) games.push_back(std::move(record));
        record = {};
        section = {};
    };
    for (pgn_token token = lexer.next(); token.type != pgn_token::END; token = lexer.next()) {
        if (token.type == pgn_token::RESULT) {
            close_game(true);
        } else if (token.type == pgn_token::WORD) {
            if (record.word_count++ == 0) record.offset = token.offset;
        } else if (record.word_count == 0 || token.starts_line || !section.has_tags) {
            // Words without tags or a result were only text between two games.
            if (record.word_count > 0) close_game(section.has_tags);
            store_tag(record, section, token);
        }
    }
    return games;
}

// Games are found again by their offsets, so a pipe will not do.
bool replace_database(const std::string& file_name) {
    file_handle file = open_regular_file(file_name);
    if (!file) return false;
    pgn_lexer lexer(std::move(file));
    std::vector<game_record> games = index_games(lexer);
    if (lexer.failed()) return false;
    pgn_file = std::move(lexer);
    pgn_file_name = file_name;
    game_index = std::move(games);
    return true;
}

void report_unreadable(const std::string& file_name) { print("%s: could not read.\n", excerpt(file_name)); }

// "exd6ep", or "exd6e.p.", which the lexer splits at its dots.
move marked_en_passant(const position& pos, std::string_view word) {
    if (!word.ends_with('e') && !word.ends_with("ep")) return NO_MOVE;
    const move m = parse_move(pos, word.substr(0, word.rfind('e')), notation::SAN).found;
    return to_square(m) == pos.ep_square && pos.square_piece[from_square(m)] == PAWN ? m : NO_MOVE;
}

// `save` writes in the notation in force, and SAN reads coordinates only for pawns.
move recorded_move(const position& pos, const std::string& word) {
    for (const notation style : {notation::SAN, notation::COORDINATE})
        if (const move m = parse_move(pos, word, style).found) return m;
    return marked_en_passant(pos, word);
}

// False when the file no longer yields the words that were counted in it.
bool replay(const game_record& record, const replay_callback& after_move) {
    pgn_file->seek(record.offset);
    for (std::int64_t words = 0; words < record.word_count;) {
        const pgn_token token = pgn_file->next();
        if (token.type == pgn_token::TAG) continue;
        if (token.type != pgn_token::WORD) return false;
        ++words;
        if (token.text == "--" || token.text == "Z0") {
            if (!after_move) print("The game is loaded only up to its null move.\n");
            break;
        }
        const move m = recorded_move(game.pos, token.text);
        if (m == NO_MOVE) continue;
        apply_move(game.pos, m);
        if (after_move && after_move(record)) break;
    }
    return true;
}

}  // namespace

std::optional<color> winner_of(const game_record& record) {
    if (record.result.starts_with("1-0")) return WHITE;
    if (record.result.starts_with("0-1")) return BLACK;
    if (record.result.starts_with("1/2-1/2")) return NO_COLOR;
    return std::nullopt;
}

int pgn_open(const std::string& file_name) {
    if (!file_exists(file_name)) {
        pgn_file.reset();
        game_index.clear();
        print("%s: file not found.\n", excerpt(file_name));
        return -1;
    }
    if (!replace_database(file_name)) {
        report_unreadable(file_name);
        return -1;
    }
    print("%i games loaded.\n", game_index.size());
    // Setting each position up reports the bad ones now.
    for (const game_record& record : game_index)
        if (!record.fen.empty()) set_board(record.fen);
    return static_cast<int>(game_index.size());
}

bool pgn_open_games(const std::string& file_name) {
    const int games = pgn_open(file_name);
    if (games == 0) print("%s: no games found.\n", excerpt(file_name));
    return games > 0;
}

std::span<const game_record> pgn_games() { return game_index; }

bool pgn_load_game(int number, const replay_callback& after_move) {
    if (number < 1 || number > std::ssize(game_index)) {
        if (game_index.empty())
            print("No database loaded.\n");
        else
            print("Invalid game number: %i. Valid numbers are 1-%i\n", number, game_index.size());
        return false;
    }

    current_game = game_index[number - 1];
    if (current_game.fen.empty())
        set_board();
    else
        set_board(current_game.fen);
    game.engine_side = NO_COLOR;
    const bool was_read = replay(current_game, after_move);
    if (!was_read) report_unreadable(pgn_file_name);
    return was_read;
}

}  // namespace vantor
