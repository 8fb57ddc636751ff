/*
 * Converts between FEN text and positions. read_fen takes fields off the front of the text and
 * stores them in a scratch position, which replaces the caller's only when no field has failed.
 * Placement sets just the two per-square arrays; the bitboards are rebuilt from them before the
 * castling rights and the en-passant square are checked against the pieces. fen_text writes the
 * same six fields in the same order.
 */
#include "board/fen.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vantor {
namespace {

constexpr std::string_view CASTLE_LETTERS = "KkQq";  // in the order of the rights' bits

// Low enough that no game played on from it can overflow a counter.
constexpr std::int64_t MAX_COUNTER = 1'000'000'000;

std::string parse_error(std::string_view what) { return "FEN parse error: " + std::string(what); }

std::string parse_error(std::string_view what, std::string_view culprit) {
    return parse_error(what) + " '" + std::string(culprit) + "'";
}

// Every blank ends a field, so two blanks enclose an empty one.
std::string_view take_field(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(' '));
    // The last field has no blank behind it, so the cut is capped at the text's length. From then
    // on each call returns an empty field.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

bool place_piece(position& pos, square sq, char letter) {
    for (const color side : COLORS) {
        const std::size_t piece = PIECE_LETTERS[side].find(letter);
        if (piece == std::string_view::npos) continue;
        pos.square_piece[sq] = static_cast<piece_type>(piece);
        pos.square_color[sq] = side;
        return true;
    }
    return false;
}

// False when the text runs off the board. Characters that mean nothing are passed over.
bool read_placement(position& pos, std::string_view field) {
    int rank = RANK_8;
    int file = FILE_A;
    for (const char c : field) {
        if (c == '/') {
            --rank;
            file = FILE_A;
        }
        // After a full rank, file is FILE_H + 1 and only a slash, which resets it, may follow. A
        // slash after the first rank also fails here.
        if (rank < RANK_1 || file > FILE_H) return false;
        if (is_rank_digit(c))
            file += c - '0';
        else if (place_piece(pos, make_square(file, rank), c))
            ++file;
        // A digit can overshoot: two pieces and then a 7 make 9, one more than a full rank.
        if (file > FILE_H + 1) return false;
    }
    return true;
}

fen_error read_side(position& pos, std::string_view field) {
    for (const char c : field) {
        if (c == 'w' || c == 'W')
            pos.side_to_move = WHITE;
        else if (c == 'b' || c == 'B')
            pos.side_to_move = BLACK;
        else
            return parse_error("bad side to move char", {&c, 1});
    }
    return std::nullopt;
}

fen_error read_castling(position& pos, std::string_view field) {
    for (const char c : field) {
        const std::size_t bit = CASTLE_LETTERS.find(c);
        // The index is the bit number: Q stands at 2, so it sets the bit worth 4.
        if (bit != std::string_view::npos)
            pos.castle_rights |= 1 << bit;
        else if (c != '-')
            return parse_error("bad castle status char", {&c, 1});
    }
    return std::nullopt;
}

// Takes the rest of the text, because the message shows the character after a bad one, even a blank.
fen_error read_ep_square(position& pos, std::string_view rest) {
    for (std::size_t i = 0; i < rest.size() && rest[i] != ' '; ++i) {
        if (rest[i] == '-') continue;
        // The i++ here and the ++i of the loop together step over both characters of the name.
        const std::string_view name = rest.substr(i++, 2);
        if (name.size() < 2 || !is_file_letter(name[0]) || !is_rank_digit(name[1]))
            return parse_error("bad ep square", name);
        pos.ep_square = square_named(name[0], name[1]);
    }
    return std::nullopt;
}

void read_counter(int& counter, std::string_view field) {
    // A missing counter keeps the value it had, while a field that starts with no digit gives 0.
    if (field.empty()) return;
    std::int64_t value = 0;
    // Capping after each digit keeps the product far inside 64 bits, however long the field, and
    // the result inside an int.
    for (const char digit : field.substr(0, field.find_first_not_of("0123456789")))
        value = std::min(value * 10 + (digit - '0'), MAX_COUNTER);
    counter = static_cast<int>(value);
}

void drop_unsupported_castling(position& pos) {
    for (const color side : COLORS) {
        for (const wing where : WINGS) {
            const castling_squares home = castling(side, where);
            if (!contains(pos.pieces(side, KING), home.king_from) ||
                !contains(pos.pieces(side, ROOK), home.rook_from))
                pos.castle_rights &= ~castle_right(side, where);
        }
    }
}

bool pawn_could_have_passed(const position& pos, square sq) {
    const color mover = pos.other_side();
    // The mover is the side that has just moved. With White to move and e6 given, e6 and e7 must
    // be empty and a black pawn must stand on e5. The rank test runs first and keeps both
    // neighbouring squares on the board.
    return relative_rank(mover, sq) == RANK_3 && pos.is_empty(sq) && pos.is_empty(sq - pawn_step(mover)) &&
           contains(pos.pieces(mover, PAWN), sq + pawn_step(mover));
}

// A run of empty squares is counted in the last character: three of them turn 1 into 2 and then 3,
// and the next piece letter closes the run.
std::string rank_text(const position& pos, int rank) {
    std::string text;
    for (const square sq : squares_of(rank_bb(rank))) {
        if (!pos.is_empty(sq))
            text += PIECE_LETTERS[pos.square_color[sq]][pos.square_piece[sq]];
        else if (!text.empty() && is_rank_digit(text.back()))
            ++text.back();
        else
            text += '1';
    }
    return text;
}

std::string castling_text(const position& pos) {
    std::string text;
    for (const char letter : std::string_view("KQkq"))
        if (pos.castle_rights >> CASTLE_LETTERS.find(letter) & 1) text += letter;
    return text.empty() ? "-" : text;
}

}  // namespace

fen_error read_fen(position& pos, std::string_view text) {
    position read;
    // Noted before take_field removes the blank that it looks for.
    const bool placement_only = text.find(' ') == std::string_view::npos;
    if (!read_placement(read, take_field(text))) return parse_error("square off board");
    if (placement_only) return parse_error("not enough information");
    if (fen_error error = read_side(read, take_field(text))) return error;
    if (fen_error error = read_castling(read, take_field(text))) return error;
    if (fen_error error = read_ep_square(read, text)) return error;
    // read_ep_square worked on its own copy of the view, so the field still has to be removed
    // here.
    take_field(text);
    read_counter(read.fifty_count, take_field(text));
    read_counter(read.move_number, take_field(text));

    // The two corrections read the bitboards, so these are rebuilt first. The keys come last, when
    // the rights and the en-passant square are final.
    rebuild_bitboards(read);
    drop_unsupported_castling(read);
    if (read.ep_square != NO_SQUARE && !pawn_could_have_passed(read, read.ep_square))
        read.ep_square = NO_SQUARE;
    rebuild_hashkeys(read);
    pos = std::move(read);
    return std::nullopt;
}

std::string fen_text(const position& pos) {
    std::string text;
    for (int rank = RANK_8; rank >= RANK_1; --rank)
        text += rank_text(pos, rank) + (rank > RANK_1 ? '/' : ' ');
    text += pos.side_to_move == WHITE ? "w " : "b ";
    text += castling_text(pos) + ' ';
    text +=
        pos.ep_square == NO_SQUARE ? "-" : std::string{file_letter(pos.ep_square), rank_digit(pos.ep_square)};
    return text + ' ' + std::to_string(pos.fifty_count) + ' ' + std::to_string(pos.move_number);
}

}  // namespace vantor
