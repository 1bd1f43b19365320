// The shift-key assignment dialog: pick one of the 26 keys, see what it
// types while shift is active, and give it a text, an editing command, an
// empty assignment or the defaults. Every change is stored at once; the
// caller backs the list up to undo a cancelled dialog.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitSignal.h"

class KitComboBox;
class KitStatusBar;
class KitString;

class ShiftKeyAssignDialog : public QDDialog {
public:
    enum : unsigned short {
        KeyComboId = 458,
        SetId = 448,
        CutId = 450,
        CopyId = 452,
        PasteId = 454,
        ClearId = 456,
        UndoId = 460,
        DefaultId = 1034,
        FirstKeyItemId = 230,
    };
    static constexpr unsigned short MsgKeyChosen = SignalType(KeyComboId, 13);

    ShiftKeyAssignDialog();
    ~ShiftKeyAssignDialog() override;

    unsigned short Message(const KitMessage& m) override;
    void UpdateFromKeyPick();
    // The 26 key names as items 230-255 of any combo box, in slot order.
    static void PopulateKeyEntries(KitComboBox* combo);
    // The status line's text as last shown.
    const char* StatusText() const;

    int slot = 0;
    KitString* edit = nullptr;
    KitComboBox* combo = nullptr;
    KitStatusBar* frameStatusBar = nullptr;
    KitStatusBar* ownStatusBar = nullptr;
};

// The command code of row r (0 Cut, 1 Paste, 2 Copy, 3 Undo, ...) as the
// three bytes 0x01, " ", letter; its label; the command id the keypad sends;
// the message of the label in the user's language, the text of the dialog's
// button for the command (0 for a label that is a symbol or a function).
struct ShiftKeyCommand {
    char code[4];
    const char* label;
    unsigned short command;
    int message = 0;
};
extern const ShiftKeyCommand keyToMessageInfo[8];
