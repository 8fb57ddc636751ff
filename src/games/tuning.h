// Tuning the evaluation by random search: good weights see what was wrong with the losing side's moves.
#pragma once

#include <string>

#include "board/random.h"
#include "eval/params.h"
#include "search/root_state.h"

namespace vantor {

// Tries one candidate after another on the games of a PGN file until input stops it, then prints the best.
void tune_eval(const std::string& file_name, const search_hooks& hooks);

// Changes a few weights at random; one fewer when `stale`, the passes since the last improvement, has grown.
void perturb_eval_params(eval_param_set& params, int stale, random_generator& generator);

}  // namespace vantor
