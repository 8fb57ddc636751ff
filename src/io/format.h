// The formatter: printf's way of writing, with typed arguments and letters for the engine's own types.
//
//   %i %u %x %c %f %s %p %%  as in printf
//   %L  64-bit count         %X   64-bit key in hex
//   %M  move_on{pos, move}   %lM  list of moves
//   %I  bitboard             %lI  two bitboards
//   %B  board diagram        %S   square
//   %C  colour               %P   piece type
//   %V  score                %T   milliseconds
//   %E  search block         %R   return point
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "board/position.h"

namespace vantor {

// A move means something only in its position, which is the same again after formatting.
struct move_on {
    position& pos;
    move m;
};

using format_argument =
    std::variant<std::int64_t, double, std::string_view, std::string, const void*, const position*, move_on>;

// A type from a higher folder takes part by declaring `std::string conversion_text(const T&)` beside itself.
template <typename T>
format_argument to_format_argument(const T& value) {
    if constexpr (requires { conversion_text(value); })
        return conversion_text(value);
    else if constexpr (std::integral<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else if constexpr (std::convertible_to<T, std::string_view>)
        return std::string_view(value);
    else if constexpr (std::same_as<T, position>)
        return &value;
    else
        return value;
}

// Assembles fewer than `length` characters. At a piece that does not fit, or a conversion that it cannot
// read, it complains on standard output and returns what it has.
std::string format_core(std::size_t length, std::string_view format,
                        std::span<const format_argument> arguments);

template <typename... Arguments>
std::string print_to_buffer(std::size_t length, std::string_view format, const Arguments&... arguments) {
    const std::array<format_argument, sizeof...(arguments)> typed = {to_format_argument(arguments)...};
    return format_core(length, format, typed);
}

// For "%.1f%%", in single precision. A share of nothing is 0.
inline float percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0 : static_cast<float>(part) * 100 / static_cast<float>(whole);
}

}  // namespace vantor
