/*
 * At start-up init_tables builds the attack tables, then draws the Zobrist keys from the fixed
 * starting state of random_state, and only then stirs in the clock, so the keys are the same in
 * every run while later random numbers differ.
 */
#include "board/tables.h"

#include <span>

#include "board/random.h"

namespace vantor {

std::array<std::array<by_square<hash_key>, 6>, 2> zobrist_piece;
std::array<hash_key, 65> zobrist_ep;
std::array<hash_key, 16> zobrist_castle;
hash_key zobrist_side;
std::array<std::array<hash_key, 2>, FROM_TO_CODES> zobrist_path;

namespace {

void draw_keys(std::span<hash_key> keys) {
    for (hash_key& key : keys) key = random64(random_state);
}

// The order of drawing is part of the opening book's format.
void init_zobrist_keys() {
    random_state = {};
    skip_random(random_state, 1000);
    for (auto& by_piece : zobrist_piece)
        for (auto& keys : by_piece) draw_keys(keys);
    // The last entry, for NO_SQUARE, is left at 0 and so changes no key.
    draw_keys(std::span(zobrist_ep).first(64));
    draw_keys(zobrist_castle);
    zobrist_side = random64(random_state);
    for (auto& keys : zobrist_path) draw_keys(keys);
}

}  // namespace

void init_tables() {
    init_step_attacks();
    init_line_attacks();
    init_zobrist_keys();
    stir_with_clock(random_state);
}

}  // namespace vantor
