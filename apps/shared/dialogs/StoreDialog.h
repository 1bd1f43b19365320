// Names a main-memory variable: a folder and a name, typed to store
// something new (store mode) or chosen among the folder's variables of one
// type to read one back (recall mode). The caller stores or reads itself.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitComboBox;
class KitPrompt;
class LineEdit;
struct _FOLDERDISPLISTSTRUCT;

class StoreDialog : public QDDialog {
public:
    static constexpr unsigned short kFolderBoxId = 2083;
    static constexpr unsigned short kNameId = 2084;
    // Recall mode: whether a variable of the dialog's type is one the
    // caller can read. Store mode: whether an existing variable is of the
    // kind the caller stores, so that it is written over without a question.
    using NameFilter = bool (*)(const char* folder, const char* name);

    // Store mode. folder holds at least 9 bytes, name 9.
    StoreDialog(const char* title, unsigned char* folder, unsigned char* name, unsigned char type, bool viewWindow);
    // Recall mode when recall is not 0.
    StoreDialog(const char* title, unsigned char* folder, unsigned char* name, unsigned char type, int recall,
                bool viewWindow);
    ~StoreDialog() override;

    unsigned short Message(const KitMessage& m) override;
    // Fills the folder box and selects the current folder: 0 or the
    // main-memory error.
    int SetCurrentComboBox();
    // Fills the name box with the folder's variables of the dialog's type;
    // the number of variables in the folder (0 for none or no folder).
    int MakeValCombDisp(const unsigned char* folder);
    // Recall mode: lists from now on only the names accept takes (all for
    // null), the current folder's list filled again.
    void SetNameFilter(NameFilter accept);
    // Store mode: the variables written over without a question (by
    // default those of the dialog's type); OK on any other existing
    // variable asks first, and No keeps the dialog open.
    void SetSameKind(NameFilter same) { sameKind = same; }

    KitComboBox* FolderBox() const { return folderBox; }
    KitComboBox* NameBox() const { return nameBox; }
    LineEdit* NameField() const { return nameField; }
    int FolderCount() const { return folderCount; }

private:
    void StoreDialog_(unsigned char* folder, unsigned char* name, unsigned char type, bool viewWindow);
    // OK: 1 to close, 0 to stay.
    int CheckAndWrite();
    void SelectedFolderName(unsigned char* out);
    // Store mode, the buffers filled: true when the named variable may be
    // written (none there, one of the kind, or the user agreed).
    bool MayReplace();

    _FOLDERDISPLISTSTRUCT* folderList = nullptr;
    int folderCount = 0;
    unsigned char* folderBuffer = nullptr;
    unsigned char* nameBuffer = nullptr;
    int recallMode = 0;
    unsigned char variableType = 0;
    NameFilter nameFilter = nullptr;
    NameFilter sameKind = nullptr;
    KitPrompt* typeLabel = nullptr;
    KitPrompt* folderLabel = nullptr;
    KitPrompt* nameLabel = nullptr;
    KitComboBox* folderBox = nullptr;
    KitComboBox* nameBox = nullptr;
    LineEdit* nameField = nullptr;
};

// 1 after showing error 47 when the variable exists and is locked or
// protected, else 0.
int MCSProtectCheck(const unsigned char* folder, const unsigned char* name);
// 1 when the variable exists.
int Exist(const unsigned char* folder, const unsigned char* name);
// The warning before a variable of another kind is written over, with its
// name: true when the user chose OK.
bool AskOverwriteVariable(const char* name);
// Whether a number may go into folder\name: nothing there, a number
// (decimal, or exact as Main stores it), or a locked variable, which the
// write itself refuses; any other kind only after AskOverwriteVariable.
bool MayWriteNumberOver(const char* folder, const char* name);

// Runs a store dialog modally (store mode for recall 0); 1002 with folder
// and name filled, else the id that ended it. In recall mode accept, when
// given, limits the names offered to those the caller can read; in store
// mode it tells the existing variables of the caller's kind (see
// SetSameKind).
int RunStoreDialog(const char* title, unsigned char* folder, unsigned char* name, unsigned char type, int recall,
                   bool viewWindow, StoreDialog::NameFilter accept = nullptr);

// Answers that stand in for the user in the modal runs (tests).
struct StoreDialogHooks {
    int (*run)(unsigned char type, int recall, unsigned char* folder, unsigned char* name) = nullptr;
};
StoreDialogHooks& storeDialogHooks();
