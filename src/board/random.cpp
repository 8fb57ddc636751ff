#include "board/random.h"

#include <bit>
#include <chrono>

#include "platform/clock.h"

namespace vantor {

random_generator random_state;

std::uint64_t random64(random_generator& generator) {
    std::uint64_t& word = generator.words[generator.index];
    word = std::rotl(word, 7) ^ std::rotl(generator.words[generator.index + 1], 3);
    generator.index = (generator.index + 2) % generator.words.size();
    return generator.accumulator ^= word;
}

void skip_random(random_generator& generator, int steps) {
    for (int i = 0; i < steps; ++i) random64(generator);
}

void stir_with_clock(random_generator& generator) {
    // Start-up takes the same millisecond or two in every run, so the time of day must take part.
    const auto time_of_day =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (std::uint32_t pass = 1; pass <= 99; ++pass) {
        const std::uint32_t seed = (static_cast<std::uint32_t>(clock_ms()) + time_of_day) * pass;
        generator.words[0] = seed;
        skip_random(generator, 1000);
    }
}

}  // namespace vantor
