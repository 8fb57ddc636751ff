/*
 * Translates a position into the argument list of a probing function that is looked up at run
 * time. load_egbb fills the globals below and probe_egbb only reads them, so a load must have
 * succeeded before the first probe, and none may run during one. The kings are passed as bare
 * squares, the other pieces as pairs of code and square.
 */
#include "search/bitbases.h"

#include <array>

#include "board/score.h"
#include "io/print.h"
#include "platform/platform.h"

namespace vantor {
namespace {

constexpr const char* LIBRARY_NAME = "egbbdll.dll";
constexpr int CACHE_BYTES = 0x400000;
constexpr int LOAD_MODE = 1;
constexpr int NOT_FOUND = 99999;

using load_function = void (*)(const char* path, int cache_bytes, int mode);
using probe_function = int (*)(int side_to_move, int white_king, int black_king, int code_1, int square_1,
                               int code_2, int square_2, int code_3, int square_3);

std::string egbb_directory;  // outlives the library, which may keep a pointer to it
shared_library egbb_library;
probe_function egbb_probe = nullptr;

// From 1 for the white king to 6 for a white pawn, then 7 to 12 for black.
int piece_code(color side, piece_type piece) { return 6 * side + 6 - piece; }

}  // namespace

bool load_egbb(const std::string& directory) {
    // The old library goes first, while the directory string that it may point to is still
    // unchanged.
    egbb_library.reset();
    egbb_library = load_library(directory + LIBRARY_NAME);
    if (egbb_library) {
        const auto load = reinterpret_cast<load_function>(find_entry_point(egbb_library, "load_egbb_5men"));
        egbb_probe = reinterpret_cast<probe_function>(find_entry_point(egbb_library, "probe_egbb_5men"));
        if (load && egbb_probe) {
            // The copy comes before the call, since the library gets a pointer into it.
            egbb_directory = directory;
            load(egbb_directory.c_str(), CACHE_BYTES, LOAD_MODE);
            print("EgbbProbe loaded!\n");
            return true;
        }
    }
    egbb_library.reset();
    print("EgbbProbe failed to load! %s\n", LIBRARY_NAME);
    return false;
}

std::optional<int> probe_egbb(const position& pos) {
    if (pop_count(pos.pieces(WHITE, KING)) != 1 || pop_count(pos.pieces(BLACK, KING)) != 1)
        return std::nullopt;

    // Room for three pieces besides the kings. Unused pairs stay 0: a lone white pawn gives 6, its
    // square, 0, 0, 0, 0.
    std::array<int, 6> pairs{};
    std::size_t filled = 0;
    for (const piece_type piece : {PAWN, KNIGHT, BISHOP, ROOK, QUEEN}) {
        for (const color side : COLORS) {
            for (const square sq : squares_of(pos.pieces(side, piece))) {
                if (filled == pairs.size()) return std::nullopt;
                pairs[filled++] = piece_code(side, piece);
                pairs[filled++] = sq;
            }
        }
    }

    const int score = egbb_probe(pos.side_to_move, pos.king_square[WHITE], pos.king_square[BLACK], pairs[0],
                                 pairs[1], pairs[2], pairs[3], pairs[4], pairs[5]);
    // 99999 does not fit in 16 bits, so the comparison needs the full int.
    if (score != NOT_FOUND) return low_16_bits(score);
    print("NOTFOUND!%B\n", pos);
    return std::nullopt;
}

}  // namespace vantor
