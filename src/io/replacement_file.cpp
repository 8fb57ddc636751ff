/*
 * Writes new contents to a draft beside the target and renames it over the target on commit. If
 * the constructor gives up, no draft exists and stream() is null. draft_name tells the destructor
 * whether there is still a draft to remove.
 */
#include "io/replacement_file.h"

#include <utility>

#include "platform/platform.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

fs::path unused_name_beside(const fs::path& file) {
    std::error_code ignored;
    for (int attempt = 1;; ++attempt) {
        fs::path name = file;
        name += ".new" + std::to_string(attempt);
        // Looks at the name itself without following links, so a dangling link counts as taken.
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

}  // namespace

replacement_file::replacement_file(const std::string& name) : target(name) {
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    if (fs::exists(old)) {
        // Renaming would also replace what could not be written to: a read-only file, a device, a link.
        if (!fs::is_regular_file(old) || !open_file(name, "r+b")) return;
        // Follows links to the real file, so that the rename replaces that and not the link. On
        // failure the path is empty, which ends the constructor below.
        target = fs::canonical(target, error);
    }
    if (target.empty()) return;

    const fs::path candidate = unused_name_beside(target);
    draft = open_file(candidate.string(), "wb");
    if (!draft) return;
    draft_name = candidate;
    if (fs::exists(old)) fs::permissions(draft_name, old.permissions(), error);
}

replacement_file::~replacement_file() {
    draft.reset();
    std::error_code ignored;
    if (!draft_name.empty()) fs::remove(draft_name, ignored);
}

bool replacement_file::commit() {
    // The data must be on disk before the rename, or a crash could leave the name on an incomplete
    // file.
    if (!flush_to_disk(draft.get()) || !close_written_file(std::move(draft))) return false;
    std::error_code error;
    fs::rename(draft_name, target, error);
    // After a failed rename the name stays set, and the destructor removes the draft.
    if (!error) draft_name.clear();
    return !error;
}

}  // namespace vantor
