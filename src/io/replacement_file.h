// Rewriting a file so that a crash or a full disk cannot lose the old contents.
#pragma once

#include <filesystem>
#include <string>

#include "io/file.h"

namespace vantor {

// A draft beside the file, which takes its place on commit and is removed otherwise.
class replacement_file {
public:
    explicit replacement_file(const std::string& name);
    ~replacement_file();
    replacement_file(const replacement_file&) = delete;
    replacement_file& operator=(const replacement_file&) = delete;

    // Null when the file may not be written or the draft could not be made.
    std::FILE* stream() const { return draft.get(); }

    // False when a write has failed. The old file is then untouched.
    [[nodiscard]] bool commit();

private:
    std::filesystem::path target;
    std::filesystem::path draft_name;  // empty unless a draft exists
    file_handle draft;
};

}  // namespace vantor
