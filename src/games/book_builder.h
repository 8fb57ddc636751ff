// Building an opening book from games.
#pragma once

#include <string>

namespace vantor {

struct book_rules {
    int min_play;     // games that a move needs
    int max_depth;    // plies taken from each game
    int win_percent;  // score that a move needs
};

// Adds the games to the book if it exists. The old book stays until the new one is completely written.
// Building closes the open book. A file that is no book is refused before anything has changed.
void book_create(const std::string& pgn_file, const std::string& book_file_name, const book_rules& rules);

}  // namespace vantor
