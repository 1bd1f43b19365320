/*
 * Lets the user change what a letter key types while shift is active, working directly on the
 * stored key list. A pick in the combo box sets slot, the buttons write to that slot, and nearly
 * each handled message ends in UpdateFromKeyPick, which reads the assignment back and shows it in
 * the edit and the status line. While the dialog lives, its own status bar stands in for the main
 * frame's; the constructor makes the exchange and the destructor undoes it. Undoing a cancelled
 * edit is left to the caller, as SystemAppFrame::RunShiftKeys does with a backup.
 */
#include "apps/system/sysapp/ShiftKeyAssignDialog.h"

#include <cstring>
#include <string>

#include "apps/system/dialogs/PopupParts.h"
#include "mathedit/keyboard/ShiftTranslator.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

// Message picks rows 0 to 3 by number, so their order is fixed. The leading byte 0x01 tells a
// command from plain text. The last four rows leave message at 0, and the status line then shows
// the label.
const ShiftKeyCommand keyToMessageInfo[8] = {
    {"\x01 X", "Cut", 1026, 44},   {"\x01 V", "Paste", 1028, 46},     {"\x01 C", "Copy", 1027, 45},
    {"\x01 Z", "Undo", 3846, 52},  {"\x01 D", "/", 3863},            {"\x01 S", "\xEE\x50(", 3875},
    {"\x01 L", "log(", 3878},      {"\x01 E", "\xEE\x02^(", 3862},
};

namespace shift_key_dialog {

constexpr unsigned short kSignalOn = SignalType(440, 9);
constexpr unsigned short kSignalOff = SignalType(440, 10);
constexpr unsigned short kStatusField = 1;

// One string for all dialogs of this kind. StatusText hands out a pointer into it, which is good
// only until the next update changes the text.
std::string gShownStatus;

KitTextButton* button(KitWindow* into, const KitRect& r, int message, unsigned short id) {
    auto* b = new KitTextButton(r, GetLangText(message), id, 0x8080, 0xFFFF);
    into->Add(b, 0);
    return b;
}

} // namespace shift_key_dialog

using shift_key_dialog::button;
using shift_key_dialog::gShownStatus;
using shift_key_dialog::kSignalOff;
using shift_key_dialog::kSignalOn;
using shift_key_dialog::kStatusField;

ShiftKeyAssignDialog::ShiftKeyAssignDialog() : QDDialog(1, 0, GetLangText(2118), nullptr, 0, KeypadLeave) {
    ownStatusBar = new KitStatusBar();
    ownStatusBar->AddTextField(200, kStatusField, "");
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
        frameStatusBar = frame->GetActiveStatusBar();
        // The frame's bar is taken out only if it hangs directly on the frame. Its rectangle is
        // copied first, so the new bar covers the same place, and the pointer is kept for the
        // destructor.
        if (frameStatusBar && frameStatusBar->parent == frame) {
            ownStatusBar->Resize(frameStatusBar->fullRect);
            frame->Remove(frameStatusBar, 0);
        }
        frame->SetStatusBar(ownStatusBar);
    }
    SetShiftActiveFlag(1);

    const KitRect& c = clientRect;
    const short l = c.left, t = c.top, r = c.right;
    Add(new KitPrompt(static_cast<short>(l + 10), static_cast<short>(t + 10), GetLangText(2120), 0, 16449, nullptr), 0);
    combo = new KitComboBox(KitRect(static_cast<short>(l + 92), static_cast<short>(t + 10), static_cast<short>(l + 162),
                                    static_cast<short>(t + 194)),
                            KeyComboId, 2);
    // Filled before the first entry is selected further down.
    PopulateKeyEntries(combo);
    combo->SetScrollMode(2);
    button(this, KitRect(static_cast<short>(l + 174), static_cast<short>(t + 8), static_cast<short>(l + 282),
                         static_cast<short>(t + 42)),
           118, ClearId);
    auto* inner = new KitWindow(KitRect(static_cast<short>(l + 10), static_cast<short>(t + 44),
                                        static_cast<short>(r - 10), static_cast<short>(t + 199)),
                                BorderThin);
    Add(inner, 0);
    const short x = inner->clientRect.left, y = inner->clientRect.top, right = inner->clientRect.right;
    KitTextButton* set =
        button(inner, KitRect(static_cast<short>(x + 10), static_cast<short>(y + 10), static_cast<short>(x + 110),
                              static_cast<short>(y + 44)),
               100, SetId);
    edit = new KitString(KitRect(static_cast<short>(set->fullRect.right + 6), static_cast<short>(y + 12),
                                 static_cast<short>(right - 15), static_cast<short>(y + 40)),
                         "", 0, 258, ShiftKeyTranslator::kSlotBytes - 4, 1);
    inner->Add(edit, 0);
    // The three button rows hang from the edit's lower edge at 10, 45 and 80. Each button is 34
    // pixels high, which leaves one pixel between rows.
    const short e = edit->fullRect.bottom;
    button(inner, KitRect(static_cast<short>(x + 10), static_cast<short>(e + 10), static_cast<short>(x + 276),
                          static_cast<short>(e + 44)),
           44, CutId);
    KitTextButton* copy =
        button(inner, KitRect(static_cast<short>(x + 10), static_cast<short>(e + 45), static_cast<short>(x + 138),
                              static_cast<short>(e + 79)),
               45, CopyId);
    // Copy ends at x + 138, so Paste runs from x + 148 to x + 276 and lines up with the right edge
    // of the wide buttons above and below.
    const short pasteLeft = static_cast<short>(copy->fullRect.right + 10);
    button(inner, KitRect(pasteLeft, static_cast<short>(e + 45), static_cast<short>(pasteLeft + 128),
                          static_cast<short>(e + 79)),
           46, PasteId);
    button(inner, KitRect(static_cast<short>(x + 10), static_cast<short>(e + 80), static_cast<short>(x + 276),
                          static_cast<short>(e + 114)),
           52, UndoId);
    popup::AddButton(this, popup::Place::Left, 93, 1002);
    popup::AddButton(this, popup::Place::Centre, 2109, DefaultId);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
    // The combo box last, so its open list lies over the buttons below it.
    Add(combo, 0);
    // Entry 0 matches the starting value of slot. The explicit update then fills the edit and
    // status line without relying on a signal from the combo box.
    combo->SetSelected(static_cast<short>(0));
    UpdateFromKeyPick();
}

ShiftKeyAssignDialog::~ShiftKeyAssignDialog() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // Our bar leaves the frame before the old one returns. The old bar is put back only if it has
    // no parent, which is how the constructor left it; one that still hangs somewhere is not
    // touched.
    if (frame && ownStatusBar->parent == frame) frame->Remove(ownStatusBar, 0);
    if (frame && frameStatusBar && !frameStatusBar->parent) {
        frame->SetStatusBar(frameStatusBar);
        if (KitScreen* scr = Screen()) scr->Invalidate(frameStatusBar->fullRect);
        frameStatusBar->Draw();
    }
    // The bar belongs to this dialog, so it is unlinked from whatever parent it still has before
    // it is deleted.
    if (ownStatusBar->parent) ownStatusBar->parent->Remove(ownStatusBar, 0);
    delete ownStatusBar;
}

void ShiftKeyAssignDialog::PopulateKeyEntries(KitComboBox* box) {
    if (!box) return;
    // The id carries the slot: Message subtracts FirstKeyItemId again, so the last of the 26 keys
    // is item 255. Another order or start would assign to the wrong key.
    for (int k = 0; k < ShiftKeyTranslator::kSlots; ++k)
        box->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 60, KitComboBoxItemPrompt::Height - 1),
                                                MappableKeyNames[k], static_cast<unsigned short>(FirstKeyItemId + k),
                                                32833),
                      0);
}

const char* ShiftKeyAssignDialog::StatusText() const { return gShownStatus.c_str(); }

void ShiftKeyAssignDialog::UpdateFromKeyPick() {
    // One byte longer than a slot and filled with zeros, so a slot that is full to its last byte
    // still ends in a zero.
    char assignment[ShiftKeyTranslator::kSlotBytes + 1] = {};
    GetKeyAssignment(slot, assignment);
    // Stays in place for an empty assignment, and for a command code that the table does not know.
    std::string status = GetLangText(2123);
    const bool command = assignment[0] == 0x01;
    if (command) {
        // The code for Cut matches row 0 and shows message 44; the code ending in L has message 0
        // and shows "log(".
        for (const ShiftKeyCommand& row : keyToMessageInfo)
            if (std::strcmp(assignment, row.code) == 0) {
                status = std::string(GetLangText(2122)) + (row.message ? GetLangText(row.message) : row.label);
                break;
            }
    } else if (assignment[0]) {
        status = std::string(GetLangText(2122)) + assignment;
    }
    if (edit) {
        // A command leaves the edit empty, so its control byte never appears there as text and
        // cannot be stored again through Set.
        edit->DataSet(command ? "" : assignment);
        if (KitScreen* scr = Screen()) scr->Invalidate(edit->fullRect);
        if (edit->IsVisible()) edit->Draw();
    }
    // The bar is given the text of the lasting string, not of the local one, which ends with this
    // call.
    gShownStatus = status;
    if (ownStatusBar) {
        ownStatusBar->SetTextField(kStatusField, gShownStatus.c_str());
        if (KitScreen* scr = Screen()) scr->Invalidate(ownStatusBar->fullRect);
        // The constructor also comes through here before the dialog is shown, hence the test
        // before drawing.
        if (ownStatusBar->IsVisible()) ownStatusBar->Draw();
    }
}

unsigned short ShiftKeyAssignDialog::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgKeyChosen:
        // Item 232 picks slot 2. An id outside the range leaves the slot as it was, and the
        // display is still refreshed.
        if (m.data >= FirstKeyItemId && m.data < FirstKeyItemId + ShiftKeyTranslator::kSlots) slot = m.data - FirstKeyItemId;
        break;
    case SignalType(SetId): {
        const char* text = edit ? edit->GetText() : nullptr;
        // An empty edit is refused, also when it is empty because the key holds a command.
        // Emptying a key is done with Clear.
        if (!text || !*text) return 0;
        SetKeyAssignment(slot, text);
        break;
    }
    // The table row is not the button's position: Copy is row 2 and Paste row 1.
    case SignalType(CutId): SetKeyAssignment(slot, keyToMessageInfo[0].code); break;
    case SignalType(CopyId): SetKeyAssignment(slot, keyToMessageInfo[2].code); break;
    case SignalType(PasteId): SetKeyAssignment(slot, keyToMessageInfo[1].code); break;
    case SignalType(UndoId): SetKeyAssignment(slot, keyToMessageInfo[3].code); break;
    case SignalType(ClearId): SetKeyAssignment(slot, ""); break;
    // Takes no slot, unlike the cases above, so it does not depend on the picked key.
    case SignalType(DefaultId): DefaultKeyAssignment(); break;
    // These two change only the flag, not an assignment, so they leave without a refresh.
    case kSignalOn: SetShiftActiveFlag(1); return 0;
    case kSignalOff: SetShiftActiveFlag(0); return 0;
    // OK and Cancel end up here. By then the changes are already stored, so nothing is saved at
    // this point.
    default: return QDDialog::Message(m);
    }
    UpdateFromKeyPick();
    return 0;
}
