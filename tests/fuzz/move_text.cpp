// A FEN on the first line, then a move text on each of the others.
#include "board/move_text.h"

#include <cassert>
#include <sstream>

#include "board/legality.h"
#include "sandbox.h"
#include "search/game.h"

void vantor::fuzz(std::string_view input) {
    constexpr std::array NOTATIONS = {notation::COORDINATE, notation::SAN, notation::LSAN};
    std::istringstream lines{std::string(input)};
    std::string line;
    std::getline(lines, line);
    set_board(line);
    position& pos = game.pos;
    while (std::getline(lines, line)) {
        for (const notation typed_in : NOTATIONS) {
            // A hash entry can hold any word.
            move_to_text(pos, static_cast<move>(std::hash<std::string>{}(line)), typed_in);
            const move m = parse_move(pos, line, typed_in).found;
            if (m == NO_MOVE) continue;
            assert(move_is_playable(pos, m));
            for (const notation style : NOTATIONS)
                assert(parse_move(pos, move_to_text(pos, m, style), style).found == m);
            apply_move(pos, m);
        }
    }
}
