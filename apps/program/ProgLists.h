// The program application's current folder (it follows the main memory's
// current folder but may also be "library") and its two combo boxes: the
// folders a user may see and the programs or functions of the current
// folder by list type.
#pragma once

#include <vector>

#include "toolkit/widgets/KitComboBox.h"

struct _FOLDERDISPLISTSTRUCT;

// List types of ProgFileComboBox.
constexpr int PROG_LIST_ALL = 0;        // programs, then functions (functions left out past 300)
constexpr int PROG_LIST_PROGRAMS = 1;   // every type-71 variable
constexpr int PROG_LIST_FUNCTIONS = 2;  // type-72 variables
constexpr int PROG_LIST_NORMAL = 3;     // type-71 with header word 1
constexpr int PROG_LIST_TEXT = 4;       // type-71 with header word 0
constexpr int PROG_LIST_MAX = 300;

void ProgGetCurrentFolder(char* folder);
// Makes folder current (a missing folder other than "library" falls back
// to "main", also in the caller's buffer); the last main-memory result.
int ProgSetCurrentFolder(char* folder);
void ProgInitCurrentFolder();
void ProgCurrentFolderChangeFlagSet();
int ProgCurrentFolderChangeFlagGet();
void ProgCurrentFolderChangeFlagClr();

// How many names the list type has in the current folder.
int GetProgDataNumber(int listType);
// The names of the list type in the current folder, at most 300.
std::vector<std::string> ProgListNames(int listType);

// Selects the combo box's item whose text is the string, or the first
// item when none is.
void SetSelectionByString(KitComboBox* combo, const char* string);

class ProgFolderComboBox : public KitComboBox {
public:
    ProgFolderComboBox(const KitRect& rect, unsigned short id, unsigned short style);
    ~ProgFolderComboBox() override;
    void ReSetFolderDataComboBox();
    // The selected folder's name ("" for none).
    std::string GetFolderComboData();

private:
    _FOLDERDISPLISTSTRUCT* list = nullptr;
    int count = 0;
};

class ProgFileComboBox : public KitComboBox {
public:
    ProgFileComboBox(const KitRect& rect, unsigned short id, unsigned short style, int listType);
    // 0, or 95 when fewer names were found than counted.
    int ReSetFileDataComboBox(int listType, const char* keep);
    std::string GetFileComboData();
    const std::vector<std::string>& Names() const { return names; }
    int ListType() const { return listType; }

private:
    std::vector<std::string> names;
    int listType;
    bool filled = false;
};
