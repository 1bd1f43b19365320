/*
 * Builds a modal warning from an error code and returns what the modal run answers. The order
 * matters: the buttons come first because the text area is measured from them, then the text box,
 * then centring.
 */
#include "mathedit/windows/QuitErrorWindow.h"

#include <string>

#include "core/SystemHooks.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {
constexpr int kInsufficientMemory = 353;
constexpr int kExceptionError = 415;
constexpr int kCannotSave = 2207;
constexpr int kMemButton = 2208;
constexpr int kWarningTitle = 450;
constexpr unsigned short kButtons = 0x620;  // OK, 1008, Cancel
constexpr unsigned short kMemId = 1008;
constexpr unsigned short kTextStyle = 33857;
constexpr unsigned short kScrollingTextStyle = 33858;
constexpr short kMostLines = 9;
const KitRect kDialogRect(0, 0, 313, 283);
} // namespace

// Codes below 1 show the insufficient memory text, and so does a code that maps only to the
// general exception message. The cannot-save text is appended in each case.
int QuitErrorWindow(int code) {
    int message = kInsufficientMemory;
    if (code >= 1) {
        message = systemHooks().FileErrorToLangNo(code);
        if (message == kExceptionError) message = kInsufficientMemory;
    }
    // The text box borrows the text: it lives until the dialog is gone.
    std::string text = systemHooks().GetLangText(message);
    text += systemHooks().GetLangText(kCannotSave);

    auto* dialog = new QDDialog(systemHooks().GetLang(kWarningTitle), nullptr, KitThing::BorderNone, 0);
    SmartKitWindow handle(dialog);
    dialog->Resize(kDialogRect);
    dialog->AddButtons((short)kButtons, 0);
    KitThing* mem = dialog->Find(kMemId, 0);
    if (auto* button = dynamic_cast<KitTextButton*>(mem)) button->DataSet(systemHooks().GetLang(kMemButton));

    const KitRect& c = dialog->clientRect;
    // The text ends 7 pixels above the button, or 12 above the client's bottom edge if the button
    // was not found.
    const short bottom = mem ? (short)(mem->fullRect.top - 7) : (short)(c.bottom - 12);
    const KitRect area((short)(c.left + 7), (short)(c.top + 7), (short)(c.right - 7), bottom);
    auto* box = new KitTextBox(area, 0, kTextStyle, text.data(), KitTextBox::NoMaximum);
    // The line count is known only once the box has laid out its text, so it is built plain first.
    // Nine lines stay plain; ten switch to the scrolling style, and the box is set up again and
    // resized to the same area.
    if (box->lineCount > kMostLines) {
        box->Style(kScrollingTextStyle);
        box->InitClient();
        box->SetScrollMode(KitWindow::ScrollVertical);
        box->Resize(area);
    }
    dialog->Add(box, 0);
    if (KitPresentationManager* pm = KitThing::Presentation()) pm->Center(dialog);
    return handle.DoModal();
}
