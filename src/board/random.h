// The engine's pseudo-random generator. It draws the hash keys first, and book moves and tuning steps later.
#pragma once

#include <array>
#include <cstdint>

namespace vantor {

// Opening books store keys drawn from this starting state: changing it makes every book unreadable.
struct random_generator {
    std::array<std::uint64_t, 32> words = {
        0x4ba36abdd2101f45, 0x6fe534cd2dfa03c1, 0x64d3ace9af613b66, 0xe084227d10b2e63b,  //
        0xf0891daafe3f9dc7, 0x769dfe43bcfa4141, 0xb6bf3b95b2df9b65, 0x235673bbf5199f3a,  //
        0x899dc6230b46a815, 0x3218aba366f1a731, 0xcf5cd8980a7c06d7, 0xc76089f5f18ef3f3,  //
        0x40d5055ed352d4ae, 0xa5c15365158108bf, 0xd1e58c8c50e29e38, 0x47b89b586e54bb01,  //
        0x192a216dd430eb7f, 0x0f7dd278b7855a81, 0x59f35d5ac1aa2981, 0xc68b03f3e69e2149,  //
        0x54e622b4fc83c00d, 0x92cf04d3c7a040f1, 0x57e76935fc1a0c6e, 0x8f7f8b7fed89075d,  //
        0x0a38da42aa3bdcb3, 0xafb12452313261f8, 0x3bb14865eb39354a, 0x77e0ae034986274d,  //
        0x1cb7789893230d4c, 0x3789c9e12df2b254, 0x1befbf17dd838805, 0x78472f6734fa698d};
    unsigned index = 0;
    std::uint64_t accumulator = 0;
};

// The process's generator. Only the main thread steps it.
extern random_generator random_state;

std::uint64_t random64(random_generator& generator);
void skip_random(random_generator& generator, int steps);

// Makes the numbers that follow differ from run to run.
void stir_with_clock(random_generator& generator);

}  // namespace vantor
