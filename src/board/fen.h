// Positions as text, in Forsyth-Edwards notation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/position.h"

namespace vantor {

constexpr std::string_view START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// What is wrong with a text, as a message for the user; nothing when it was read.
using fen_error = std::optional<std::string>;

// Replaces `pos`, which a bad text leaves alone. The text may end after any field from the second on.
// Castling rights and en-passant squares that the pieces do not bear out are dropped.
fen_error read_fen(position& pos, std::string_view text);

std::string fen_text(const position& pos);

}  // namespace vantor
