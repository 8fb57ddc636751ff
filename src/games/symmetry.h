// The proof that the evaluation favours neither colour.
#pragma once

#include <string>

namespace vantor {

// Evaluates each position of an EPD file and its mirror image, and reports those that differ.
void test_eval_symmetry(const std::string& file_name);

}  // namespace vantor
