// A dialog whose client area is one positioning window: every widget added
// to the dialog goes to that window, which lays the lines out, and OK only
// closes the dialog when every control checks out.
#pragma once

#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/widgets/KitComboBox.h"

class QDAutoFitDialog : public QDDialog, public QDValidatingThing {
public:
    QDAutoFitDialog(DialogSize size, DialogPosition position, const char* title, KeypadState keypad);
    QDAutoFitDialog(const KitRect& r, const char* title, KeypadState keypad);
    QDAutoFitDialog(const char* title, KeypadState keypad);

    void Add(KitThing* thing, int draw) override;
    void AddToEnd(KitThing* thing, int draw) override;
    void AddPositionWindow();

    QDPositioningWindow* window = nullptr;

private:
    void Fit();
};

// A combo box built at the origin for a positioning window to place.
class QDAutoComboBox : public KitComboBox {
public:
    QDAutoComboBox(int right, int bottom, unsigned short id, unsigned short style);
};
