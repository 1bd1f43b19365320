// The drop-down list of every list variable in main memory, from which the
// cash-flow page imports a list: the lists of "main" and the user folders,
// shown as folder, backslash and name, then the six system lists under
// their reserved names.
#pragma once

#include "core/QDString.h"
#include "toolkit/widgets/KitComboBox.h"

struct MCSFolderRecord;

// An entry of the list: its text, and the folder and name of the list
// variable it stands for.
class ListPrompt : public KitComboBoxItemPrompt {
public:
    ListPrompt(const char* text, unsigned short id, const char* folder, const char* name);

    QDString folder;
    QDString name;
};

class QDListSelection : public KitComboBox {
public:
    // Called for each list variable of a folder with the folder's name and
    // the variable's (each at most 8 characters) twice, as the text and as
    // the path, and the running count.
    using ItemFunction = void (QDListSelection::*)(const char* textFolder, const char* textName, const char* folder,
                                                   const char* name, int& count);

    QDListSelection(const KitRect& rect, unsigned short id, unsigned short style);
    ~QDListSelection() override;

    // Fills the list from main memory: "main" and the user folders nearest
    // the work folder first, then the system folder. Answers the system
    // folder search's error number, else 0.
    int PopulateList();
    // Every list variable of the folder whose entries lie within main
    // memory.
    void EnumerateFolder(const MCSFolderRecord* folder, int& count, ItemFunction item);
    // Adds an entry shown as textFolder\textName (textName alone without a
    // folder), standing for folder/name, with id count, and counts it.
    void AddItem(const char* textFolder, const char* textName, const char* folder, const char* name, int& count);
    // Only the system lists (list1-list6), shown under their reserved names.
    void AddSystemItem(const char* textFolder, const char* textName, const char* folder, const char* name,
                       int& count);
    // The position of the entry standing for folder/name; 0 (the first)
    // when none does.
    short IndexOf(const QDString& folder, const QDString& name);
    // The chosen list's folder and name; both untouched with no choice.
    void GetPath(QDString& folder, QDString& name);
};
