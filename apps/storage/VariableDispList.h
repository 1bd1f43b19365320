// The variable lists of main memory: one display record per variable of a
// folder (name in display form, type text, size text, attributes), the
// type filter, and the type texts the program command GetType reports.
#pragma once

#include <cstdint>

struct MCSDirEntry;
struct MCSFolderRecord;

struct _VALDISPLISTSTRUCT {
    char name[9];       // display form, cut to 8 bytes
    char typeText[5];   // "EXPR", "LIST", ...
    char sizeText[7];   // data size + 20 (its directory entry)
    unsigned char attribute;
};
static_assert(sizeof(_VALDISPLISTSTRUCT) == 22);

// Type filter codes.
enum : unsigned char {
    DispTypeAll = 1, DispTypeExpr, DispTypeList, DispTypeMat, DispTypeFunc, DispTypePrgm, DispTypeGeo, DispTypeText,
    DispTypeStr, DispTypePict, DispTypeGMem, DispTypeExe, DispTypeMem
};

// A folder's variable directory as it lies in main memory, in name
// order; null with count 0 when the folder is empty or its area does not
// lie inside the block.
const MCSDirEntry* FolderDirectory(const MCSFolderRecord* folder, uint32_t& count);

// The list text of a data type (program kind for type 71).
const char* ValDispTypeText(unsigned char type, int programKind);

// GetType's text of a variable into out (5 bytes): 0, also with "NONE"
// for a missing variable or folder; another main-memory error is
// returned and out left alone.
int SetTypeString(const char* folder, const char* name, char* out);

// The variable list of the variable screen: the screen owns the records,
// at least as many as it shows lines.
class VariableDispMain {
public:
    VariableDispMain() = default;
    ~VariableDispMain();
    VariableDispMain(const VariableDispMain&) = delete;
    VariableDispMain& operator=(const VariableDispMain&) = delete;

    // Lists folder's variables that pass filter, pictures left out; the
    // count (also kept as listedCount), or 0 with the count unchanged when
    // the folder is missing or the list cannot be had.
    int MakeValDispList(const char* folder, unsigned char filter);
    // 1 when the variable is there and passes the filter.
    static int CheckDispType(const char* folder, const char* name, unsigned char filter);

    _VALDISPLISTSTRUCT* list = nullptr;
    int capacity = 0;
    int visibleLines = 0;
    int listedCount = 0;
};
