/*
 * Builds a dialog around one inner positioning window. Each constructor sets up the QDDialog base
 * and then runs Fit, which insets the client rectangle and puts the window over it; from then on
 * Add and AddToEnd pass widgets through to that window. The window has the dialog as its delegate
 * and asks it to validate before a confirming click goes through.
 */
#include "apps/shared/dialogs/QDAutoFitDialog.h"

#include "toolkit/kit/ToolkitHostServices.h"

namespace {

QDDialog::KeypadState KeypadFor(QDDialog::DialogSize size, QDDialog::KeypadState keypad) {
    // Size 0 keeps the caller's keypad state even when sideways.
    return size != 0 && IsSideway() ? QDDialog::KeypadBehind : keypad;
}

} // namespace

QDAutoFitDialog::QDAutoFitDialog(DialogSize size, DialogPosition position, const char* title, KeypadState keypad)
    : QDDialog(size, position, title, nullptr, 4, KeypadFor(size, keypad)) {
    Fit();
}

QDAutoFitDialog::QDAutoFitDialog(const KitRect& r, const char* title, KeypadState keypad)
    : QDDialog(r, title, nullptr, 4, keypad) {
    Fit();
}

// Without a size of its own the dialog starts as the standard one (full
// width) and shrinks to its rows; from an empty rectangle it could only stay
// empty.
QDAutoFitDialog::QDAutoFitDialog(const char* title, KeypadState keypad) : QDDialog(0, 0, title, nullptr, 4, keypad) {
    Fit();
}

void QDAutoFitDialog::Fit() {
    InitClient();
    clientRect.left = static_cast<short>(fullRect.left + 5);
    // Only the top builds on what InitClient left in clientRect, so that call must come first.
    clientRect.top = static_cast<short>(clientRect.top + 2);
    clientRect.right = static_cast<short>(fullRect.right - 5);
    clientRect.bottom = static_cast<short>(fullRect.bottom - 7);
    AddPositionWindow();
}

void QDAutoFitDialog::AddPositionWindow() {
    // A repeated call resizes the existing window instead of making a second one.
    if (window)
        window->Resize(clientRect);
    else
        window = new QDPositioningWindow(clientRect);
    window->delegate = this;
    container = window;
    QDDialog::Add(window, 0);
}

void QDAutoFitDialog::Add(KitThing* thing, int draw) {
    // The window itself must go to the dialog, or it would be added to itself.
    if (window && thing != window)
        window->Add(thing, draw);
    else
        QDDialog::Add(thing, draw);
}

void QDAutoFitDialog::AddToEnd(KitThing* thing, int draw) {
    if (window && thing != window)
        window->AddToEnd(thing, draw);
    else
        QDDialog::AddToEnd(thing, draw);
}

QDAutoComboBox::QDAutoComboBox(int right, int bottom, unsigned short id, unsigned short style)
    : KitComboBox(KitRect(0, 0, static_cast<short>(right), static_cast<short>(bottom)), id, style) {}
