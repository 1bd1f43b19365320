/*
 * Builds the common parts of the set-up dialogs and routes their Set and Default buttons. A
 * derived dialog adds its notebook, if it has one, before it asks for pages or page edges, because
 * without pages those calls answer with the dialog itself; controls then go into whatever Page
 * gives. Set calls the derived WriteSettings before the base class handles the message, while
 * Default calls ShowDefaults and keeps the run going.
 */
#include "apps/system/setup/SetupDialog.h"

#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"

namespace {

short sd16(int v) { return static_cast<short>(v); }

} // namespace

// The helpers from here to Check accept a null box, so a derived dialog can leave out a control:
// reading one gives -1 or false, setting one does nothing.
short SelectedIndex(KitComboBox* box) { return box ? box->GetSelectedIndex() : -1; }

void SelectIndex(KitComboBox* box, int index) {
    if (box)
        box->SetSelected(static_cast<short>(index));
}

bool Checked(KitCheckBox* box) { return box && box->IsSelected(); }

void Check(KitCheckBox* box, bool on) {
    // SetSelected is called only on a real change; the test against 0 turns any non-zero state
    // into true before the comparison.
    if (box && (box->IsSelected() != 0) != on)
        box->SetSelected(on ? 1 : 0);
}

// A shown keypad goes behind the dialog while it is open: the dialogs are
// taller than the room the keypad leaves, and their last lists and their
// Set and Cancel would lie under it.
SetupDialog::SetupDialog(int titleMessage, DialogSize uprightSize)
    : QDDialog(IsSideway() ? 5 : uprightSize, 0, GetLangText(titleMessage), nullptr, 4, KeypadBehind) {
    InitClient();
}

void SetupDialog::AddButtons(bool withDefault) {
    const KitRect c = clientRect;
    const short top = sd16(c.bottom - 40);
    auto place = [&](short left, int message, unsigned short id) {
        auto* b = new KitTextButton(KitRect(left, top, sd16(left + 97), sd16(top + 34)), GetLangText(message), id,
                                    0x8080, 0xFFFF);
        QDDialog::Add(b, 0);
        return b;
    };
    setButton = place(sd16(c.left + 5), 100, SetId);
    // 48 is half of the button's 97, rounded down, which centres it.
    place(sd16(c.left + c.Width() / 2 - 48), 94, CancelId);
    if (withDefault)
        place(sd16(c.right - 100), 2109, DefaultId);
    setButton->AddStatus(StatusAcceptsFocus);
    SetDefaultFocus(setButton);
}

KitPrompt* SetupDialog::AddLabel(KitThing* into, short x, short y, const char* text) {
    // Some labels are put together by the caller: the prompt keeps a copy.
    auto* p = new KitPrompt(x, y, text ? text : "", 0, 0x4041 | KitPrompt::StyleCopyText, nullptr);
    into->Add(p, 0);
    return p;
}

KitPrompt* SetupDialog::AddLabel(KitThing* into, short x, short y, int message) {
    return AddLabel(into, x, y, GetLangText(message));
}

KitComboBox* SetupDialog::AddCombo(KitThing* into, const KitPrompt* label, short x, short right, short extent,
                                   unsigned short id, std::initializer_list<unsigned short> messages) {
    // The box hangs from the label: with the label's bottom at 60 and an extent of 120 it runs
    // from 62 to 180.
    const short bottom = label->fullRect.bottom;
    auto* box = new KitComboBox(KitRect(x, sd16(bottom + 2), right, sd16(bottom + extent)), id, 8);
    // LoadPrompts gets no count, so a closing 0 is added. An empty list skips the load and leaves
    // the entries to the caller.
    std::vector<unsigned short> list(messages);
    list.push_back(0);
    if (messages.size())
        box->LoadPrompts(list.data());
    box->SetScrollMode(2);
    into->Add(box, 0);
    return box;
}

KitCheckBox* SetupDialog::AddCheck(KitThing* into, short x, short y, const char* text, unsigned short id) {
    auto* box = new KitCheckBox(x, y, text ? text : "", id, 0x8000);
    box->AddStatus(StatusAcceptsFocus);
    into->Add(box, 0);
    return box;
}

KitCheckBox* SetupDialog::AddCheck(KitThing* into, short x, short y, int message, unsigned short id) {
    return AddCheck(into, x, y, GetLangText(message), id);
}

KitNotebook* SetupDialog::AddNotebook(unsigned short id, std::initializer_list<int> tabs, bool resizable) {
    const KitRect c = clientRect;
    // The bottom stops 4 above the buttons, whose top is 40 above the client's bottom.
    const KitRect r(sd16(c.left + 5), sd16(c.top + 5), sd16(c.right - 5), sd16(c.bottom - 44));
    const auto n = static_cast<unsigned char>(tabs.size());
    notebook = resizable ? new KitResizableNotebook(r, 1284, n, 8) : new KitNotebook(r, 1284, n, 8);
    notebook->id = id;
    unsigned char i = 0;
    for (int message : tabs)
        notebook->SetTabString(i++, GetLangText(message));
    // The pages start on the notebook's real page area, so that controls
    // placed at dialog coordinates stay where they are put when a page is
    // shown (showing moves a page, and its controls, to that area).
    notebook->CalculateTabPositions();
    for (i = 0; i < tabs.size(); ++i) {
        auto* page = new KitWindow(notebook->pageRect, 0);
        pages.push_back(page);
        notebook->SetPageClient(i, page);
    }
    QDDialog::Add(notebook, 0);
    notebook->AddCurrentPageClient(0);
    return notebook;
}

KitThing* SetupDialog::Page(int i) const {
    // Callers add controls to the result, hence the cast from const.
    if (pages.empty())
        return const_cast<SetupDialog*>(this);
    // An index past the end gives page 0, and so does a negative one, which becomes very large as
    // size_t.
    return pages[static_cast<size_t>(i) < pages.size() ? i : 0];
}

short SetupDialog::PageTop(int i) const { return pages.empty() ? clientRect.top : Page(i)->fullRect.top; }
short SetupDialog::PageLeft(int i) const { return pages.empty() ? clientRect.left : Page(i)->fullRect.left; }
short SetupDialog::PageRight(int i) const { return pages.empty() ? clientRect.right : Page(i)->fullRect.right; }

unsigned short SetupDialog::Message(const KitMessage& m) {
    // No return here: the message goes on to QDDialog, which ends the run once the settings are
    // stored.
    if (m.type == SignalType(SetId))
        WriteSettings();
    else if (m.type == SignalType(DefaultId)) {
        ShowDefaults();
        // The focus goes to the dialog itself when defaultFocusesSet is false or AddButtons has
        // made no Set button.
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(defaultFocusesSet && setButton ? static_cast<KitThing*>(setButton) : this);
        return 0;
    }
    return QDDialog::Message(m);
}
