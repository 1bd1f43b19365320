// The command-line tools are built beside the test programs: they are found
// from this program's own path, so the tests run from any folder.
#pragma once

#include <QString>

#include <filesystem>
#include <system_error>

inline QString toolPath(const char* name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return QString::fromStdString((self.parent_path() / name).string());
}
