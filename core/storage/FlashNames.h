// Names and paths of the flash image. A file is addressed as
// "<folder>.ZET\<file>"; the folder part runs up to and including the first
// ".ZET" that is directly followed by a backslash.
#pragma once

// Limits of the flash image.
constexpr int FLASH_NAME_MAX = 255;             // bytes of a folder or file name
constexpr int FLASH_PATH_BUFFER = 272;          // a path with its terminator
constexpr unsigned FLASH_CAPACITY = 0x580000;   // bytes of all files together
constexpr int FLASH_UNIT_LIMIT = 0xFFFF;        // folders plus files

// Result codes of the flash image and its C interface.
enum : int {
    FLASH_ERR_NOT_FOUND = -1,
    FLASH_ERR_GENERAL = -2,
    FLASH_ERR_INVALID_NAME = -3,
    FLASH_ERR_NO_SPACE = -4,
    FLASH_ERR_OPEN = -8,
    FLASH_ERR_TOO_MANY = -12,
    FLASH_ERR_EXISTS = -13,
    FLASH_ERR_LOCKED = -14,
};

// The backslash after the folder part's ".ZET", or null.
const char* FlashFindFilename(const char* path);
// The whole path when whole is true, else as FlashFindFilename.
const char* FlashFindFilenameEx(const char* path, bool whole);

// No "*", "?" or "\", and no "." except the dot of a three-byte extension.
// Bytes 0x7F to 0xFF lead two-byte characters: the byte after them is not
// checked.
bool IsValidFlashName(const char* name);
// No "*", ".", "?" or "\" (same lead bytes).
bool IsValidFlashPath(const char* text);
// Case-insensitive wildcard match; "*.*" and "" match every name.
bool IsFlashPathMatch(const char* pattern, const char* name);

// A name the image and the whole-state file can hold: 1 to 255 bytes.
bool FlashNameFits(const char* name);
