// Helpers shared by the device file API's sources: conversions between
// storage names and byte paths, the drive prefix and the debug lines.
#pragma once

#include <string>
#include <vector>

#include "core/storage/StorageString.h"

namespace storage_internal {

// Storage names longer than this are refused as too long.
constexpr size_t kMaxPathUnits = 1024;
// The path inside the drive, after "\\fls0\": the calculator's own
// limit, whatever the length of the host folder that holds the drive.
constexpr size_t kMaxDrivePath = 256;

// The bytes of a storage name; false when no terminator comes within
// kMaxPathUnits units.
bool toBytes(const StorageChar* path, std::string& out);
// toBytes, and the path fits in limit bytes after "\\fls0\".
bool fitsLimit(const StorageChar* path, std::string& bytes, size_t limit = 256);
std::vector<StorageChar> widen(const std::string& bytes);

struct FolderItem {
    std::string name;
    bool folder; // a folder itself, not a link to one
};
// The entries of a host folder, "." and ".." left out; false when it
// cannot be read.
bool listFolder(const std::string& host, std::vector<FolderItem>& items);
// Byte length not counting a leading "\\fls0\".
size_t measured(const std::string& bytes);
// 1 storage drive, 3 host path, -1 unrecognised.
int deviceOf(const std::string& bytes);
// The part of a storage-drive path after "\\fls0\" (or "fls0\").
std::string driveRest(const std::string& bytes);
// "\" becomes "/".
std::string slashes(std::string s);
bool hasWildcard(const std::string& s);
std::string lastComponent(const std::string& path);
std::string parentOf(const std::string& path);
int errnoCode(int error);
void debugLine(const char* tag, const std::string& text);

} // namespace storage_internal
