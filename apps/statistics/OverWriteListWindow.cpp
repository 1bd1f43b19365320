/*
 * Asks a two-button question: the text fills the client area down to a strip at the bottom that
 * holds OK and Cancel, and focus starts on OK.
 */
#include "apps/statistics/OverWriteListWindow.h"

#include "system/Messages.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"

OverWriteListWindow::OverWriteListWindow()
    : QDDialog(1, 1, GetLangText(123), nullptr, 4, KeypadBehind), question(GetLangText(659)) {
    const KitRect& c = clientRect;
    // The box ends 41 above the client bottom and the button row starts at 40, so the two don't
    // overlap. It is handed the characters of question, so that string must not change while the
    // box exists.
    Add(new KitTextBox(KitRect(static_cast<short>(c.left + 6), static_cast<short>(c.top + 6),
                               static_cast<short>(c.right - 6), static_cast<short>(c.bottom - 41)),
                       0, 0x0401, question.data(), 1000),
        0);
    const short top = static_cast<short>(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 103),
                                         static_cast<short>(top + 35)),
                                 GetLangText(93), kOk, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 2),
                                             static_cast<short>(top + 35)),
                                     GetLangText(94), kCancel, 0x8080, 0xFFFF);
    Add(ok, 0);
    Add(cancel, 0);
    SetDefaultFocus(ok);
}

OverWriteListWindow::~OverWriteListWindow() {
    // The text box reads the question until it is gone.
    DeleteChildren();
}
