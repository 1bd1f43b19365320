// The variable manager's first screen: the folders of main memory as
// check-box lines, with the current folder's box, the folder commands
// (create, rename, lock, unlock, delete, search, select all) and the way
// into a folder's variables. In export mode it sends whole folders to the
// storage drive instead. Checks, cursor and found marks live in main
// memory's folder records while the screen is open; it clears them as it
// closes.
#pragma once

#include <string>

#include "apps/storage/ValLineScreen.h"
#include "system/FolderDispList.h"

class KitComboBox;
struct KitMenuDescriptionML;
class KitVScroll;
class UniversalProgressWindow;
class ValLineControl;
struct MCSDirEntry;
struct MCSFolderRecord;

class VariableManagerMain : public ValLineScreen {
public:
    enum : unsigned short { IdScroll = 2501, IdFolderBox = 2502, IdInput = 1022, IdExport = 1043, IdClose = 1000,
                            IdCreateFolder = 2701, IdUnlock = 2702, IdLock = 2703, IdRename = 2704, IdDelete = 2705,
                            IdLibrary = 2706, IdDeselectAll = 2707, IdSelectAll = 2708, IdSearch = 2709,
                            // The Debug menu, there only with the debug information display on.
                            IdHiddenFolders = 2720, IdAplWorkFolder = 2721, IdSystemFolder = 2722,
                            IdRev3Folder = 2723, IdRev2Folder = 2724, IdRev1Folder = 2725, IdDataAutoSet = 2726,
                            IdOtherMemory = 2727, IdMemoryFull = 2728, IdFreeSize = 2729, IdBigVariable = 2730 };
    // Normal mode, "Variable Manager".
    VariableManagerMain();
    VariableManagerMain(int exportMode, int titleMessage);
    ~VariableManagerMain() override;

    unsigned short Message(const KitMessage& m) override;

    // The list built again from main memory and shown in the lines.
    void ReSetData() override;
    void ReSetDataComboBox();
    // The number of checked folders; the cursor folder's name (the last in
    // table order) into name, empty without one.
    static int ChkFolderDsipState(char* name);
    // Marks every listed folder that holds a variable of that name with
    // "!"; answers how many.
    int ValSerachAllFolders(const char* name);
    void ValFoundAllOff();
    // 1002 when the user confirmed and the folders went.
    int DeleteCheckedFolder();
    void LockOnOffCheckedFolder(int on);

    // The variables of the checked folders (or of the cursor folder), each
    // into its own exported-data file of destination: 0 done, 21 nothing
    // to export; 1 break, 24 cancelled, 143 storage full stop at once.
    static int SelectedFolderDataAllExport(const char* destination, int checkedMode, bool* exported);
    // One folder's variables; done counts over the whole export.
    static int SelectedFolderDataAllExportEx(const MCSFolderRecord* folder, const MCSDirEntry* variables, int count,
                                             const char* destination, UniversalProgressWindow* progress, int total,
                                             int* done, bool* exported);
    // The variable count of the checked folders (checkedMode) or of the
    // cursor folder; *stoppedAt the folder record where the count stopped.
    static int GetCheckItemCount(int checkedMode, int* stoppedAt);

    _FOLDERDISPLISTSTRUCT* list = nullptr;
    KitVScroll* scroll = nullptr;
    KitComboBox* folderBox = nullptr;
    int systemFolderMode = 0;
    int exportMode = 0;

private:
    void Build(KitMenuDescriptionML* menus);
    void DebugCommand(unsigned short id);
    void Refresh();
    const char* EntryName(int lineId) const;
    unsigned short LineSignal(int lineId, int n);
    bool Listed(const ValLineControl& line) const override;
    // These answer the result that ends the screen, or 0.
    unsigned short OpenFolder(const char* name);
    unsigned short HandBack();
    unsigned short Close(unsigned short code);
    int CreateFolderCommand();
    int RenameFolderCommand();
    void SearchCommand();
    unsigned short ExportCommand();
};

// A message window of the manager's screens: the title, the name and the
// reason; withCancel offers Cancel beside OK. The answer (1002 for OK).
int VariableManagerTell(int title, const std::string& name, int reason, bool withCancel);

// Deletes the checked variables of a folder, then (withFolder) the folder.
// 1 to go on, 0 when the user stopped at a message.
int DeleteFolderAll(const char* folder, int withFolderName, int withFolder);
// Locks or unlocks the checked variables of a folder (setFolderFlag: and
// the folder's own lock). 1 to go on, 0 when the user stopped.
int LockOnOffAllVariable(const char* folder, int on, int withFolderName, int setFolderFlag);

using VariableManagerRun = int (*)();

// Runs the manager in normal mode; 1000 for Close, 1022 for INPUT.
int RunVariableManager();
// Runs it in export mode (exportMode not 0) under the title's message.
int RunVariableManager(int exportMode, int titleMessage);
// Tests put their own run in place of the screen; null restores it.
// Answers the previous run.
VariableManagerRun SetVariableManagerRun(VariableManagerRun run);
