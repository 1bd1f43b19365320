// The combo box that offers the lists to choose from: list1 to list6, the
// other lists shown in the list editor's columns and, optionally, the
// frequency choice "1". Item ids are the candidates' ordinals, so an
// excluded candidate leaves a gap but never shifts the others.
#pragma once

#include "toolkit/widgets/KitComboBox.h"

class ListSelectComboBox : public KitComboBox {
public:
    // exclude: ordinals not offered, ended by 0 (null: none). The fifth
    // argument is kept for the callers that pass it; it changes nothing.
    ListSelectComboBox(const KitRect& r, short selected, bool withOne, unsigned short id, bool, const short* exclude);
    // The named list (folder and name up to 8 bytes each) is the choice;
    // one no column shows is added after the others.
    ListSelectComboBox(const KitRect& r, const char* folder, const char* name, bool withOne, unsigned short id,
                       bool showFolders, const short* exclude);

    void MakeData(short selected, bool withOne, const short* exclude, const char* folder, const char* name,
                  bool showFolders);
    // Folder and name (9 bytes each) of the choice; a system list comes
    // back by its 2-byte code. True for the frequency choice "1".
    bool SelectedItemName(char* folder, char* name);

    unsigned short HighestId() const { return highestId; }

private:
    void AddItem(const char* text, unsigned short itemId);

    unsigned short highestId = 0;
};

// Splits "folder\name" (folder "system" without a backslash) into folder
// and name, 9 bytes each; a system list's name becomes its 2-byte code.
// True for the frequency "1".
bool SplitListReference(const char* text, char* folder, char* name);

// The four plot marks of a StatGraph; the item id is the stored mark.
class MarkSelectComboBox : public KitComboBox {
public:
    MarkSelectComboBox(const KitRect& r, short mark, unsigned short id);
};
