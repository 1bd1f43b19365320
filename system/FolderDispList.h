// The folder display list: the main-memory folders as list lines (name,
// attributes, variable count text), sorted by name, in a caller's array
// of 89 records. An empty name ends a list that is not full.
#pragma once

struct _FOLDERDISPLISTSTRUCT {
    char name[9];  // up to 8 bytes, zero-terminated
    unsigned char attribute;
    unsigned char secondAttribute;
    char countText[11];  // the variable count and "Vars", zero-terminated
};
static_assert(sizeof(_FOLDERDISPLISTSTRUCT) == 22);

constexpr int kFolderDispListEntries = 89;

// Mode 0: "main" and the user folders; mode 1 also "library"; mode 2 the
// folders from "@LOCAL1" on. Clears the 89 records, fills at most 89 and
// returns the count.
unsigned short MakeFolderDispList(_FOLDERDISPLISTSTRUCT* list, unsigned short mode);
// Sorts records first..last (inclusive) by name: unsigned bytes over at
// most 8, a shorter name before a longer one that begins the same.
void FolderListSort(int first, int last, _FOLDERDISPLISTSTRUCT* list);
