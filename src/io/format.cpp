/*
 * Assembles a line from a format and a list of typed arguments. format_core asks next_piece for
 * one piece at a time; this copies a plain character or lets convert render a conversion, which
 * draws its arguments from the shared argument_reader. A wrong argument does not stop a conversion
 * at once: it sets mismatch, and next_piece then throws the piece away. The C library does the
 * padding and the number formatting, one value per call.
 */
#include "io/format.h"

#include <cstdio>
#include <optional>

#include "board/move_text.h"
#include "io/conversions.h"

namespace vantor {
namespace {

// Whatever stands between the percent sign and the first of these letters is taken as flags. That
// is why 'l' is not among them: "%lM" is the letter M with the flag "l". A new conversion needs
// its letter here and a case in convert.
constexpr std::string_view CONVERSION_LETTERS = "BcCEfiILMpPRsSTuVxX%";
// Indexed by the number of the colour, so the order matters; the same holds for the pieces below.
constexpr std::array<std::string_view, 2> COLOR_NAMES = {"white", "black"};
constexpr std::array<std::string_view, 6> PIECE_NAMES = {"pawn", "knight", "bishop", "rook", "queen", "king"};

// Hands out the arguments in order. One that is missing or of another type marks the conversion as invalid.
struct argument_reader {
    std::span<const format_argument> rest;
    // Once set it stays set, so a single check after the conversion covers all the arguments it
    // took.
    bool mismatch = false;

    // Leaves both the argument and mismatch alone when the type differs, so that the caller can
    // try another type. The pointer leads into the caller's array and stays valid when rest moves
    // on.
    template <typename T>
    const T* take_if() {
        const T* value = rest.empty() ? nullptr : std::get_if<T>(&rest.front());
        if (value) rest = rest.subspan(1);
        return value;
    }

    template <typename T>
    const T* take() {
        const T* value = take_if<T>();
        mismatch |= value == nullptr;
        return value;
    }

    // A missing argument yields a zero value, which lets the conversion run to its end before the
    // piece is rejected.
    template <typename T>
    T take_value() {
        const T* value = take<T>();
        return value ? *value : T{};
    }

    // Integers and enums all arrive as 64-bit signed values. The cast back restores an unsigned
    // key or bitboard whose top bit is set.
    template <typename T>
    T number() {
        return static_cast<T>(take_value<std::int64_t>());
    }

    // Text comes either as a view or as a string of its own, the form that conversion_text
    // returns. The first try must not set mismatch, since the second may still succeed.
    std::string text() {
        const auto* view = take_if<std::string_view>();
        return view ? std::string(*view) : take_value<std::string>();
    }
};

// The C library's conversion of one value, with the flags, width and precision of ours.
template <typename T>
std::string standard(std::string_view flags, std::string_view letters, T value) {
    // The flags "-5" and the letters "s" give "%-5s".
    const std::string format = '%' + std::string(flags) + std::string(letters);
    // The first call just measures. The second may write one character more than the size, because
    // the closing NUL falls on the string's own terminator.
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    std::string piece(length < 0 ? 0 : length, '\0');
    std::snprintf(piece.data(), piece.size() + 1, format.c_str(), value);
    return piece;
}

std::string padded(std::string_view flags, const std::string& text) {
    return standard(flags, "s", text.c_str());
}

// The width is read before the text, as in printf, and written into the flags, because standard
// passes a single value to the C library: with 12, "%*s" becomes "%12s".
std::string convert_string(std::string flags, argument_reader& arguments) {
    if (const std::size_t star = flags.find('*'); star != std::string::npos)
        flags.replace(star, 1, std::to_string(arguments.number<int>()));
    return padded(flags, arguments.text());
}

std::string convert_move(std::string_view flags, argument_reader& arguments) {
    // A list has already been turned into text. The 'l' must go, as "%ls" would ask the C library
    // for a wide string.
    if (flags.ends_with('l')) return padded(flags.substr(0, flags.size() - 1), arguments.text());
    const auto* played = arguments.take<move_on>();
    return played ? padded(flags, move_text(played->pos, played->m)) : "";
}

std::string convert_bitboards(std::string_view flags, argument_reader& arguments) {
    // Read in a statement of its own, so that the first bitboard is taken before the second.
    const auto first = arguments.number<bitboard>();
    return flags.ends_with('l') ? bitboard_pair_text(first, arguments.number<bitboard>())
                                : bitboard_text(first);
}

std::string convert_board(argument_reader& arguments) {
    const auto* const* pos = arguments.take<const position*>();
    return pos ? board_diagram_text(**pos) : "";
}

std::string convert(std::string_view flags, char letter, argument_reader& arguments) {
    switch (letter) {
        case 'B': return convert_board(arguments);
        case 'c': return standard(flags, "c", arguments.number<int>());
        // The remainder keeps the index inside the table for any number; the cast to unsigned does
        // so for negative ones.
        case 'C': return std::string(COLOR_NAMES[arguments.number<unsigned>() % COLOR_NAMES.size()]);
        case 'E':
        case 'R': return arguments.text();
        case 'f': return standard(flags, "f", arguments.take_value<double>());
        case 'i': return standard(flags, "lli", arguments.number<long long>());
        case 'I': return convert_bitboards(flags, arguments);
        case 'L': return standard(flags, "llu", arguments.number<unsigned long long>());
        case 'M': return convert_move(flags, arguments);
        case 'p': return standard(flags, "p", arguments.take_value<const void*>());
        case 'P': return std::string(PIECE_NAMES[arguments.number<unsigned>() % PIECE_NAMES.size()]);
        case 's': return convert_string(std::string(flags), arguments);
        case 'S': return square_text(arguments.number<square>());
        case 'T': return padded(flags, time_text(arguments.number<milliseconds>()));
        case 'u': return standard(flags, "u", arguments.number<unsigned>());
        case 'V': return padded(flags, score_text(arguments.number<int>()));
        case 'x': return standard(flags, "x", arguments.number<unsigned>());
        case 'X': return hex64_text(arguments.number<std::uint64_t>());
        // Reached by "%%", which takes no argument.
        default: return "%";
    }
}

// The formatter cannot use itself to complain, so these lines bypass the lock and the log.
void complain(const char* message, std::string_view format) {
    // The view need not end in a NUL, so it is copied for "%s".
    std::printf("ERROR: %s, fmt=%s\n", message, std::string(format).c_str());
    std::fflush(stdout);
}

// Takes one plain character or one conversion off the front of the format.
std::optional<std::string> next_piece(std::string_view& format, argument_reader& arguments) {
    // The format must not be empty. In "%5i ms" the search finds 'i' at 2, so the flags are "5"
    // and " ms" remains; for a plain character the end is 0.
    const std::size_t end = format[0] == '%' ? format.find_first_of(CONVERSION_LETTERS, 1) : 0;
    if (end == std::string_view::npos) return std::nullopt;
    std::string piece =
        end == 0 ? std::string(1, format[0]) : convert(format.substr(1, end - 1), format[end], arguments);
    if (arguments.mismatch) return std::nullopt;
    // Done after the checks, so that on failure the format still begins with the faulty conversion
    // and the complaint can show it.
    format.remove_prefix(end + 1);
    return piece;
}

}  // namespace

std::string format_core(std::size_t length, std::string_view format,
                        std::span<const format_argument> arguments) {
    argument_reader reader{arguments};
    std::string line;
    for (std::string_view rest = format; !rest.empty();) {
        const std::optional<std::string> piece = next_piece(rest, reader);
        if (!piece) {
            complain("invalid format specifier", rest);
            break;
        }
        // Strictly below the limit: with a length of 512 at most 511 characters are kept. A piece
        // that does not fit is left out whole.
        if (line.size() + piece->size() >= length) {
            complain("print consumes too many characters", format);
            break;
        }
        line += *piece;
    }
    return line;
}

}  // namespace vantor
