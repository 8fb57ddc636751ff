// The game database: one open PGN file, from which games are replayed on the board.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/types.h"

namespace vantor {

struct game_record {
    std::int64_t offset = 0;  // of the first word of the move text
    std::int64_t word_count = 0;
    std::string event, site, date, round, white, black, result, fen;
};

struct pgn_tag {
    std::string_view name;
    std::string game_record::*field;
};

// The tags that are kept, in the order in which they are saved.
constexpr std::array<pgn_tag, 8> PGN_TAGS = {{{"Event", &game_record::event},
                                              {"Site", &game_record::site},
                                              {"Date", &game_record::date},
                                              {"Round", &game_record::round},
                                              {"White", &game_record::white},
                                              {"Black", &game_record::black},
                                              {"Result", &game_record::result},
                                              {"FEN", &game_record::fen}}};

// The tags of the game loaded last.
inline game_record current_game;

// By the Result tag: NO_COLOR for a draw, nothing for a game without a result.
std::optional<color> winner_of(const game_record& record);

// Replaces the database and returns the number of its games, or -1 after a message. A missing file
// leaves no database; one that is there but cannot be read leaves the old one.
int pgn_open(const std::string& file_name);

// The same for a job that needs games: false, with a message, when there are none.
bool pgn_open_games(const std::string& file_name);

std::span<const game_record> pgn_games();

// Called after each move of a replay. True ends the replay.
using replay_callback = std::function<bool(const game_record&)>;

// Replays a game, counted from 1, as the game in play. A word that is no legal move is skipped. A null move
// ends the replay, with a message unless there is a callback. False, with a message, when the game cannot be
// read.
bool pgn_load_game(int number, const replay_callback& after_move = nullptr);

}  // namespace vantor
