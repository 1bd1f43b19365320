#include "apps/financial/ListSelectionDialog.h"

#include <cstring>

#include "apps/financial/QDListSelection.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextBox.h"

namespace {

// The standard buttons' bits in a window's button style.
constexpr unsigned short kOkButton = 0x20, kCancelButton = 0x400;

} // namespace

ListSelectionDialog::ListSelectionDialog(QDString& folder, QDString& name)
    : QDDialog(1, 1, GetLangText(2139), nullptr, 4, KeypadBehind), folder(folder), name(name) {
    id = kId;
    // OK and Cancel: the dialog is run modally and only a button (or EXE,
    // which presses OK) ends it.
    AddButtons(static_cast<short>(kOkButton | kCancelButton), 0);
    const KitRect c = clientRect;
    auto* prompt = new KitPrompt(static_cast<short>(c.left + 20), static_cast<short>(c.top + 20), GetLangText(2140), 0,
                                 0x4041, KitTextThing::GetBasicFont());
    Add(prompt, 0);
    KitThing* ok = Find(kOk, 1);
    const short bottom = ok ? ok->fullRect.top : c.bottom;
    const short top = static_cast<short>(prompt->fullRect.bottom + 10);
    // Made as tall as the open list may grow: down to 10 pixels above OK.
    // The box shows closed; made only as tall as that, its list would open
    // to no more than the closed line.
    const short listBottom = static_cast<short>(bottom - 10 > top + KitComboBox::ClosedHeight
                                                    ? bottom - 10
                                                    : top + KitComboBox::ClosedHeight);
    selection = new QDListSelection(
        KitRect(static_cast<short>(c.left + 20), top, static_cast<short>(c.right - 20), listBottom), kList, 2);
    // The box fills itself when made: filled again, every list came twice.
    Add(selection, 0);
    selection->KitList::SetSelected(static_cast<short>(selection->IndexOf(folder, name)));
    const char* text = GetLangText(2141);
    note = new char[std::strlen(text) + 1];
    std::strcpy(note, text);
    const short noteTop = static_cast<short>(selection->fullRect.top + KitComboBox::ClosedHeight + 20);
    Add(new KitTextBox(KitRect(static_cast<short>(c.left + 20), noteTop, static_cast<short>(c.right - 20),
                               static_cast<short>(bottom > noteTop + 20 ? bottom - 20 : noteTop + 20)),
                       0, 0x441, note, 1000),
        0);
}

ListSelectionDialog::~ListSelectionDialog() {
    // The text box reads the note until it is gone.
    DeleteChildren();
    delete[] note;
}

unsigned short ListSelectionDialog::Message(const KitMessage& m) {
    if (m.type == SignalType(kOk, 8) && selection)
        selection->GetPath(folder, name);
    return QDDialog::Message(m);
}
