// A window that holds a dialog's lines (a label and one control each) as a
// column of rows, lays them out, sizes itself and its dialog to them, adds
// the buttons, centres the dialog in the application area and walks the
// focus from line to line. OK, Yes, EXE and Set reach the dialog only when
// every control checks out.
#pragma once

#include "apps/shared/dialogs/PositionTree.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "toolkit/kit/KitWindow.h"

class KitComboBox;

class QDPositioningWindow : public KitWindow, public QDValidatingThing {
public:
    static constexpr unsigned char TypePositioningWindow = 36;
    static constexpr short MinimumWidth = 204;
    // Only the closed part of a combo box counts for its line.
    static constexpr short ComboClosedExtent = 28;

    explicit QDPositioningWindow(const KitRect& r);
    ~QDPositioningWindow() override;

    unsigned short Message(const KitMessage& m) override;
    // The window's own resize; it does not lay out again.
    void Resize(KitRect r) override;

    // flags bit 0: the label's cell keeps its width; bit 1: the control's.
    void AddDialogRow(const char* label, KitThing* control, int flags);
    void AddDialogRow(int messageNumber, KitThing* control, int flags);
    void PositionItems();
    // reach: a bottom the window keeps at least (0 for none).
    void SizeToChildren(bool roomForButtons, short reach = 0);
    void AddOkCancelButtons();
    void AddOkCancelDefaultButtons();
    void PositionInModule();
    void Position(KitRect area);
    void FitOkCancelButtons();
    // The same, the window reaching down far enough to hold list's open
    // list whole (over the rows and buttons below it): a short list a
    // dialog does not take in is cut at its bottom edge.
    void FitOkCancelButtons(const KitComboBox* list);
    void PositionOkCancelButtons();
    KitRect ChildrenRect();
    static KitRect GetDialogItemRect(KitThing* t);
    KitThing* FindThingAbove(KitThing* control);
    KitThing* FindThingBelow(KitThing* control);

    PositionColumn* column = nullptr;
    unsigned short autoIds = 0;

private:
    unsigned short StringMessage(const KitMessage& m);
    void AddButton(short left, const char* text, unsigned short id);
    void Focus(KitThing* t);
};

// The same measure for any thing: a combo box counts twice the height of
// the letter "A" of the default font.
KitRect GetDialogItemRect(KitThing* t);
