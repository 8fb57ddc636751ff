/*
 * Turns return points and search blocks into readable text for the print conversions.
 */
#include "search/search_block.h"

#include <array>

#include "io/format.h"

namespace vantor {

std::string return_point_name(return_point rp) {
    // Indexed by the enum's value with no range check, so the names must stay in the order of
    // return_point, and a new return point needs its name in the same place.
    constexpr std::array NAMES = {"SEARCH_START",
                                  "SEARCH_NULL_1",
                                  "SEARCH_IID",
                                  "SEARCH_JOIN",
                                  "SEARCH_1",
                                  "SEARCH_2",
                                  "SEARCH_3",
                                  "SEARCH_4",
                                  "QSEARCH_START",
                                  "QSEARCH_1",
                                  "SEARCH_STOP",
                                  "SEARCH_WAIT",
                                  "SEARCH_CHILD_RETURN",
                                  "SEARCH_RETURN"};
    return NAMES[rp];
}

std::string search_block_text(const search_block& node) {
    // Depth is shown in plies, so a stored 10 prints as 2.50. The second number of `moves` is what
    // remains in the list, not the total.
    return print_to_buffer(256, "sb(id=%i ply=%i depth=%.2f moves=%i/%i alpha=%V beta=%V rp=%R)", node.id,
                           node.ply, static_cast<double>(node.depth) / ONE_PLY, node.searched,
                           node.moves_left(), node.alpha, node.beta, node.rp);
}

}  // namespace vantor
