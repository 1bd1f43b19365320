/*
 * Runs the notes editor: a math window inside a scrolling window, its content loaded from and
 * saved to one main-memory variable. Construction builds the windows and then loads, converting
 * old text on the way. Edits arrive as messages that set modified, and SaveFile writes only while
 * that flag is set, whether called by the store message, a conversion or the destructor.
 * StoreNotes does the writing and deals with a variable of another type under the same name.
 * Messages about size, content and cursor make the scrolling window realign the content and update
 * its bars, and cursor messages also refresh the font button.
 */
#include "apps/ezettel/Notes2DModuleWindow.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "apps/ezettel/QDMCSReference.h"
#include "apps/ezettel/StripArt.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

constexpr unsigned char kScrollAuto = 10;
constexpr unsigned char kNotesTypeByte = 6;
// The math window's signal 8 (EXE) in its signal mask.
constexpr unsigned short kExeSignal = 0x0100;
// Main memory could not take the converted notes.
constexpr int kNoRoom = 80;
constexpr short kNotesLimit = 30720;
enum : unsigned short {
    MsgBold1 = 16696,
    MsgBold2 = 16712,
    MsgBold3 = 16728,
    MsgClearAll = 16632,
    MsgNotesPaste = 16584,
    MsgPasteKey = 35,
    MsgStore = 45,
    MsgSizeChanged = 3848,
    MsgChanged = 3849,
    MsgCursorMoved = 3850,
    MsgShowPoint = 3851,
};

} // namespace

namespace {

// The notes pass through Write twice, with Realize between the passes. Whether the file is open is
// checked only after Realize, and success is the file's state after the second pass.
bool writeNotes(const char* folder, const char* name, LinearMathObject& notes) {
    QDWriteMCSFile file(name, folder, kNotesTypeByte);
    notes.Write(file);
    file.Realize();
    if (!file.IsOpen() || !file.IsNotError()) return false;
    notes.Write(file);
    return file.IsNotError();
}

using namespace strip_art;

const QDMultiButtonDescription kBoldModeButton[] = {
    {&gbBasicFontBitmap, 1035, "BasicFont"}, {&gbBoldFontBitmap, 1036, "BoldFont"}, {nullptr, 0, ""}};
const QDMultiButtonDescription kDisabledBoldModeButton[] = {{&gbBasicFontDisabledBitmap, 1035, "FontNormal"},
                                                            {nullptr, 0, ""}};

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, 0x80000000u | id, nullptr};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, 0x0100), nullptr}; }
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// Listed bottom first, as the menu stores its entries.
KitMenuDescriptionML gNotesEdit[] = {Item(48, 1031), Separator(), Item(47, 1030), Item(46, 1028), Item(45, 1027),
                                     Item(44, 1026), Separator(), Item(52, 3846), End()};

} // namespace

bool StoreNotes(const char* folder, const char* name, LinearMathObject& notes) {
    unsigned char type = 0;
    // A failed search counts as no variable there, so the notes are written under their own name
    // at once, just as they are over a variable that already has type 6.
    if (BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) != 0 || type == kNotesTypeByte)
        return writeNotes(folder, name, notes);
    // Written beside the old variable first, under a free name, then put
    // in its place.
    QDMCSReference beside(kNotesTypeByte, 0);
    beside.folderName.Init(folder);
    beside.GenerateUniqueID();
    const char* kBeside = beside.ItemName().Text();
    if (!writeNotes(folder, kBeside, notes)) {
        // A partly written copy must not stay in the folder under its generated name. The old
        // variable has not been touched at this point.
        BMCSDeleteVariable(folder, kBeside);
        return false;
    }
    if (BMCSDeleteVariable(folder, name) != 0 || BMCSRenameVariable(folder, kBeside, name) != 0) {
        BMCSDeleteVariable(folder, kBeside);
        return false;
    }
    return true;
}

// ---- the scrolling window ---------------------------------------------------------------

Scrollable2DWindow::Scrollable2DWindow(KitRect rect, unsigned short mathStyle, unsigned short windowStyle,
                                       bool readOnly, int windowType)
    : KitWindow(rect, windowStyle) {
    type = 'R';
    KitRect inner = clientRect;
    math = new MathWindowQD(inner, true, mathStyle, readOnly, static_cast<MathWindowType>(windowType),
                            kNotesLimit, kNotesLimit, 0, 0, 0);
    Add(math, 0);
    setWrapWidth();
}

void Scrollable2DWindow::setWrapWidth() {
    if (math) math->SetLineWrapWidth(MathWindowQD::GetLineWrapWidthForWindow(this) - 1);
}

bool Scrollable2DWindow::CheckScroll() {
    if (!math) return false;
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    math->Resize(math->fullRect);
    const KitRect c = math->fullRect;
    const KitRect k = clientRect;
    // overX and overY tell how far the content exceeds the client area, and so how far it may be
    // shifted. With a client area from 0 to 100 and content 150 wide, overX is 50: content at -70
    // to 80 gets dx 20 and ends flush at 100, content at 10 to 160 gets dx -10 and starts at 0.
    // Content that fits has 0 here and is only kept inside the area.
    const int overX = std::max(0, (c.right - c.left) - (k.right - k.left));
    const int overY = std::max(0, (c.bottom - c.top) - (k.bottom - k.top));
    int dx = 0, dy = 0;
    if (c.left < k.left - overX)
        dx = k.left - overX - c.left;
    else if (c.right > k.right + overX)
        dx = k.right + overX - c.right;
    if (c.top < k.top - overY)
        dy = k.top - overY - c.top;
    else if (c.bottom > k.bottom + overY)
        dy = k.bottom + overY - c.bottom;
    bool changed = false;
    if (dx || dy) MoveClientObjects(static_cast<short>(dx), static_cast<short>(dy), 0);
    if (CheckAutoScroll()) {
        if (IsVisible()) {
            // A bar that comes or goes changes the client width and with it the wrap width. The
            // newly wrapped lines can need different bars, hence the second check.
            setWrapWidth();
            CheckAutoScroll();
        }
        changed = true;
    }
    if (IsVisible() && math->IsVisible() && math->cursorShown) {
        ScrollHVRectOnScreen(math->GetCursorRect(), 3);
        if (scr) scr->Invalidate(clientRect);
    }
    if (scr) scr->EndDraw();
    return changed;
}

bool Scrollable2DWindow::PutRectInView(const KitRect& r, int mode) {
    if (!PutChildRectInView(math, r, mode)) return false;
    CheckScroll();
    return true;
}

bool Scrollable2DWindow::PutPointInView(const KitPoint& p, int mode) {
    return PutRectInView(KitRect(p.x, p.y, p.x, p.y), mode);
}

int Scrollable2DWindow::PutCursorInView(int mode) {
    if (!math || !math->cursorShown) return 0;
    const KitRect cursor = math->GetCursorRect();
    if (clientRect.Contains(cursor)) return 0;
    PutRectInView(cursor, mode);
    // 1 says that the cursor was outside the client area, which makes Message redraw; whether
    // PutRectInView moved anything is not reported.
    return 1;
}

void Scrollable2DWindow::Resize(KitRect r) {
    // The base class goes first because the wrap width and then the scroll limits are worked out
    // from the window's new client area.
    KitWindow::Resize(r);
    setWrapWidth();
    CheckScroll();
}

unsigned short Scrollable2DWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case 4:
    case 8:
    case 23: {
        const unsigned short r = KitWindow::Message(m);
        CheckScroll();
        return r;
    }
    case 9:
    case 11:
    case 18:
    case 19:
        return math ? math->Message(m) : 0;
    case MsgPointerDown:
        if (!math) return 0;
        // A press beside or below the content counts as one on the editor too: math gets the focus
        // first and then the press itself.
        MoveFocusTree(math);
        return math->Message(m);
    case MsgSizeChanged:
    case MsgChanged:
        if (parent && parent->IsVisible()) {
            CheckScroll();
            if (KitScreen* scr = Screen()) scr->Invalidate(math->fullRect);
        }
        return KitWindow::Message(m);
    case MsgCursorMoved:
        if (PutCursorInView(m.data) && IsVisible())
            if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
        return KitWindow::Message(m);
    default:
        return KitWindow::Message(m);
    }
}

// ---- the notes window ---------------------------------------------------------------------

Notes2DModuleWindow::Notes2DModuleWindow(KitRect rect, QDMainFrame* frame, QDString folder, QDString name)
    : QDModuleWindow(rect, nullptr, nullptr, frame), variableName(name), folderName(folder) {
    type = kModuleType;
    scroller = new Scrollable2DWindow(clientRect, 1, 1, false, MathWindowMultiLine);
    scroller->SetScrollMode(kScrollAuto);
    if (MathWindowQD* w = scroller->GetMathWindow()) {
        w->SetDisplayBox(false);
        // EXE is no evaluation request here: it breaks the line.
        w->signalMask = static_cast<unsigned short>(w->signalMask & ~kExeSignal);
    }
    Add(scroller, 0);
    // Loading puts the notes into the math window, so scroller has to exist by now; without it
    // GetMathWindow gives null and the loaded object would be deleted.
    LoadFile();
    if (MathWindowQD* w = GetMathWindow()) SetDefaultFocus(w);
}

Notes2DModuleWindow::~Notes2DModuleWindow() { SaveFile(); }

MathWindowQD* Notes2DModuleWindow::GetMathWindow() const { return scroller ? scroller->GetMathWindow() : nullptr; }

void Notes2DModuleWindow::LoadFile() {
    // After a conversion the window already holds the content. modified stays as SaveFile left it,
    // so a conversion that could not be stored is tried again at the next save.
    if (ConvertOldFormat()) return;
    QDReadMCSFile file(variableName.Text(), folderName.Text(), kNotesType);
    if (file.FileExists()) {
        LinearMathObject* object = LinearMathObject::Read(file);
        if (object && file.IsNotError() && GetMathWindow())
            GetMathWindow()->SetMathObject(CLinearMathObject(object), true);
        else
            delete object;
    }
    // Loading is no edit: a window closed without changes must write nothing.
    modified = 0;
}

bool Notes2DModuleWindow::SaveFile() {
    if (!modified) return true;
    MathWindowQD* w = GetMathWindow();
    if (!w || !w->content.IsValidObject()) return false;
    // On failure modified stays set, so the next store message or the destructor tries again.
    if (!StoreNotes(folderName.Text(), variableName.Text(), *w->content.Object())) return false;
    modified = 0;
    return true;
}

bool Notes2DModuleWindow::ConvertOldFormat() {
    unsigned char varType = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folderName.Text(), variableName.Text(), &varType, nullptr, &data, &size) != 0 ||
        varType != kOldNotesType)
        return false;
    const unsigned char* text = nullptr;
    const unsigned char* rest = nullptr;
    int kind = 0;
    if (InterMediate_VarDisp2(data, size, kOldNotesType, &text, &rest, &kind) != 0 || kind == IM_DISP_NONE || !text)
        return false;
    // The buffer is zeroed and one byte longer than the limit, so the text always ends: of 9000
    // bytes the first 8192 are kept, followed by a zero.
    std::unique_ptr<char[]> buffer(new char[kMaxOldText + 1]());
    std::strncpy(buffer.get(), reinterpret_cast<const char*>(text), kMaxOldText);
    if (MathWindowQD* w = GetMathWindow())
        w->SetMathObject(CLinearMathObject(new StringMathObject(QDString(buffer.get()))), true);
    // Without the flag SaveFile would return true at once and write nothing.
    modified = 1;
    // The new form is written over the old variable: the old notes stay
    // until the new ones are in, and a failure is shown.
    if (!SaveFile()) ErrWin(kNoRoom, 0);
    return true;
}

void Notes2DModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    KitRect r = GetToolbarButtonRect();
    fontButton = new QDMultiButton(r, kBoldModeButton, 0x8000, false);
    toolbar->AddToolbarButton(fontButton, 0);
    // The names are static so that the pointers handed to the buttons still hold after AddUI
    // returns.
    static char kCut[] = "Cut", kCopy[] = "Copy", kPaste[] = "Paste", kVariables[] = "SetupValMan";
    const struct {
        KitBitmap* picture;
        unsigned short id;
        char* name;
    } buttons[] = {{&gbb_0042Bitmap, 1026, kCut},
                   {&gbb_0043Bitmap, 1027, kCopy},
                   {&gbb_0044Bitmap, 1028, kPaste},
                   {&gbb_0019Bitmap, 1904, kVariables}};
    for (const auto& b : buttons) {
        r = GetToolbarButtonRect();
        toolbar->AddToolbarButton(new KitBitmapButton(r, b.picture, b.id, b.name, 0x8000, 12, 1), 0);
    }
    ChangeFormatIndicator();
}

KitMenuDescriptionML* Notes2DModuleWindow::GetMenuDescriptionML() {
    static KitMenuDescriptionML bar[] = {{nullptr, 41, 0x80000000u, gNotesEdit}, End()};
    return bar;
}

void Notes2DModuleWindow::ChangeFormatIndicator() {
    MathWindowQD* w = GetMathWindow();
    if (!fontButton || !w) return;
    // The enabled list has two entries, basic and bold, and the index is chosen once that list is
    // in place. The disabled list has a single entry, so no index is set for it.
    if (w->CanFormatSelection()) {
        fontButton->SetDescription(kBoldModeButton);
        fontButton->SetIndex(w->HasBoldFont() ? 1 : 0);
        fontButton->Enable();
    } else {
        fontButton->SetDescription(kDisabledBoldModeButton);
        fontButton->Disable();
    }
}

void Notes2DModuleWindow::Resize(KitRect r) {
    KitWindow::Resize(r);
    if (scroller) scroller->Resize(clientRect);
}

unsigned short Notes2DModuleWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgBold1:
    case MsgBold2:
    case MsgBold3:
        if (MathWindowQD* w = GetMathWindow()) {
            w->ToggleFont();
            if (KitScreen* scr = Screen()) scr->Invalidate(w->fullRect);
        }
        return 0;
    case MsgClearAll: {
        MathWindowQD* w = GetMathWindow();
        // ClearAll stands last in the condition, so it is not called for empty notes; a result
        // other than 1002 leaves the notes as they are.
        if (w && w->content.IsValidObject() && w->content->m_length > 0 && ClearAll() == 1002) {
            w->SetMathObject(QDString(""), true);
            modified = 1;
        }
        return 0;
    }
    case MsgNotesPaste:
    case MsgPasteKey: {
        // Several lines of math from the frame's clipboard go in whole.
        QDClipboard* clip = mainFrame ? mainFrame->GetClipboard() : nullptr;
        MathWindowQD* w = GetMathWindow();
        if (clip && w && clip->FormatIsAvailable(QDClipboard::FormatMultiLineMathInput)) {
            CLinearMathObject object;
            clip->AsFormat(&object, QDClipboard::FormatMultiLineMathInput);
            if (object.IsValidObject()) {
                w->OnPaste(object);
                return 0;
            }
        }
        // Should the message come back to this window while the math window is handling it,
        // pasteGuard stops it from being sent down again, which could otherwise go on without end.
        if (!pasteGuard) {
            pasteGuard = 1;
            if (MathWindowQD* w = GetMathWindow()) w->Message(m);
            pasteGuard = 0;
        }
        return 0;
    }
    case MsgStore:
        SaveFile();
        return 0;
    case MsgChanged:
        // This is the flag SaveFile tests. The message then goes on to the base class, unlike the
        // commands above, which end here with 0.
        modified = 1;
        break;
    case MsgCursorMoved:
    case MsgShowPoint:
        ChangeFormatIndicator();
        break;
    default:
        break;
    }
    return QDModuleWindow::Message(m);
}

HelpTextModuleWindow::HelpTextModuleWindow(KitRect rect, QDMainFrame* frame, QDString folder, QDString name)
    : Notes2DModuleWindow(rect, frame, folder, name) {
    // The base constructor has already set type 237 and loaded the text from its type 6 variable;
    // only the module type changes afterwards, to 240.
    type = kModuleType;
}
