// A bitbase library for the tests. It solves king and pawn against king, and knows nothing else. It shares no
// code with the engine. It writes down how it was loaded, and the first question that it could not answer.
// Once probed, it also says when it is destroyed.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int WHITE_PAWN = 6;
constexpr int BLACK_PAWN = 12;
constexpr int WIN = 5000;
constexpr int NOT_FOUND = 99999;

// By: the pawn's side is to move, its king, the lone king, the pawn. The pawn moves up the board.
bool wins[2][64][64][64];

int distance(int a, int b) { return std::max(std::abs(a % 8 - b % 8), std::abs(a / 8 - b / 8)); }
bool pawn_attacks(int pawn, int sq) {
    return sq / 8 == pawn / 8 + 1 && distance(pawn, sq) == 1 && sq != pawn + 8;
}

template <typename Test>
bool any_step(int king, int other_king, Test test) {
    for (const int step : {-9, -8, -7, -1, 1, 7, 8, 9}) {
        const int to = king + step;
        if (to >= 0 && to < 64 && distance(king, to) == 1 && distance(to, other_king) > 1 && test(to))
            return true;
    }
    return false;
}

bool attacker_wins(int king, int lone, int pawn) {
    if (any_step(king, lone, [&](int to) { return to != pawn && wins[0][to][lone][pawn]; })) return true;
    const auto is_free = [&](int sq) { return sq != king && sq != lone; };
    const int ahead = pawn + 8;
    if (!is_free(ahead)) return false;
    if (ahead >= 56) return distance(lone, ahead) > 1 || distance(king, ahead) == 1;
    return wins[0][king][lone][ahead] || (pawn < 16 && is_free(ahead + 8) && wins[0][king][lone][ahead + 8]);
}

bool defender_loses(int king, int lone, int pawn) {
    const auto is_safe = [&](int to) { return !pawn_attacks(pawn, to); };
    if (!any_step(lone, king, is_safe)) return pawn_attacks(pawn, lone);
    return !any_step(lone, king,
                     [&](int to) { return is_safe(to) && (to == pawn || !wins[1][king][to][pawn]); });
}

// The pawn never goes back, so each of its squares needs only those ahead of it.
void solve() {
    for (int pawn = 55; pawn >= 8; --pawn) {
        for (bool changed = true; changed;) {
            changed = false;
            for (int index = 0; index < 2 * 64 * 64; ++index) {
                const int attacker = index % 2, king = index / 2 % 64, lone = index / 128;
                bool& known = wins[attacker][king][lone][pawn];
                if (known || distance(king, lone) < 2 || king == pawn || lone == pawn) continue;
                known = attacker ? attacker_wins(king, lone, pawn) : defender_loses(king, lone, pawn);
                changed |= known;
            }
        }
    }
}

template <typename... Values>
void note(const char* format, Values... values) {
    std::FILE* file = std::fopen("egbb-calls.txt", "a");
    std::fprintf(file, format, values...);
    std::fclose(file);
}

struct probe_tables {
    ~probe_tables() {
        std::puts("Tables destroyed.");
        std::fflush(stdout);
    }
};

}  // namespace

extern "C" void load_egbb_5men(const char* path, int cache_bytes, int mode) {
    note("load %s %i %i\n", path, cache_bytes, mode);
    solve();
}

extern "C" int probe_egbb_5men(int side, int white_king, int black_king, int code_1, int square_1, int code_2,
                               int square_2, int code_3, int square_3) {
    // Made at the first probe, so it is destroyed before anything that the engine has registered.
    static const probe_tables tables;
    if (code_2 == 0 && code_1 == WHITE_PAWN)
        return wins[side == 0][white_king][black_king][square_1] ? (side == 0 ? WIN : -WIN) : 0;
    if (code_2 == 0 && code_1 == BLACK_PAWN)
        return wins[side == 1][black_king ^ 56][white_king ^ 56][square_1 ^ 56] ? (side == 1 ? WIN : -WIN)
                                                                                : 0;

    static std::atomic_flag noted;
    if (!noted.test_and_set())
        note("probe %i %i %i %i %i %i %i %i %i\n", side, white_king, black_king, code_1, square_1, code_2,
             square_2, code_3, square_3);
    return NOT_FOUND;
}
