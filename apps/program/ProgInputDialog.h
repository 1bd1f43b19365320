// The dialog behind New File, Open File, Save As and Backup File: a kind
// (normal program, text program or function), a folder and a name, typed
// or chosen among the folder's programs. OK answers 1002 with the caller's
// buffers filled, Cancel 1003.
#pragma once

#include <string>

#include "mathedit/windows/QDDialog.h"

class KitComboBox;
class KitPrompt;
class KitString;
class ProgFileComboBox;
class ProgFolderComboBox;

// Dialog modes.
constexpr int PROG_DIALOG_OPEN = 1;
constexpr int PROG_DIALOG_NEW = 2;
constexpr int PROG_DIALOG_SAVE_AS = 3;
// A type to choose for a folder and name shown as text (nothing opens it).
constexpr int PROG_DIALOG_TYPE_ONLY = 4;
// Kind bytes.
constexpr unsigned char PROG_KIND_NORMAL = 0;
constexpr unsigned char PROG_KIND_COMPRESSED = 1;
constexpr unsigned char PROG_KIND_TEXT = 2;
constexpr unsigned char PROG_KIND_FUNCTION = 3;

constexpr unsigned short PROG_DIALOG_OK_ID = 1002;
constexpr unsigned short PROG_DIALOG_CANCEL_ID = 1003;

// What OK does with a folder and name: 0 closes the dialog, else the error
// to show (the dialog stays). Opening a locked program asks first
// (*askLocked); New File and Save As refuse existing names (24).
int ProgInputCheck(int mode, const char* folder, const char* name, bool* askLocked);

class ProgInputDialog : public QDDialog {
public:
    ProgInputDialog(const char* title, char* folder, char* name, unsigned char* kind, int mode);
    unsigned short Message(const KitMessage& m) override;

    ProgFileComboBox* FileCombo() const { return fileCombo; }
    KitString* NameField() const { return nameField; }
    ProgFolderComboBox* FolderCombo() const { return folderCombo; }
    KitComboBox* TypeCombo() const { return typeCombo; }

private:
    char* folder;
    char* name;
    unsigned char* kind;
    int mode;
    int listType;
    KitComboBox* typeCombo = nullptr;
    ProgFolderComboBox* folderCombo = nullptr;
    ProgFileComboBox* fileCombo = nullptr;
    KitString* nameField = nullptr;
};

// Runs the dialog modally: 1002 (OK) or 1003.
int ProgRunInputDialog(const char* title, char* folder, char* name, unsigned char* kind, int mode);

// Tests answer for the user: 1002 with the buffers filled, or 1003.
struct ProgFileDialogHooks {
    int (*run)(int mode, char* folder, char* name, unsigned char* kind) = nullptr;
};
ProgFileDialogHooks& progFileDialogHooks();
