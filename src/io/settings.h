// How the engine talks: the command language in force and the user's choices about its output.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/move_text.h"

namespace vantor {

constexpr std::string_view VERSION_TEXT = "0.3.2451 RV";

enum class interface_kind : std::uint8_t {
    CONSOLE = 0,
    XBOARD = 1,
    UCI = 2,
    CONSOLE_ANALYSIS = 3,
    XBOARD_ANALYSIS = 4,
    TUNING = 6
};

struct interface_settings {
    interface_kind interface_mode = interface_kind::CONSOLE;
    notation move_notation = notation::SAN;
    bool search_output = true;
    bool ponder_allowed = true;
    bool ics_mode = false;
    int output_minimum = 20000;  // nodes that a search must pass before it prints lines
    int pending_ping = 0;        // the number of a ping, or 1 for an isready, that is not yet answered
};

// Only the main thread reads or writes these.
inline interface_settings settings;

inline bool in_console() { return settings.interface_mode == interface_kind::CONSOLE; }
inline bool in_xboard() { return settings.interface_mode == interface_kind::XBOARD; }
inline bool in_uci() { return settings.interface_mode == interface_kind::UCI; }
inline bool in_console_analysis() { return settings.interface_mode == interface_kind::CONSOLE_ANALYSIS; }
inline bool in_xboard_analysis() { return settings.interface_mode == interface_kind::XBOARD_ANALYSIS; }
inline bool in_analysis() { return in_console_analysis() || in_xboard_analysis(); }
inline bool in_tuning() { return settings.interface_mode == interface_kind::TUNING; }

// A program reads the output, not a person.
inline bool in_protocol() { return in_xboard() || in_xboard_analysis() || in_uci(); }

}  // namespace vantor
