// The product's modal dialog base: standard sizes and positions that follow
// the virtual screen, the soft keypad while the dialog is open (shown under
// it and switched to a page when the dialog asks, given back as it was when
// the dialog ends), and a modal run in which the pen reaches only the
// dialog and the shown keypad.
#pragma once

#include "toolkit/kit/KitDialog.h"

class QDDialog : public KitDialog {
public:
    // What the dialog wants of the keypad: 0 leave it alone, 1 show it
    // while open, 2 leave it but let it go behind (status bit 0x4000
    // cleared), 3 and above show it on page (state - 3).
    using KeypadState = int;
    enum : int { KeypadLeave = 0, KeypadShow = 1, KeypadBehind = 2, KeypadPage0 = 3 };
    // Sizes 0-5 (heights 131, 283, 383, 499, 175, 313); positions 0 top,
    // 1 middle, 2 bottom.
    using DialogSize = int;
    using DialogPosition = int;
    static constexpr short Width = 314;
    // Levels with a keypad record: 0-4.
    static constexpr int RecordedLevels = 5;

    QDDialog(const KitRect& rect, const char* title, KitThing* owner, unsigned short style, KeypadState state);
    QDDialog(const char* title, KitThing* owner, unsigned short style, KeypadState state);
    QDDialog(DialogSize size, DialogPosition position, const char* title, KitThing* owner, unsigned short style,
             KeypadState state);
    ~QDDialog() override;

    unsigned short Message(const KitMessage& m) override;
    unsigned short ExecuteDispatch(KitMessage& m) override;
    virtual bool ShouldDispatchMessage(KitPoint& p);
    // Whether the key is an Esc that the focused math field would swallow
    // unused, so that it closes the dialog as its Cancel does.
    bool EscIsCancel(const KitMessage& m);

    // The rectangle of a standard dialog on the current screen.
    static KitRect StandardRect(DialogSize size, DialogPosition position);
    static short StandardHeight(DialogSize size);

    void PerhapsShowKeypad();
    void PerhapsHideKeypad();
    // The current level's record: byte 0 (shown by the dialog), 1 (was
    // on), 2 (had status bit 0x4000). Levels without a record read 0 and
    // drop writes.
    unsigned char NeedToToggleKeypad();
    unsigned char OriginalKeypadWasOn();
    unsigned char OriginalKeypadOnTop();
    void NeedToToggleKeypad(unsigned char v);
    void OriginalKeypadWasOn(unsigned char v);
    void OriginalKeypadOnTop(unsigned char v);
    void DispatchPointerMessage(KitMessage* m);
    void SetPlainTitle();

    bool keypadToggleAllowed = true;
    unsigned char savedKeypadPage = 0;
    bool keypadShownByDialog = false;
    KeypadState keypadState = KeypadLeave;
    bool framelessKeypadToggle = false;

private:
    void InitKeypad(KeypadState state);
    // Nested dialogs past the recorded levels leave the keypad alone.
    bool Recorded() const;
    unsigned char RecordByte(int i);
    void SetRecordByte(int i, unsigned char v);
    // The keypad command (46, 872) during the modal run.
    unsigned short KeypadCommandDispatch(KitMessage& m);
    // The keypad command reaching the dialog.
    void KeypadCommand(const KitMessage& m);
    // KitWindow's dispatch; a result that ends the run gives the keypad
    // back first.
    unsigned short EndingDispatch(KitMessage& m);
    // The keypad on, behind this dialog (in front of the rest).
    void PutKeypadBehind();
    // The keypad was on behind this dialog when it opened (it goes behind
    // a dialog that asks so; a dialog that leaves it finds it behind the
    // dialogs under it).
    bool keypadBehindAtOpen = false;
    // The keypad came on again while a box in front of this dialog ran.
    bool keypadBackPending = false;
};
