// Endgame bitbases, probed through an outside library that is loaded on request.
#pragma once

#include <optional>
#include <string>

#include "board/position.h"

namespace vantor {

// What a known win loses for each ply that it lies from the root, so that the search heads for it.
constexpr int WIN_FADE_PER_PLY = 40;

// Whether the search may probe. Changed only between searches.
inline bool egbb_loaded = false;

// Loads egbbdll.dll in place of any earlier library and says how that went. The name is simply appended, so
// the directory must end with a separator.
bool load_egbb(const std::string& directory);

// The library's score for the side to move, for at most five pieces. Any thread may ask.
std::optional<int> probe_egbb(const position& pos);

}  // namespace vantor
