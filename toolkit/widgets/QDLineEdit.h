// A one-line edit field with Copy and Paste buttons at its right end inside
// one sunken frame. The buttons send the field the toolkit's copy (34) and
// paste (35) messages, so a paste through the button is undoable like a
// typed one.
#pragma once

#include "toolkit/kit/KitButton.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/kit/KitSignal.h"

class QDCopyButton : public KitButton {
public:
    QDCopyButton();
    void Draw() override;
};

class QDPasteButton : public KitButton {
public:
    QDPasteButton();
    void Draw() override;
};

class QDLineEdit : public QDKitString {
public:
    enum : unsigned short { IdCopy = 1027, IdPaste = 1028 };
    enum : unsigned short { MsgCopyClicked = SignalType(IdCopy), MsgPasteClicked = SignalType(IdPaste) };

    QDLineEdit(const KitRect& rect, const char* text, unsigned short id, unsigned short style, short maxLength);
    QDLineEdit(short x, short y, short width, const char* text, unsigned short id, unsigned short style,
               short maxLength);
    QDLineEdit(short x, short y, const char* text, unsigned short id, unsigned short style, short maxLength);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawMarked() override;

    void AddButtons();
    // Places the buttons and the text area in the field's rectangle.
    void PositionButtons();
    void StringDraw();

    QDCopyButton* copyButton = nullptr;
    QDPasteButton* pasteButton = nullptr;
};
