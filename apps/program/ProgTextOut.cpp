/*
 * Shows the text of a stored type 71 variable in a window and can write edits back. The
 * constructor makes at most one box, read-only or editable, and the other methods tell the mode by
 * which pointer is set. A read-only window keeps a copy of its text and name as it goes, while an
 * editable one tracks changes in modified and asks before closing. ProgCom_DispTextOut creates the
 * window and places it in the frame.
 */
#include "apps/program/ProgTextOut.h"

#include <algorithm>
#include <cstring>

#include "apps/shared/LinkToolbarArt.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgStatusBar.h"
#include "apps/program/ProgStoredText.h"
#include "apps/program/ProgramVariables.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The place of the kept copy: one variable for the text and one for the name it was shown under.
constexpr char kPtoFolder[] = "@APLWORK";
constexpr char kPtoText[] = "prg_mTxt";
constexpr char kPtoName[] = "prg_mNam";

// Shifts the client rectangle by one pixel up and left at the same size: 0 to 100 becomes -1 to
// 99.
KitRect ptoControlRect(const KitRect& c) {
    return KitRect(static_cast<short>(c.left - 1), static_cast<short>(c.top - 1), static_cast<short>(c.right - 1),
                   static_cast<short>(c.bottom - 1));
}

} // namespace

ProgTextOut::ProgTextOut(const KitRect& rect, QDMainFrame* frame, const char* f, const char* n, bool readOnly)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kModuleType;
    std::strncpy(folder, f ? f : "", 8);
    std::strncpy(name, n ? n : "", 8);
    shownName = name;
    // When the kept copy itself is opened, the title comes from the variable saved beside it. That
    // name is limited to 8 bytes and to the variable's size, and is left empty when the variable
    // is missing.
    if (std::strncmp(name, kPtoText, 8) == 0 && std::strncmp(folder, kPtoFolder, 8) == 0) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(kPtoFolder, kPtoName, nullptr, nullptr, &data, &size) == 0)
            shownName.assign(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), std::min<uint32_t>(size, 8)));
        else
            shownName.clear();
    }
    ProgStoredText stored;
    unsigned char t = 0;
    const bool found = BMCSSearchVariable(folder, name, &t, nullptr, nullptr, nullptr) == 0;
    // A missing variable, another type or a compressed program leaves both box pointers null. The
    // window then shows no text, and the rest of the class must allow for that.
    if (found && t == 71 && ProgReadStored(folder, name, stored) == 0 && stored.kind != 1) {
        kind = stored.kind;
        KitTextBox* box = nullptr;
        if (readOnly) {
            box = textBox = new KitTextBox(ptoControlRect(clientRect), 0, 0xB001, const_cast<char*>(""),
                                           static_cast<unsigned short>(kTextMax - 1));
        } else {
            box = editBox = new KitEditBox(ptoControlRect(clientRect), kEditId, 0x1101, const_cast<char*>(""),
                                           static_cast<unsigned short>(kTextMax - 1));
            editBox->signalMask |= 1u << 9;
        }
        box->SetFont(KitTextThing::GetBasicFont());
        box->SetShadow(0);
        box->SetColor(2, 0);
        box->SetScrollMode(2);
        box->DataSet(stored.text.c_str());
        Add(box, 0);
    }
}

// Returns an empty string when there is no box or the box has no text.
std::string ProgTextOut::Text() const {
    const char* t = textBox ? textBox->GetText() : editBox ? editBox->GetText() : nullptr;
    return t ? t : "";
}

// Saves what a read-only window shows, so that it can be opened again later. Storing shownName
// instead of name carries the original title along even when the window was itself showing the
// kept copy.
void ProgTextOut::KeepCopy() {
    if (!textBox) return;
    ClibProgDataSetSP(kPtoFolder, kPtoText, kind, Text().c_str(), "");
    BMCSDeleteVariable(kPtoFolder, kPtoName);
    // At most 8 of the 12 zeroed bytes are filled, so the stored name is always terminated.
    char record[12] = {};
    std::strncpy(record, shownName.c_str(), 8);
    BMCSCreateVariable(kPtoFolder, kPtoName, 78, 12, record);
}

// The box holds just the text, so the parameter list is read again from the stored variable and
// written back with it. Without this step saving would lose the parameters. If the variable is
// gone, an empty list is stored.
int ProgTextOut::StoreEdited() {
    ProgStoredText stored;
    ProgReadStored(folder, name, stored);
    return ClibProgDataSetSP(folder, name, kind, Text().c_str(), stored.parameters.c_str());
}

// Returns 1 to keep the window open and 0 to let it close. Answer 1003 cancels, 1006 saves first,
// and other answers drop the changes. A failed save also returns 1, with modified still set, so
// the text is not lost.
int ProgTextOut::CloseFile() {
    if (modified && editBox) {
        const int pressed = ProgMessageBox(GetLangText(450), GetLangText(1131), 0x00C2);
        if (pressed == 1003) return 1;
        if (pressed == 1006)
            if (const int e = StoreEdited()) {
                ErrWin(e, 0);
                return 1;
            }
    }
    // Cleared so that a second leaving message does not ask again.
    modified = false;
    return 0;
}

unsigned short ProgTextOut::Message(const KitMessage& m) {
    const bool leaving = m.type == 44 || m.type == 3881;
    if (textBox) {
        // The copy is made before the base class handles the message, while the box still holds
        // its text.
        if (m.type == 7 || leaving) KeepCopy();
        return QDModuleWindow::Message(m);
    }
    // The answer of CloseFile becomes the answer to the message, and the base class is not called.
    if (leaving) return static_cast<unsigned short>(CloseFile());
    if (!editBox) return QDModuleWindow::Message(m);
    switch (m.type) {
    case 16: {
        const unsigned short answer = QDModuleWindow::Message(m);
        // Moves view and cursor to the start once, at the first focus. Later focus messages leave
        // the user's position alone.
        if (firstFocus) {
            editBox->SetTopLine(0);
            editBox->SetCursorRowColFromIndex(0);
            firstFocus = false;
            Redraw();
        }
        return answer;
    }
    case kTextEdited: modified = true; return 0;
    case kSaveCommand: {
        unsigned char t = 0;
        const bool exists = BMCSSearchVariable(folder, name, &t, nullptr, nullptr, nullptr) == 0;
        // An unchanged text is skipped only while its variable exists; if that is gone, saving
        // creates it again.
        if (exists && !modified) return 0;
        if (const int e = StoreEdited()) ErrWin(e, 0);
        else modified = false;
        return 0;
    }
    case 45:
        // Changes are saved here without a question, before the base class gets the message.
        if (modified) {
            BMCSVariableUsingOff(folder, name);
            StoreEdited();
        }
        return QDModuleWindow::Message(m);
    default: return QDModuleWindow::Message(m);
    }
}

void ProgTextOut::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    scr->Invalidate(fullRect);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void ProgTextOut::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (textBox) textBox->Resize(ptoControlRect(clientRect));
    if (editBox) editBox->Resize(ptoControlRect(clientRect));
    Redraw();
}

KitStatusBar* ProgTextOut::CreateStatusBar() {
    // An empty name, as with a kept copy whose name variable is missing, is replaced by a general
    // text.
    return new ProgStatusBar(shownName.empty() ? GetLangText(34) : shownName.c_str());
}

void ProgTextOut::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    KitRect r(0, 0, 42, 30);
    auto* b = new KitBitmapButton(r, &gbLinkVariableManager, 1904, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    b->SetAnalyticsMessage("SetupValMan");
    toolbar->AddToolbarButton(b, 0);
}

// Shows a stored text beside the active window. If that window is already a text output, the new
// one takes over its rectangle and replaces it, so repeated output does not add windows.
void ProgCom_DispTextOut(const char* folder, const char* name) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return;
    // The keypad is hidden before the window rectangles are read.
    frame->HideKeypad();
    QDModuleWindow* active = frame->ActiveWindow();
    ProgTextOut* w = nullptr;
    if (active && active->ModuleType() == ProgTextOut::kModuleType) {
        w = new ProgTextOut(active->fullRect, frame, folder, name);
        frame->ReplaceWindow(active, w, true);
    } else {
        w = new ProgTextOut(frame->AccompanyWindowRectangle(active), frame, folder, name);
        frame->AccompanyWindow(active, w, 0);
        frame->MoveFocusTree(w);
    }
    if (KitScreen* scr = KitThing::Screen()) {
        scr->Invalidate(w->fullRect);
        w->Draw();
    }
}
