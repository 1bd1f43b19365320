/*
 * Converts between storage names and byte strings, classifies and splits paths, lists host folders
 * and translates errno values. Callers usually turn a name into bytes first, ask deviceOf for the
 * device, and take the part below the drive with driveRest.
 */
#include "core/storage/StorageInternal.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "core/host/UtlHost.h"

namespace storage_internal {

// A null path gives an empty string and succeeds. The low byte of each unit is kept, and the
// terminator must be among the first 1024 units, so 1023 is the longest name.
bool toBytes(const StorageChar* path, std::string& out) {
    out.clear();
    if (!path)
        return true;
    for (size_t i = 0; i < kMaxPathUnits; ++i) {
        if (path[i] == 0 || path[i] == 0xFFFF)
            return true;
        out.push_back(static_cast<char>(path[i] & 0xFF));
    }
    return false;
}

bool fitsLimit(const StorageChar* path, std::string& bytes, size_t limit) {
    return toBytes(path, bytes) && measured(bytes) <= limit;
}

bool listFolder(const std::string& host, std::vector<FolderItem>& items) {
    items.clear();
    DIR* dir = opendir(host.c_str());
    if (!dir)
        return false;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        // lstat does not follow links, so a link to a folder is listed as no folder. An entry that
        // cannot be examined is listed the same way.
        items.push_back({name, lstat((host + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)});
    }
    closedir(dir);
    return true;
}

std::vector<StorageChar> widen(const std::string& bytes) {
    std::vector<StorageChar> units(bytes.begin(), bytes.end());
    // Where char is signed, the copy above extends the sign of bytes from 0x80 up; each unit is
    // set again from the unsigned byte.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<unsigned char>(bytes[i]);
    units.push_back(0);
    return units;
}

size_t measured(const std::string& bytes) {
    // "\\fls0\A.txt" has 12 bytes and measures 5. Without the two leading backslashes the prefix
    // is counted.
    return bytes.compare(0, 7, "\\\\fls0\\") == 0 ? bytes.size() - 7 : bytes.size();
}

int deviceOf(const std::string& b) {
    if (b.size() < 3)
        return -1;
    const bool doubled = b[0] == '\\' && b[1] == '\\';
    const size_t i = doubled ? 2 : 0;
    if (b.compare(i, 4, "fls0") == 0)
        return 1;
    // A drive letter such as "C:\" counts as a host path, and so does any other name starting with
    // two backslashes.
    if ((b.size() > i + 2 && b[i + 1] == ':' && b[i + 2] == '\\') || doubled)
        return 3;
    return -1;
}

// Needs a path for which deviceOf gave 1, as the four prefix bytes are skipped unread.
// "\\fls0\A\B" gives "A\B", and "\\fls0" gives an empty string.
std::string driveRest(const std::string& b) {
    size_t i = b.compare(0, 2, "\\\\") == 0 ? 2 : 0;
    i += 4; // "fls0"
    if (i < b.size() && b[i] == '\\')
        ++i;
    return i < b.size() ? b.substr(i) : std::string();
}

std::string slashes(std::string s) {
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

bool hasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// A path ending in a separator gives an empty string.
std::string lastComponent(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

int errnoCode(int error) {
    switch (error) {
    case ENOENT: return -1;
    case EBADF: return -2;
    case EACCES: return -14;
    case EEXIST: return -13;
    case EINVAL: return -19;
    case EMFILE: return -8;
    case ENOSPC: return -4;
    default: return -31;
    }
}

void debugLine(const char* tag, const std::string& text) {
    // The text is passed as an argument, not as the format, because drive and host names may
    // contain "%".
    UtlDebugOut("%s%s", tag, text.c_str());
}

} // namespace storage_internal
