// Open files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vantor {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// Null when the file cannot be opened; errno then says why.
inline file_handle open_file(const std::string& name, const char* mode) {
    return file_handle(std::fopen(name.c_str(), mode));
}

// Nothing for a name that is missing, or is a folder or a device.
inline std::optional<std::int64_t> regular_file_size(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (error || !std::filesystem::is_regular_file(name, error)) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

inline bool file_exists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(name, ignored);
}

// For reading more than once: null for a folder, a pipe or a device, which is not even opened.
inline file_handle open_regular_file(const std::string& name) {
    return regular_file_size(name) ? open_file(name, "rb") : nullptr;
}

// True when everything written has been accepted by the system.
[[nodiscard]] inline bool close_written_file(file_handle file) {
    const bool failed = std::ferror(file.get()) != 0;
    return std::fclose(file.release()) == 0 && !failed;
}

}  // namespace vantor
