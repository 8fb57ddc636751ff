/*
 * Turns text into moves and moves into text. Parsing reduces the text to a move_pattern and looks
 * for the one generated move that fits it and is legal. Coordinate and long forms are written
 * straight from the move and the board, while SAN also compares twin pieces and plays the move to
 * see whether it gives check, then takes it back. That is why writing needs a position it can
 * change.
 */
#include "board/move_text.h"

#include <optional>
#include <span>

#include "board/attacks.h"
#include "board/legality.h"
#include "board/movegen.h"

namespace vantor {
namespace {

// Enough for a full origin, a capture and a mark, as in Qa1xb2+.
constexpr std::size_t MAX_SAN_LENGTH = 7;

// What a text says about its move. It always names the destination.
struct move_pattern {
    square to = NO_SQUARE;
    bitboard origins = ALL_SQUARES;
    piece_type piece = NO_PIECE;      // any
    piece_type promotion = NO_PIECE;  // any
};

// A promotion written without its piece leaves that field open, so every promotion of the pawn to
// that square fits.
bool fits(const position& pos, move m, const move_pattern& pattern) {
    return to_square(m) == pattern.to && contains(pattern.origins, from_square(m)) &&
           (pattern.piece == NO_PIECE || pattern.piece == pos.square_piece[from_square(m)]) &&
           (pattern.promotion == NO_PIECE || pattern.promotion == promotion_of(m));
}

piece_type piece_named(char letter) {
    for (const piece_type piece : PIECE_TYPES)
        if (letter == PIECE_LETTERS[WHITE][piece] || letter == PIECE_LETTERS[BLACK][piece]) return piece;
    return NO_PIECE;
}

piece_type promotion_named(char letter) {
    const piece_type piece = piece_named(letter);
    return piece == PAWN || piece == KING ? NO_PIECE : piece;
}

bool starts_with_square(std::string_view text) {
    return text.size() >= 2 && is_file_letter(text[0]) && is_rank_digit(text[1]);
}

std::optional<move_pattern> read_coordinate(std::string_view text) {
    // The first square test also ensures the two characters that substr(2) needs.
    if (text.size() > 5 || !starts_with_square(text) || !starts_with_square(text.substr(2)))
        return std::nullopt;
    return move_pattern{.to = square_named(text[2], text[3]),
                        .origins = square_bit(square_named(text[0], text[1])),
                        .promotion = text.size() == 5 ? promotion_named(text[4]) : NO_PIECE};
}

std::optional<move_pattern> read_castling(color us, std::string_view text) {
    const bool king_side = text == "O-O" || text == "o-o" || text == "0-0";
    if (!king_side && text != "O-O-O" && text != "o-o-o" && text != "0-0-0") return std::nullopt;
    const castling_squares castle = castling(us, king_side ? KING_SIDE : QUEEN_SIDE);
    // The fixed origin keeps out a king that merely steps from f1 to g1.
    return move_pattern{.to = castle.king_to, .origins = square_bit(castle.king_from), .piece = KING};
}

// Reads what stands before the destination, from the right. So a lower-case b is a file, not a bishop.
void read_origin(std::string_view text, move_pattern& pattern) {
    // For Nbxd2 this gets Nbx: the x is dropped, b narrows the origins to its file, and N replaces
    // the pawn as the piece.
    if (text.ends_with('x') || text.ends_with('-')) text.remove_suffix(1);
    if (!text.empty() && is_rank_digit(text.back())) {
        pattern.origins &= rank_bb(text.back() - '1');
        text.remove_suffix(1);
    }
    if (!text.empty() && is_file_letter(text.back())) {
        pattern.origins &= file_bb(text.back() - 'a');
        text.remove_suffix(1);
    }
    if (!text.empty() && piece_named(text.back()) != NO_PIECE) pattern.piece = piece_named(text.back());
}

std::optional<move_pattern> read_algebraic(color us, std::string_view whole) {
    if (whole.size() > MAX_SAN_LENGTH) return std::nullopt;
    const std::size_t plus = whole.find('+');
    // exd8=Q+ loses its mark here and its equals sign below, leaving exd8Q: Q is the promotion, d8
    // the destination and ex the origin.
    std::string text(whole.substr(0, plus != std::string_view::npos ? plus : whole.find('#')));
    if (const auto castle = read_castling(us, text)) return castle;

    if (const std::size_t equals = text.find('='); equals != std::string::npos) text.erase(equals, 1);
    if (text.empty()) return std::nullopt;
    // The piece stays a pawn unless read_origin finds a letter. A destination ends in a digit, so
    // a piece letter at the very end can only be a promotion.
    move_pattern pattern{.piece = PAWN, .promotion = promotion_named(text.back())};
    if (pattern.promotion != NO_PIECE) text.pop_back();
    if (text.size() < 2) return std::nullopt;

    const std::string_view destination = std::string_view(text).substr(text.size() - 2);
    if (!starts_with_square(destination)) return std::nullopt;
    pattern.to = square_named(destination[0], destination[1]);
    read_origin(std::string_view(text).substr(0, text.size() - 2), pattern);
    return pattern;
}

std::string square_name(square sq) { return {file_letter(sq), rank_digit(sq)}; }

// Nothing for a pawn.
std::string piece_letter(piece_type piece) {
    return piece == PAWN || piece >= NO_PIECE ? "" : std::string(1, PIECE_LETTERS[WHITE][piece]);
}

bool is_capture(const position& pos, move m) {
    // An en-passant capture lands on an empty square and needs its own test.
    return !pos.is_empty(to_square(m)) ||
           (pos.square_piece[from_square(m)] == PAWN && to_square(m) == pos.ep_square);
}

// As much of the origin as tells this move from those of the piece's twins to the same square.
std::string disambiguation(const position& pos, move m) {
    const square from = from_square(m);
    const square to = to_square(m);
    const piece_type piece = pos.square_piece[from];
    // Pieces other than pawns attack symmetrically, so looking back from the destination finds the
    // twins that reach it.
    bitboard twins =
        attacks_from(piece, to, pos.occupied_bb) & pos.pieces(pos.side_to_move, piece) & ~square_bit(from);
    // A twin that may not leave its king exposed needs no telling apart. The loop walks its own
    // copy of the set, so twins may shrink meanwhile.
    for (const square twin : squares_of(twins))
        if (!move_is_legal(pos, encode_move(twin, to))) twins ^= square_bit(twin);
    if (twins == 0) return "";

    // The file is preferred: knights on b1 and f3 give Nbd2. Rooks on a1 and a5 share it, so the
    // rank is used: R1a3. With twins on both the file and the rank, both are written: Qa1e5.
    const bool shares_file = (twins & file_bb(file_of(from))) != 0;
    const bool shares_rank = (twins & rank_bb(rank_of(from))) != 0;
    std::string text;
    if (shares_rank || !shares_file) text += file_letter(from);
    if (shares_file) text += rank_digit(from);
    return text;
}

std::string check_mark(position& pos, move m) {
    // Once the move is played the opponent is to move, so in_check asks about the opponent's king.
    // Moves are generated only when it is attacked, to tell mate from check.
    apply_move(pos, m);
    const char* mark = !in_check(pos) ? "" : legal_moves(pos).empty() ? "#" : "+";
    unmake_move(pos);
    return mark;
}

std::string san_text(position& pos, move m) {
    const square from = from_square(m);
    const square to = to_square(m);
    // An unplayable move is described by its squares and score and never reaches check_mark, which
    // would play it.
    if (!move_is_playable(pos, m))
        return "ILL(" + square_text(from) + square_text(to) + "," + std::to_string(ordering_score(m)) + ")";

    const piece_type piece = pos.square_piece[from];
    if (piece == KING && is_castling(from, to)) return castling_wing(from, to) == KING_SIDE ? "O-O" : "O-O-O";

    std::string text;
    if (piece != PAWN)
        text = piece_letter(piece) + disambiguation(pos, m);
    else if (is_capture(pos, m))
        text += file_letter(from);
    if (is_capture(pos, m)) text += 'x';
    text += square_name(to);
    if (promotion_of(m) != NO_PROMOTION) text += '=' + piece_letter(promotion_of(m));
    return text + check_mark(pos, m);
}

}  // namespace

parsed_move parse_move(const position& pos, std::string_view text, notation style) {
    text = text.substr(0, text.find(' '));
    const auto pattern =
        style == notation::COORDINATE ? read_coordinate(text) : read_algebraic(pos.side_to_move, text);
    if (!pattern) return {};

    move_list list;
    parsed_move result;
    for (const move m : std::span(list.data(), generate_moves(pos, list.data()))) {
        if (!fits(pos, m, *pattern) || !move_is_legal(pos, m)) continue;
        // A second legal match discards the first and returns only the flag.
        if (result.found != NO_MOVE) return {.ambiguous = true};
        result.found = m;
    }
    return result;
}

std::string move_to_text(position& pos, move m, notation style) {
    if (m == NULL_MOVE) return "NULL";
    if (style == notation::SAN) return san_text(pos, m);
    const std::string origin = square_name(from_square(m));
    // Promotions get no equals sign here: e7e8Q, or e7-e8Q in the long form.
    const std::string ending = square_name(to_square(m)) + piece_letter(promotion_of(m));
    if (style == notation::COORDINATE) return origin + ending;
    return piece_letter(pos.square_piece[from_square(m)]) + origin + (is_capture(pos, m) ? 'x' : '-') +
           ending;
}

// The file is upper-case here, as in E4, unlike in square_name.
std::string square_text(square sq) { return {static_cast<char>('A' + file_of(sq)), rank_digit(sq)}; }

}  // namespace vantor
