// What the set-up menu's format dialogs share: a standard dialog (class 5
// when sideways) with Set, Cancel and Default on its bottom line, labels
// over drop-down lists and check boxes, tabbed pages when sideways. Set
// writes the controls back and ends the run with 1023; Cancel writes
// nothing; Default only sets the controls to the default choices.
#pragma once

#include <initializer_list>
#include <vector>

#include "mathedit/windows/QDDialog.h"

class KitCheckBox;
class KitComboBox;
class KitNotebook;
class KitPrompt;
class KitTextButton;
class KitWindow;

class SetupDialog : public QDDialog {
public:
    static constexpr unsigned short SetId = 1023;
    static constexpr unsigned short CancelId = 1003;
    static constexpr unsigned short DefaultId = 1034;
    static constexpr unsigned short OkId = 1002;

    // uprightSize: the size class when upright (1-3).
    SetupDialog(int titleMessage, DialogSize uprightSize);

    unsigned short Message(const KitMessage& m) override;

    // Reads every control and stores it (Set).
    virtual void WriteSettings() = 0;
    // Sets every control to its default choice (Default).
    virtual void ShowDefaults() = 0;

    KitTextButton* SetButton() const { return setButton; }
    // Where the page controls go: the notebook's pages when sideways (or
    // when the dialog always has tabs), else the dialog.
    KitThing* Page(int i) const;

protected:
    // Set at left + 5, Cancel centred, Default at right - 100, 40 above the
    // client's bottom; Set takes the first focus.
    void AddButtons(bool withDefault = true);
    KitPrompt* AddLabel(KitThing* into, short x, short y, int message);
    KitPrompt* AddLabel(KitThing* into, short x, short y, const char* text);
    // A drop-down list under label, from x to right, its open extent reaching
    // label bottom + extent; entries by message number (0 ends).
    KitComboBox* AddCombo(KitThing* into, const KitPrompt* label, short x, short right, short extent,
                          unsigned short id, std::initializer_list<unsigned short> messages);
    KitCheckBox* AddCheck(KitThing* into, short x, short y, const char* text, unsigned short id);
    KitCheckBox* AddCheck(KitThing* into, short x, short y, int message, unsigned short id);
    // A notebook over the client area less the button line, one page per tab.
    KitNotebook* AddNotebook(unsigned short id, std::initializer_list<int> tabs, bool resizable);
    // Top of page i's area (the client's top without pages).
    short PageTop(int i) const;
    short PageLeft(int i) const;
    short PageRight(int i) const;
    // Whether Default moves the focus to Set (else to the dialog itself).
    bool defaultFocusesSet = true;

    KitTextButton* setButton = nullptr;
    KitNotebook* notebook = nullptr;
    std::vector<KitWindow*> pages;
};

// A combo box's selected index, -1 without selection.
short SelectedIndex(KitComboBox* box);
void SelectIndex(KitComboBox* box, int index);
bool Checked(KitCheckBox* box);
void Check(KitCheckBox* box, bool on);
