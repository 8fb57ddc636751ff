/*
 * Perturbs a fresh copy of the evaluation parameters 500 times, checking the length of each report
 * and the range of the resulting tempos.
 */
#include "games/tuning.h"

#include <algorithm>
#include <set>

#include "support/chess.h"

namespace vantor {
namespace {

TEST(PerturbEvalParams, ScalesAndNudgesAFewWeights) {
    random_generator generator;
    std::set<int> tempos;
    for (int stale = 0; stale < 500; ++stale) {
        eval_param_set params = eval_params;
        const std::string report = output_of([&] { perturb_eval_params(params, stale, generator); });
        EXPECT_EQ(std::ranges::count(report, '\n'), stale < 4 ? 4 : 3);
        // Equal positions mean that the text occurs once or not at all, so tempos from reports
        // that repeat it are left out.
        if (report.find("Modifying 24") == report.rfind("Modifying 24")) tempos.insert(params.tempo);
    }
    // From 10 * 0.78 - 2 to 10 * 1.28 + 2.
    EXPECT_GE(*tempos.begin(), 5);
    EXPECT_LE(*tempos.rbegin(), 14);
    EXPECT_GT(tempos.size(), 5U);
}

}  // namespace
}  // namespace vantor
