// The sort dialogs of the list editor: SortMessageWindow asks how many
// lists take part (1 to 6), then a SortSubWindow asks for each list in
// turn, the first being the base list whose values decide the order; the
// others follow it element by element. Nothing is sorted unless every list
// was chosen and the numeric kernel sorts them all.
#pragma once

#include <string>

#include "mathedit/windows/QDDialog.h"

class KitComboBox;
class KitTextBox;
class ListSelectComboBox;

class SortSubWindow : public QDDialog {
public:
    static constexpr unsigned short kListBoxId = 2401;
    // The dialog for list number index (0 the base list) of listCount;
    // exclude (ordinals ended by 0) is offered no more from index 1 on. On
    // OK the choice goes to folder and name (9 bytes each) and its ordinal
    // to *chosenOrdinal.
    SortSubWindow(int titleMessage, int listCount, int index, short* exclude, unsigned char* folder,
                  unsigned char* name, short* chosenOrdinal);
    ~SortSubWindow() override;
    unsigned short Message(const KitMessage& m) override;

    ListSelectComboBox* ListBox() const { return box; }
    const char* PromptText() const { return prompt.c_str(); }

private:
    std::string prompt;
    ListSelectComboBox* box = nullptr;
    unsigned char* folder;
    unsigned char* name;
    short* chosenOrdinal;
};

class SortMessageWindow : public QDDialog {
public:
    static constexpr unsigned short kCountBoxId = 2400;
    // The first two arguments are not used.
    SortMessageWindow(short, short, bool ascending, int titleMessage);
    ~SortMessageWindow() override;
    // On OK: the lists asked for and sorted (errors shown); then the
    // dialog ends as OK and Cancel end it.
    unsigned short Message(const KitMessage& m) override;

    KitComboBox* CountBox() const { return countBox; }
    // The error of the last OK (0: sorted, or cancelled in a sub-dialog).
    int Result() const { return result; }

private:
    int ChooseAndSort();

    std::string question;
    KitComboBox* countBox = nullptr;
    int titleMessage;
    unsigned char ascending;
    unsigned char baseFolder[9] = {};
    unsigned char baseName[9] = {};
    unsigned char folders[5][9] = {};
    unsigned char names[5][9] = {};
    short exclude[7] = {};
    int excludeCount = 0;
    int result = 0;
};
