// The file dialog of the storage side: a modal dialog with the tree of
// folders and files, a path line, a name input and up to three buttons,
// handing the user's choice back through the caller's name and folder
// strings. The action chooses the dialog's form, the storage type what its
// commands work on (0 main memory, 8 eZettel documents, others files of
// the storage drive). Subclasses replace the listing, the folder choice,
// folder creation and the name accessors.
#pragma once

#include "apps/storage/FileManager.h"
#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/widgets/KitInputStateContainer.h"

class FileValidater;
class QDFileSystem;
class QDFileList;
class QDFileWindow;
class QDLineItem;
class KitMenuBar;
class QDTabbedPanel;
class KitStatusBar;
class KitString;
class KitTextButton;
class MathWindowQD;
class TabArrowMathWindowQD;
class KitBitmapButton;
class StorageStatusBar;
class VariableManagerMain;
class VariableDispMain;

using ActionStates = int;

// The last folder and file of the storage drive, kept between dialogs.
char* GetLastFolderPath();
char* GetLastFileName();
// A path over 264 or a name over 255 characters leaves the old value.
void SetLastFolderPath(const char* path);
void SetLastFileName(const char* name);
void InitialLastData();
extern "C" void InitLastData();
void InitialLastFileName();
// 1 when the action belongs to group 1-4 of the file dialogs' actions.
int CheckActionGroup(int group, ActionStates action);
// "\\fls0\" folder "\" name (no "\" for an empty folder) into out.
StorageChar* GetSelectedFilepath(const char* folder, const char* name, StorageChar* out);
// False for the reserved main-memory folder "eZet" in any case.
bool IsNotEZetFolder(const char* name);

class StorageManager : public QDDialog {
public:
    enum : unsigned short { IdTree = 1, IdPathLine = 2, IdNameInput = 2202, IdOpen = 1002, IdSave = 1006,
                            IdCancel = 1003, IdImport = 1042, IdExport = 1043, IdView = 220, IdListView = 109,
                            IdDetailView = 110, IdBrowse = 3005, IdNameRow = 3002 };
    // From the tree: select its last line, and act on the selection as
    // the default button does.
    enum : unsigned short { MsgSelectLast = 171, MsgActivateSelection = 173 };

    // The main-memory form, titled "Files".
    StorageManager(QDString* fileName, QDString* pathName, ActionStates action, unsigned dataType);
    // The main-memory form under an application's own title.
    StorageManager(QDString* fileName, QDString* pathName, ActionStates action, unsigned dataType,
                   const char* title);
    // The storage form without its sideways layout and "View" button.
    StorageManager(QDString* fileName, QDString* pathName, ActionStates action, unsigned dataType, KitThing* owner);
    // The storage form.
    StorageManager(QDString* fileName, QDString* pathName, ActionStates action, unsigned dataType, KitThing* owner,
                   unsigned sideways);
    ~StorageManager() override;

    unsigned short Message(const KitMessage& m) override;
    // -1 when the dialog has no name line; else the id that ended it.
    unsigned short Execute() override;
    // Adds 2 to the bottom and lays the dialog out again.
    void Resize(KitRect r) override;
    void DoResize(KitRect r);

    // Fills list with the lines of folder; 0 when entries were left out.
    virtual int PopulateFileList(QDFileList* list, const char* folder, int& nextId, int indent);
    virtual bool SelectFolderName(QDString* result);
    // The command: 0 a folder was made, 1 cancelled.
    virtual int CreateFolder();
    virtual int CreateFolder(char* name);
    virtual int OnCreateFolder();
    virtual int FreeSpace() { return 0; }
    virtual int MaxNameLength() { return 8; }
    virtual void SetFileName(const char* text);
    virtual void SetPathName(const char* text);
    virtual QDString GetFileName();
    virtual QDString GetPathName();
    virtual QDString GetUserFileName();
    virtual QDString GetUserPathName();

    // The dialog owns the filter; a dialog already listed lists again.
    void SetFileValidator(FileValidater* v);
    void SetFileSystem(QDFileSystem* fs);
    static int GetStorageTypeFromAction(ActionStates action);
    // The tree line of that name (a file line on the storage drive).
    QDLineItem* SearchStorageFile(const char* name);

    // Lists folder anew: 0 when the listing had to leave entries out.
    int SetDirectory(const char* folder);
    int RepopulateFileList();
    // Main memory from the top, the folder's line selected when it has one.
    void ActivateDirectory(const char* name, const char* folder);
    void SetHomeDirectory();
    void ClearFileName();
    static void ClearFileList(QDFileList* list);
    void VerifyUserPath();
    // 1 list view, 0 detail view (sizes shown).
    void UpdateShowList(int displayType);
    // The preview area under the tree opened (the tree shrinks) or closed.
    void UpdateShowPreview(int on);
    // The last eZettel document's name, kept without its extension.
    const char* GetLastEZetFileName() const { return lastEZetName; }
    void SetLastEZetFileName(const char* name);
    void InitialLastEZetFileName() { lastEZetName[0] = 0; }
    // Deletes the name input, the tree and the path or name line.
    void StorageActionImportDelete();
    // The name-input layout of the sideways save dialogs: no list, a browse
    // button beside the path line.
    void StorageActionImportInitSide(ActionStates action);
    // Frees the chosen names and their array; the count becomes 0.
    void DeleteCheckedFiles();
    void SetMenuBar(ActionStates action);
    static void ShiftThingY(KitThing* thing, short dy);
    // The current storage folder listed again; the error box when entries
    // were left out and showError is 1.
    void RemakeList(int showError);
    void SetStoragePath();
    int SetFolderLevel(const char* path);
    const char* MakePathName();
    void SetFilePrompt();
    void UpdateFilePrompt();
    void SetFileAndPath(QDLineItem* line);
    int IsStorageFile();
    // Enters a folder of the current one (name) or goes up (null).
    void StorageMoveFolder(const char* name);

    // OK of the folder choice of an export: the variable manager's folders
    // (storage type 4), the variable screen's variables (5) or the source
    // dialog's files (6) go into the chosen folder, then the dialog closes
    // (the result that ends it, or 0).
    int DoOpen_Export();
    // Export of the checked files (the selected one without checks): a
    // folder choice on the drive exports them; false when there was
    // nothing to export.
    bool OnExport();
    // Adds the checked lines that are no folders, in list and its
    // sub-lists, to count.
    static void GetCheckedFileNum(KitThing* list, int& count);
    // The export's destination: the current folder and the selected
    // folder line's name.
    void SetExportPath(char* buffer);
    // A modal box titled title saying "Complete!".
    static void CompletePop(const char* title);
    // Closes the dialog as OK does, with code as its result.
    int CloseStorageWindow(int code);
    // Closes the dialog by a click of id with code as its result; answers
    // what the click answers.
    unsigned short CloseWith(unsigned short id, unsigned short code);
    // Save of the save-as group (storage types 2, 8 to 11): the typed
    // name checked, its extension added, a file that is there replaced
    // only after the question; 1006 when the dialog closes, else 0.
    unsigned short OnSaveAs();
    // Open of the open group (3, 8 to 11): a folder of that name is
    // entered, a missing file is "Not Found"; 1002 when the dialog closes.
    unsigned short OnOpen();
    // The check of a chosen name before OK (messageType the click of 1002)
    // or Save closes a storage form that has no command of its own: the
    // name checks, the back end's own checks, then OK wants the file there
    // ("Not Found") and Save asks before it replaces one. 1 when the name
    // may be used. The folder is the dialog's current one, never the path
    // line's text.
    int CheckFile(int messageType);
    // Import of the checked files (the selected one without checks) into
    // main memory or the documents; false when there was nothing to do.
    bool OnImport();
    static bool IsSaveAsType(int type);
    // A key the dialog's parts left: delete, the name line or input,
    // Escape, up one folder; every other key does nothing.
    unsigned short OnKey(unsigned short key);
    // Up one folder of the drive; at the top of an export's folder choice
    // the selection goes.
    void StorageUpOneFolder();
    // The selected picture file in a popup.
    void PreviewPicture();
    // The folder chosen in a browser of the drive becomes the dialog's.
    void BrowseFolder();
    static bool IsOpenType(int type);

    // Commands on the checked lines (the selected one without checks).
    void OnDelete();
    // Moves the checked files into a folder the user chooses.
    virtual void OnMove();
    // Renames the selected line's entry; on the drive only folders and
    // documents.
    virtual void OnRename();
    bool RenameItem(const char* newName, QDLineItem* line, bool isFolder);
    // 0 after ErrWin(error) when name is the eZettel application's own
    // document in the document folder "main"; else 1.
    static int CheckEZetSaveFileName(const char* folder, const char* name, int error);
    void OnSearch();
    void OnSearchAgain();
    void DoSearch(bool fromTop);
    // The first line after start (from the top without one) whose name
    // holds text, ignoring case.
    QDLineItem* SearchNext(const char* text, KitThing* start);
    QDLineItem* Search(const char* text);
    // 1 lock, 0 unlock.
    void OnLock(int lock);
    // Checks or unchecks every line of the top list (a folder's contents
    // with it); "No Data" for an empty list.
    void SetAllChecked(int checked);
    // The checked entries below list (action 16 copies their names); with
    // none, 1 for a selected line at the top, or the lines of a selected
    // main-memory folder.
    int GetSelectNum(KitThing* list, int count, bool nested);
    int GetStorageSelectNum();
    bool HasCheck();
    bool HasCheckOrSelected();
    bool HasNonDirectoryCheck();
    bool HasNonDirectoryCheckOrSelected();
    QDLineItem* GetCurrentSelection();
    bool IsListItem();
    // Outside the one-level document list, opens the selected folder line
    // when it is closed; true when it did.
    bool OpenDirectory();
    // The folder in place as "\\fls0" and "\" folder (nothing more for an
    // empty folder); the buffer holds 257 bytes. Answers folder.
    static char* ConvertPath(char* folder);
    static void String_ToLower(char* text);
    // False for an empty name, and with the error box for a name the
    // storage name checks refuse.
    bool CheckIconName(const char* name);
    // The whole name selected, the cursor at its start (nothing for an
    // empty name).
    void ArrowTextSelectAll();
    // The whole text of the name input.
    QDString GetArrowWinString();
    // Replaces the name input's text, its selection dropped.
    void SetNameText(const char* text);

    FileValidater* validator = nullptr;
    QDFileSystem* fileSystem = nullptr;
    QDFileWindow* tree = nullptr;
    KitString* nameLine = nullptr;   // the path line of the storage form
    // The name row and the one-line name input inside it; the input holds
    // at most nameLimit bytes.
    TabArrowMathWindowQD* nameRow = nullptr;
    MathWindowQD* nameInput = nullptr;
    QDString* fileName = nullptr;
    QDString* pathName = nullptr;
    KitTextButton* leftButton = nullptr;
    KitTextButton* saveButton = nullptr;
    KitTextButton* cancelButton = nullptr;
    KitTextButton* viewButton = nullptr;
    KitBitmapButton* browseButton = nullptr;
    KitMenuBar* menuBar = nullptr;
    // Up one folder (100), create folder (106), search (104) and search
    // again (105); their commands come with the dialog's commands.
    QDTabbedPanel* toolBar = nullptr;
    // The frame's status bar while this dialog shows its own in its place.
    KitStatusBar* replacedStatusBar = nullptr;
    KitThing* replacedStatusParent = nullptr;
    StorageStatusBar* ownStatusBar = nullptr;
    int keypadWasShown = 0;
    int previewShown = 0;
    int nextLineId = 2;
    ActionStates action = 0;
    unsigned char dataType = 0;
    int folderLevel = 0;
    int displayType = 1;  // 1 list view, 0 detail view (action 3)
    KitThing* ownerThing = nullptr;
    char storageFolder[265] = {};
    int storageType = 0;
    char pathText[265] = {};
    int nameLimit = 244;
    char lastEZetName[256] = {};
    // Action 16: the long names of the checked documents, one 530-byte
    // buffer each, filled when OK is accepted.
    char** chosenNames = nullptr;
    int chosenCount = 0;
    bool severalDocuments = false;
    // Set once the delete command ran.
    int deleted = 0;
    // The last search; after "Not Found" the next search again starts at
    // the top.
    QDString searchText;
    unsigned char searchFromTop = 0;
    // The whole name is selected when the dialog next gains the focus.
    int selectNameOnFocus = 0;
    // Set while a save's error box is up: the focus leaves the name alone.
    int errorShownDuringSave = 0;
    // The user agreed to replace the file of that name.
    int overwriteConfirmed = 0;
    // The code a command closed the dialog with (0 none): Execute answers it.
    unsigned short closedWith = 0;
    // Set by the variable manager for its folder export (storage type 4):
    // 1 the checked folders go, 0 the cursor folder.
    // For the variable export (5), the number of checked variables.
    int several = 0;
    VariableManagerMain* variableManager = nullptr;
    // The export sources: the variable screen for type 5, the first
    // dialog's back end and tree for type 6.
    VariableDispMain* variableScreen = nullptr;
    QDFileSystem* exportFileSystem = nullptr;
    QDFileWindow* exportTree = nullptr;
    // The first dialog's current folder, where its files are found.
    QDString exportSourceFolder;
    FileManager fileManager;
    tagFileMngList fileList;
    // The widget that had the focus when the dialog was made is on the
    // screen's saved stack (see NoteFocusOwner); its input state.
    bool focusOwnerNoted = false;
    KitInputStateContainer focusOwnerState;

protected:
    struct Deferred {};
    // For subclasses: the widgets are built, the folder is set up and
    // listed when the subclass calls Start.
    StorageManager(QDString* fileName, QDString* pathName, ActionStates action, unsigned dataType, KitThing* owner,
                   bool storageForm, const char* title, Deferred, bool ownerForm = false);
    void Start();

private:
    // Listing the folders shows a progress popup, which takes the focus
    // and drops it when it closes: the screen would then pass it on to its
    // first window that takes it, and the row typed in lost it, and its
    // caret went to its start. So the dialog notes the focused widget and
    // its input state (the caret) before it builds anything, puts the widget
    // back as the focus, without a focus change, just before its modal run,
    // which hands the focus back to it when the dialog goes, and then puts
    // its caret back. The saved stack forgets a widget that leaves the tree
    // meanwhile, and the state a window that is gone.
    void NoteFocusOwner();
    void PutFocusOwnerBack();
    void Build(bool storageForm, const char* title);
    void AddButtons(bool storageForm);
    bool ReadOnlyName() const;
    // An editable name input's first text: the last file name, else
    // "Default.vqd" for the whole-state save.
    const char* InitialName() const;
    void BuildSideways();
    // A fresh soft keyboard as the keypad's letters page (7 on the turned
    // display, else 5), and that page chosen.
    void InstallSoftKeyboard(int singlePage);
    void SelectLettersPage();
    // The main-memory form's tree with a name line (actions 0-2, 4, 5).
    bool TreeAndNameLine() const { return !storageForm && (action <= 2 || action == 4 || action == 5); }
    void ReplaceStatusBar();
    // The frame's own status bar back in place of the dialog's.
    void PutStatusBarBack();
    // The name row over row with the name input inside it; an editable
    // input selects its whole name when it takes the focus.
    void AddNameRow(const KitRect& row, const KitRect& inner, const char* text, bool editable);
    void SelectNameOnFocus();
    void AddToolBar();
    int ExportVariables(const char* destination);
    int ExportFiles(const char* destination);
    int PopulateMainMemory(QDFileList* list, const char* folder, int& nextId, int indent);
    void SelectMainMemoryPath();
    QDLineItem* SelectedLine();
    bool started = false;
    bool storageForm = false;
    bool ownerForm = false;
};
