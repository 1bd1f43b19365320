// The variable lists of main memory: one display record per variable of a
// folder (name in display form, type text, size text, attributes), the
// type filter, and the type texts the program command GetType reports.
#pragma once

#include <cstdint>
#include <string>

#include "apps/storage/ValLineScreen.h"

class KitPrompt;
class KitVScroll;
class ValLineControl;
class VariableManagerMain;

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

// The variable manager's second screen: the variables of one folder as
// check-box lines, filtered by type, with the variable commands (lock,
// unlock, move, copy, rename, delete, select all, "library", the type
// filter) and INPUT, which hands the name back. The screen owns the
// records, at least as many as it shows lines. Built without a folder it
// is the list alone.
class VariableDispMain : public ValLineScreen {
public:
    enum : unsigned short { IdScroll = 2501, IdInput = 2504, IdExport = 1043, IdClose = 1000, IdUnlock = 2710,
                            IdLock = 2711, IdMove = 2712, IdCopy = 2713, IdRename = 2714, IdDelete = 2715,
                            IdLibrary = 2716, IdVariableType = 2717, IdDeselectAll = 2718, IdSelectAll = 2719 };

    VariableDispMain();
    VariableDispMain(VariableManagerMain* manager, const char* folder);
    VariableDispMain(VariableManagerMain* manager, const char* folder, int exportMode, int titleMessage);
    ~VariableDispMain() override;
    VariableDispMain(const VariableDispMain&) = delete;
    VariableDispMain& operator=(const VariableDispMain&) = delete;

    unsigned short Message(const KitMessage& m) override;

    // Lists folder's variables that pass filter, pictures left out; the
    // count (also kept as listedCount), or 0 with the count unchanged when
    // the folder is missing or the list cannot be had.
    int MakeValDispList(const char* folder, unsigned char filter);
    // 1 when the variable is there and passes the filter.
    static int CheckDispType(const char* folder, const char* name, unsigned char filter);
    void ReSetData() override;
    // Checks or unchecks every variable of folder that passes filter
    // (pictures too); 0, or the folder's lookup error.
    static int DsipTypeSelectAll(const char* folder, unsigned char filter);
    static int DsipTypeDeSelectAll(const char* folder, unsigned char filter);
    // Moves (copy 0) or copies every checked entry into target under its
    // name; stops when the user does not go on after a message.
    void MoveCopyCheckedVal(const char* target, const char* folder, int copy);
    // The number of checked entries; the cursor entry's name into name.
    int GetCheckedValNumber(char* name);
    // Shows the variable (its stored name) in the popup that suits its type;
    // nothing for a type without a view.
    static void ViewVariableData(const char* folder, const char* name);
    // The stored form of a name the list shows; empty when it has none.
    static std::string StoredNameOf(const char* shown);

    _VALDISPLISTSTRUCT* list = nullptr;
    int capacity = 0;
    char folderName[9] = {};
    char exportName[9] = {};
    unsigned char filter = 1;
    int exportMode = 0;
    VariableManagerMain* manager = nullptr;
    KitVScroll* scroll = nullptr;
    KitPrompt* titlePrompt = nullptr;
    KitPrompt* countPrompt = nullptr;

private:
    void Build(int titleMessage, bool exporting);
    void Refresh();
    void ShowCount();
    std::string StoredName(int lineId) const;
    void LineSignal(int lineId, int n);
    // The result that ends the screen, or 0.
    unsigned short HandBack();
    void LockCommand(int on);
    void MoveCopyCommand(int copy);
    void RenameCommand();
    void DeleteCommand();
    void ShowFolder(const char* name);
    // The result that ends the screen, or 0.
    unsigned short ExportCommand();
    bool Listed(const ValLineControl& line) const override;
};
