// The folder display list of the folder choices: the main-memory folders a
// user may pick, sorted by name, in a caller's array of 89 entries that an
// entry with an empty name ends.
#pragma once

struct _FOLDERDISPLISTSTRUCT {
    char name[9];  // zero-terminated, up to 8 bytes
    unsigned char reserved[13];
};
static_assert(sizeof(_FOLDERDISPLISTSTRUCT) == 22);
using FOLDERDISPLISTSTRUCT = _FOLDERDISPLISTSTRUCT;

constexpr int kFolderDispListEntries = 89;

// Mode 0: "main" and the user folders; mode 1 also "library"; mode 2 the
// local folders of running programs. The list is cleared and filled with
// at most 88 entries, so that the end entry always fits; the count.
int MakeFolderDispList(_FOLDERDISPLISTSTRUCT* list, unsigned short mode);
