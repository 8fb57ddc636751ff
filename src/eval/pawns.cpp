/*
 * Builds the pawn entry, one colour after the other, out of set operations on whole bitboards.
 * Nothing but the two pawn sets and the weights may flow into it, because the entry is found again
 * by the pawn key alone; a term that looked at kings or pieces would go stale there.
 */
#include "eval/pawns.h"

#include <algorithm>

#include "board/score.h"
#include "eval/params.h"

namespace vantor {
namespace {

constexpr int SHELTER_STEPS = 41;

bitboard attacked_twice(color side, bitboard pawns) {
    // Pawns on c4 and e4 step to c5 and e5, whose inner neighbours meet on d5, the square both
    // attack.
    const bitboard ahead = shift(pawns, forward(side));
    return shift(ahead, EAST) & shift(ahead, WEST);
}

// The squares that more of a side's pawns attack than of its opponent's.
bitboard pawn_control(color side, bitboard own, bitboard enemy) {
    // A square has at most two pawn attackers of one colour, so more means some against none, or
    // two against fewer than two.
    return (pawn_attack_set(side, own) & ~pawn_attack_set(opponent(side), enemy)) |
           (attacked_twice(side, own) & ~attacked_twice(opponent(side), enemy));
}

// Pawns that dare not advance and that no neighbour can come up to defend.
bitboard backward_pawns(color us, bitboard own, bitboard enemy) {
    const bitboard no_pawn = ~(own | enemy);
    const bitboard enemy_control = pawn_control(opponent(us), enemy, own);
    const bitboard supported = pawn_attack_set(us, forward_fill(us, own, no_pawn & ~enemy_control));
    // Shifting the controlled squares back one step lands on the pawns that would have to enter
    // them.
    return own & shift(no_pawn & enemy_control, forward(opponent(us))) & ~supported;
}

bitboard passed_pawns(color us, bitboard own, bitboard enemy) {
    const bitboard enemy_paths = forward_file_fill(opponent(us), enemy);
    // Own pawns play no part, so both pawns of a doubled pair can be passed.
    return own & ~(enemy_paths | pawn_attack_set(opponent(us), enemy_paths));
}

// Each file of the wing multiplies its weakness by how far its hindmost pawn has advanced.
std::int16_t shelter_value(color us, bitboard own, wing where) {
    constexpr std::array<int, 8> WEAKNESS_BY_RANK = {1, 1, 2, 4, 6, 6, 6, 6};
    int weakness = 1;
    for (const square base : squares_of(shelter_files[where] & rank_bb(RANK_1))) {
        // An open file counts like a pawn on the last rank.
        const square hindmost = first_bit(relative_set(us, own) & file_bb(file_of(base)));
        weakness *= WEAKNESS_BY_RANK[rank_of(hindmost)];
    }
    // Pawns on f2, g2 and h2 give weakness 1 and a value of 30; with the g-pawn gone it is 1 * 6 *
    // 1 = 6, worth -4.
    return eval_params.pawn_shelter[SHELTER_STEPS + std::min(weakness, SHELTER_STEPS) - 1];
}

// Eight pawns make 64, so a byte is enough.
std::uint8_t squared_count(bitboard pawns) {
    return static_cast<std::uint8_t>(pop_count(pawns) * pop_count(pawns));
}

template <color Us>
void describe_pawns(const position& pos, pawn_entry& entry) {
    const bitboard own = pos.pieces(Us, PAWN);
    const bitboard enemy = pos.pieces(opponent(Us), PAWN);
    const bitboard paths = forward_file_fill(Us, own);
    const bitboard doubled = own & shift(paths, forward(Us));

    // Both colours add to the same set, which therefore has to start out empty.
    entry.passed |= passed_pawns(Us, own, enemy);
    entry.doubled |= doubled;
    entry.safe[Us] = ~pawn_attack_set(opponent(Us), enemy);
    // The fills run to the last rank, so that rank, moved down to bit 0, has one bit for each file
    // with an own pawn.
    entry.pawn_files[Us] = static_cast<std::uint8_t>(paths >> relative_square(Us, A8));
    // Both wings are worked out, as the key does not tell where the king is.
    for (const wing where : WINGS) entry.shelter[Us][where] = shelter_value(Us, own, where);
    entry.pawn_colour[Us] = {squared_count(own & DARK_SQUARES), squared_count(own & ~DARK_SQUARES)};
    int placement = 0;
    for (const square sq : squares_of(own)) placement += piece_square_value(Us, PAWN, sq);
    entry.placement[Us] = low_16_bits(placement);
    entry.pawn_score[Us] = low_16_bits(eval_params.doubled_pawn * pop_count(doubled) +
                                       eval_params.backward_pawn * pop_count(backward_pawns(Us, own, enemy)));
}

}  // namespace

pawn_entry evaluate_pawns(const position& pos) {
    pawn_entry entry{};
    entry.key = pos.pawn_hashkey;
    describe_pawns<WHITE>(pos, entry);
    describe_pawns<BLACK>(pos, entry);
    return entry;
}

}  // namespace vantor
