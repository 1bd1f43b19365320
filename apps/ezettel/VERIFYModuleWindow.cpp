/*
 * Runs a sheet of math rows and checks that the later rows are equivalent to the first, the
 * reference. A row's math window signals Message, which calls EvaluateSheet; that asks
 * FindDocumentObject for the start row and the reference, then passes rows downward to
 * EvaluateMathWindow until one fails. The window's child list, the rows vector and rowCount
 * describe the same rows and must change together. DeleteMathWindow and the moves work on the row
 * with the input focus, so the focus has to be right before they are called. Store and Recall
 * carry the domain and the rows to a record and back.
 */
#include "apps/ezettel/VERIFYModuleWindow.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/ezettel/VerifyArt.h"
#include "apps/ezettel/VerifyEval.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/RUNCASMenus.h"
#include "apps/shared/TextToMath.h"
#include "apps/shared/WindowLineFocus.h"
#include "apps/storage/StorageManager.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/Modes.h"
#include "core/CalculatorCharset.h"
#include "core/streams/MemTypeValidator.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/DeviceServices.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "core/QDClipboard.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/SystemFlags.h"
#include "toolkit/kit/KitDrawBracket.h"

namespace {

using VW = VERIFYModuleWindow;

constexpr unsigned short kVwQuit = 44, kVwReload = 45, kVwLayout = 23, kVwRowResized = 3848;
constexpr unsigned short kVwKeyUp = 606, kVwKeyDown = 607;
constexpr unsigned short kVwMenuStyle = 0x8000;
constexpr int kVwNotEquivalentStyle = 34;
constexpr unsigned char kVwEndByte = 0;
constexpr short kVwEqualsWidth = 15;
constexpr short kVwStatusMargin = 54;
constexpr int kVwPopupMs = 500;
// "Verify": the storage dialog says whose records it lists.
constexpr int kVwTitleMessage = 1409;

VerifyTickSource vw_g_ticks = nullptr;

// A substituted source must advance with time: OK_Message loops on this value until kVwPopupMs has
// passed.
int64_t VwNow() { return vw_g_ticks ? vw_g_ticks() : out_GetTickCount(); }

QDMEMFileHeader VwHeader() { return QDMEMFileHeader("Verify", "Verify", 1, 0); }

// An entry's place is the value of domain: 0 complex, 1 real, 2 the third choice. The last entry
// has no picture; it carries the id under which the button signals the window. Reordering the
// entries would change the meaning of stored records, which hold the bare number.
const QDMultiButtonDescription kVwDomains[] = {{&gbcomplexBitmap, 500, "VerifyComp"},
                                               {&gbrealBitmap, 501, "VerifyReal"},
                                               {&gbreal0Bitmap, 502, "VerifyReal0"},
                                               {nullptr, VW::kDomainId, ""}};
// Place 0 checks the sheet from the first row, place 1 from the row with the focus down to the
// end.
const QDMultiButtonDescription kVwRanges[] = {{&gbAllBmpBitmap, 503, "VerifyAll"},
                                              {&gbCurrentBmpBitmap, 504, "VerifyCurrent"},
                                              {nullptr, VW::kRangeId, ""}};

constexpr KitMenuDescriptionML VwItem(uint32_t message, unsigned short id) {
    return {nullptr, message, 0x80000000u | id, nullptr};
}
constexpr KitMenuDescriptionML VwSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, 0x80000000u, sub};
}
constexpr KitMenuDescriptionML VwSeparator() { return {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, 0x0100), nullptr}; }
constexpr KitMenuDescriptionML VwEnd() { return {nullptr, 0, 0, nullptr}; }

// Each table lists its entries bottom first.
KitMenuDescriptionML gVwEdit[] = {VwItem(48, VW::kClearAllId), VwSeparator(), VwItem(123, VW::kDeleteId),
                                  VwItem(47, VW::kSelectAllId), VwItem(46, 1028), VwItem(45, 1027), VwItem(44, 1026),
                                  VwSeparator(), VwItem(52, 3846), VwEnd()};
KitMenuDescriptionML gVwFile[] = {VwItem(1194, VW::kSaveId), VwItem(143, VW::kOpenId), VwItem(137, VW::kNewId),
                                  VwEnd()};

// Nothing is drawn for a window not placed yet.
struct VwDrawPass : KitDrawBracket {
    explicit VwDrawPass(KitThing* t) : KitDrawBracket(t, t && t->parent) {}
};

// One row of a stored record, read before anything is replaced.
struct VwStoredRow {
    unsigned char kind = 0;
    CLinearMathObject object;
};

bool VwIsRow(const KitThing* t) {
    return t && (t->type == KindCalculationLine || t->type == KindHotLinkLine || t->type == KindTextLine);
}

} // namespace

VerifyTickSource SetVerifyTickSource(VerifyTickSource source) {
    // The old source is handed back so that the caller can restore it; null means the system's
    // tick count.
    VerifyTickSource old = vw_g_ticks;
    vw_g_ticks = source;
    return old;
}

// ---- status bar -----------------------------------------------------------------------------

VerifyStatusBar::VerifyStatusBar() {
    AddTextField(static_cast<short>(KIT_VIRTUAL_XSIZE - kVwStatusMargin), 1, GetLangText(1410));
}

void VerifyStatusBar::SetEqField(const QDString& text) {
    const std::string shown = std::string(GetLangText(2627)) + (text.Text() ? text.Text() : "");
    SetTextField(1, shown.c_str());
}

void VerifyStatusBar::SetEqField() { SetTextField(1, GetLangText(1410)); }

// ---- the rows after the first ---------------------------------------------------------------

VerifyHotlinkWindow::VerifyHotlinkWindow(const KitRect& rect, unsigned short style)
    : AbstractMathWindowQD(rect, style) {
    type = KindHotLinkLine;
    // Kept as an offset from the client corner, so the sign moves with the row. Draw adds it back:
    // with fullRect.left 10 and clientRect.left 12 the offset is -2 and the sign is drawn at 10.
    equalsX = static_cast<short>(fullRect.left - clientRect.left);
    equalsY = static_cast<short>(fullRect.top - clientRect.top + 2);
    KitRect r = rect;
    // The first 15 columns belong to the equals sign and the math window starts behind them.
    // Resize keeps the same margin.
    r.left = static_cast<short>(r.left + kVwEqualsWidth);
    inner = new EZettelTextWindowQD(r, 0, 0);
    Add(inner, 0);
    KitRect m = inner->clientRect;
    auto* math = new MathWindowQD(m, true, 0, false, MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
    SetMathWindow(math);
}

MathWindowQD* VerifyHotlinkWindow::GetMathWindow() { return inner ? inner->GetMathWindow() : nullptr; }

void VerifyHotlinkWindow::SetMathWindow(MathWindowQD* w) {
    if (inner) inner->SetMathWindow(w);
}

void VerifyHotlinkWindow::Draw() {
    PaintVerifyArt();
    AbstractMathWindowQD::Draw();
    if (KitScreen* screen = Screen())
        screen->Bitmap(this,
                       KitPoint(static_cast<short>(clientRect.left + equalsX),
                                static_cast<short>(clientRect.top + equalsY)),
                       &gbequalBitmap, 0, 0);
    if (inner) inner->Draw();
}

void VerifyHotlinkWindow::Resize(KitRect r) {
    const KitRect old = fullRect;
    AbstractMathWindowQD::Resize(r);
    if (inner && (old.left != r.left || old.right != r.right)) {
        // Read after the base has resized, so the top and bottom are the current ones; just the
        // sides are set here. A purely vertical move does not reach this point.
        KitRect i = inner->fullRect;
        i.left = static_cast<short>(r.left + kVwEqualsWidth);
        i.right = r.right;
        inner->Resize(i);
    }
}

void VerifyHotlinkWindow::ResizeToFit() {
    if (!inner) return;
    // The inner window measures the math, and the row then takes over its bottom edge. Equal
    // heights end the method without a redraw.
    inner->ResizeToFit();
    if (fullRect.bottom - fullRect.top == inner->fullRect.bottom - inner->fullRect.top) return;
    KitRect r = fullRect;
    r.bottom = inner->fullRect.bottom;
    // KitThing's Resize, not this class's: the inner window already has its size and must not be
    // fitted again.
    KitThing::Resize(r);
    if (IsVisible()) {
        if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
        Draw();
    }
}

unsigned short VerifyHotlinkWindow::Message(const KitMessage& m) {
    if (m.type == kVwRowResized) {
        // The row fits itself before the message goes up, since the sheet answers it by stacking
        // the rows by their new heights.
        ResizeToFit();
        return parent ? parent->Message(m) : 0;
    }
    return AbstractMathWindowQD::Message(m);
}

EZettelTextWindowQD* VerifyHotlinkWindow::Clone() { return inner ? inner->Clone() : nullptr; }

// ---- the confirmation -----------------------------------------------------------------------

VerifyOKPopup::VerifyOKPopup(const KitRect& w, int domain)
    : KitWindow(KitRect(0, 0, 63, 63), 1), picture(domain == 0 ? &gbniko2Bitmap : &gbnikoBitmap) {
    // Centred on the window itself, wherever it sits on the screen.
    const short left = static_cast<short>(w.left + (w.right - w.left) / 2 - 36);
    const short top = static_cast<short>(w.top + (w.bottom - w.top) / 4);
    Resize(KitRect(left, top, static_cast<short>(left + 63), static_cast<short>(top + 63)));
    PaintVerifyArt();
}

void VerifyOKPopup::Draw() {
    KitWindow::Draw();
    if (KitScreen* screen = Screen()) screen->Bitmap(this, KitPoint(clientRect.left, clientRect.top), picture, 0, 0);
}

// ---- construction ---------------------------------------------------------------------------

VERIFYModuleWindow::VERIFYModuleWindow(KitRect rect, QDMainFrame* frame, QDString folder, QDString name)
    : QDModuleWindow(rect, nullptr, nullptr, frame), folderName(folder), variableName(name) {
    PaintVerifyArt();
    type = kModuleType;
    SetScrollMode(ScrollVertical);
    // Without a folder, or when the record cannot be recalled, the sheet starts with an empty
    // first row and one empty row below it. This relies on a failed recall adding no rows.
    if (folderName.IsEmpty() || RecallHistory(folderName, variableName) != 0) {
        AddMathWindow(CLinearMathObject(new StringMathObject("")));
        NewHotLinkWindow(CLinearMathObject(new StringMathObject("")));
    }
    PositionChildren();
    // Typing goes to the first row at once.
    if (!rows.empty()) defaultFocus = MathOf(rows.front());
}

VERIFYModuleWindow::~VERIFYModuleWindow() = default;

KitStatusBar* VERIFYModuleWindow::CreateStatusBar() { return new VerifyStatusBar(); }

VerifyStatusBar* VERIFYModuleWindow::StatusBar() const { return dynamic_cast<VerifyStatusBar*>(statusBar); }

void VERIFYModuleWindow::ShowReference() {
    VerifyStatusBar* bar = StatusBar();
    if (!bar) return;
    if (reference.IsEmpty()) bar->SetEqField();
    else bar->SetEqField(reference);
}

void VERIFYModuleWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    // A reference recalled in the constructor is put on the bar here, once the base has added the
    // window to the frame.
    ShowReference();
}

void VERIFYModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    static char kNewName[] = "NewFile", kSaveName[] = "FileSave";
    KitRect r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbb_0035Bitmap, kNewId, kNewName, kVwMenuStyle, KitBitmapButton::TypeToolbarButton, 1),
        0);
    r = GetToolbarButtonRect();
    // The toolbar's save has its own id, because Message opens the dialog with action 2 for it and
    // with action 1 for the menu's.
    toolbar->AddToolbarButton(new KitBitmapButton(r, &gbb_0037Bitmap, kToolbarSaveId, kSaveName, kVwMenuStyle,
                                                  KitBitmapButton::TypeToolbarButton, 1),
                              0);
    r = GetToolbarButtonRect();
    domainButton = new QDDropDownButton(r, kVwDomains, 1, 1, 1, kVwMenuStyle);
    domainButton->SetIndex(domain);
    toolbar->AddToolbarButton(domainButton, 0);
    r = GetToolbarButtonRect();
    rangeButton = new QDDropDownButton(r, kVwRanges, 1, 1, 1, kVwMenuStyle);
    rangeButton->SetIndex(range);
    toolbar->AddToolbarButton(rangeButton, 0);
}

KitMenuDescriptionML* VERIFYModuleWindow::GetMenuDescriptionML() {
    // The Action menu is Main's, built when first asked for.
    static KitMenuDescriptionML bar[] = {VwSub(1243, RUNCASCommandsMenu()), VwSub(41, gVwEdit), VwSub(53, gVwFile),
                                         VwEnd()};
    return bar;
}

// ---- rows -----------------------------------------------------------------------------------

MathWindowQD* VERIFYModuleWindow::MathOf(KitThing* row) {
    // The first row is an EZettelMathWindowQD, the later ones are VerifyHotlinkWindows. Anything
    // else, null included, gives null, and callers count on that.
    if (auto* first = dynamic_cast<EZettelMathWindowQD*>(row)) return first->GetMathWindow();
    if (auto* other = dynamic_cast<VerifyHotlinkWindow*>(row)) return other->GetMathWindow();
    return nullptr;
}

KitRect VERIFYModuleWindow::ChildrenBoundBox() {
    // From the client's top-left corner: the first row goes at the top.
    KitRect box(clientRect.left, clientRect.top, clientRect.left, clientRect.top);
    for (KitThing* c = first; c; c = c->next) {
        if (c->type == 7) continue;
        box.left = std::min(box.left, c->fullRect.left);
        box.top = std::min(box.top, c->fullRect.top);
        box.right = std::max(box.right, c->fullRect.right);
        box.bottom = std::max(box.bottom, c->fullRect.bottom);
    }
    return box;
}

MathWindowQD* VERIFYModuleWindow::AddMathWindow(CLinearMathObject object) {
    // Two units below the lowest child. The row starts only two units high and takes its real
    // height from ResizeToFitMath, which must come after the object is set.
    const short top = static_cast<short>(ChildrenBoundBox().bottom + 2);
    const KitRect r(static_cast<short>(clientRect.left + 3), top, clientRect.right, static_cast<short>(top + 2));
    auto* row = new EZettelMathWindowQD(r, 0, 0, 1, false, 0x7800, 0x7800);
    row->evalMode = EvalFollowSetup;
    MathWindowQD* inner = row->GetMathWindow();
    if (inner) {
        // This id makes the window's signals arrive in Message as SignalType(kRowMathId), which
        // starts a check.
        inner->id = kRowMathId;
        inner->SetReadOnly(false);
        inner->flags &= static_cast<unsigned short>(~MathWindowQD::FlagAnswerEcho);
        // An object the window refuses is replaced by error text, so that the row shows something.
        if (!inner->SetMathObject(object, true)) inner->SetMathObject(ErrorTextObject(4), true);
    }
    row->ResizeToFitMath();
    // Add makes the row a child of the window, while rows keeps the order from top to bottom.
    // rowCount is counted apart; DeleteMathWindow decides by it whether a row may go.
    Add(row, 0);
    rows.push_back(row);
    ++rowCount;
    return inner;
}

MathWindowQD* VERIFYModuleWindow::NewHotLinkWindow(CLinearMathObject object) {
    const short top = static_cast<short>(ChildrenBoundBox().bottom + 2);
    const KitRect r(clientRect.left, top, clientRect.right, static_cast<short>(top + 2));
    auto* row = new VerifyHotlinkWindow(r, 0);
    MathWindowQD* inner = row->GetMathWindow();
    if (inner) {
        inner->id = kRowMathId;
        inner->SetReadOnly(false);
        if (!inner->SetMathObject(object, true)) inner->SetMathObject(ErrorTextObject(4), true);
    }
    row->ResizeToFit();
    Add(row, 0);
    rows.push_back(row);
    ++rowCount;
    return inner;
}

KitThing* VERIFYModuleWindow::RowOfFocus() {
    return LineWithInputFocus(rows, [](KitThing* row) -> KitThing* { return MathOf(row); });
}

void VERIFYModuleWindow::FocusRow(KitThing* row) {
    if (FocusLineInner(this, row, MathOf(row))) PutMathWindowCursorOnScreen();
}

void VERIFYModuleWindow::PutMathWindowCursorOnScreen() {
    KitThing* row = RowOfFocus();
    if (row) RequestCursorOnScreen(row);
}

void VERIFYModuleWindow::cursol_first() {
    if (!rows.empty()) FocusRow(rows.front());
}

void VERIFYModuleWindow::Redraw() {
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    if (IsVisible()) Draw();
}

void VERIFYModuleWindow::LayOutAndRedraw() {
    VwDrawPass pass(this);
    PositionChildren();
    Resize(fullRect);
    Redraw();
}

void VERIFYModuleWindow::PositionChildren() {
    if (first && first->next) {
        short top = clientRect.top;
        for (KitThing* row : rows) {
            if (row->fullRect.top != top) {
                // The old place is marked before the row moves, or its remains could stay on the
                // screen.
                if (KitScreen* screen = Screen()) screen->Invalidate(row->fullRect);
                KitRect r = row->fullRect;
                // The height is kept and two units are left between rows: from 20, heights of 18
                // and 30 give tops of 20, 40 and 72.
                r.bottom = static_cast<short>(top + (r.bottom - r.top));
                r.top = top;
                row->Resize(r);
            }
            top = static_cast<short>(row->fullRect.bottom + 2);
        }
    }
    for (KitThing* row : rows) {
        if (row->fullRect.right == clientRect.right) continue;
        KitRect r = row->fullRect;
        r.right = clientRect.right;
        row->Resize(r);
    }
    PutMathWindowCursorOnScreen();
}

void VERIFYModuleWindow::RemoveRow(KitThing* row) {
    rows.erase(std::remove(rows.begin(), rows.end(), row), rows.end());
    // MathOf needs the row alive, so the pointer is compared before the delete. rowCount is left
    // to the caller.
    if (defaultFocus == MathOf(row)) defaultFocus = nullptr;
    if (row->parent) SafeRemove(row);
    delete row;
}

void VERIFYModuleWindow::DeleteMathWindow() {
    KitThing* row = RowOfFocus();
    if (!row) return;
    VwDrawPass pass(this);
    // The first row is emptied but not removed, and the reference goes with its text.
    if (row == rows.front()) {
        if (MathWindowQD* inner = MathOf(row)) inner->SetMathObject(CLinearMathObject(new StringMathObject("")), true);
        reference = QDString("");
        if (VerifyStatusBar* bar = StatusBar()) bar->SetEqField();
    } else if (rowCount == 2) {
        // With two rows left the second is only emptied, so the sheet keeps a reference row and a
        // row to compare.
        if (MathWindowQD* inner = MathOf(row)) inner->SetMathObject(CLinearMathObject(new StringMathObject("")), true);
    } else {
        const auto at = std::find(rows.begin(), rows.end(), row);
        // The row below takes the focus; the last row hands it to the one above.
        KitThing* next = at + 1 != rows.end() ? *(at + 1) : (at != rows.begin() ? *(at - 1) : nullptr);
        --rowCount;
        // The focus leaves the row before it is deleted, so that no input goes to a destroyed
        // window.
        if (mainFrame && mainFrame->ActiveWindow()) MoveFocusTree(mainFrame->ActiveWindow());
        RemoveRow(row);
        if (next) FocusRow(next);
    }
    PositionChildren();
    Resize(fullRect);
    Redraw();
}

void VERIFYModuleWindow::DeleteAllMath() {
    // Queued messages may still point at rows about to be deleted. The queue is emptied again
    // below for those the removals may have posted.
    if (KitMessageQueue* q = MessageQueue()) q->Flush();
    for (KitThing* row : std::vector<KitThing*>(rows)) RemoveRow(row);
    rows.clear();
    // Rows of any kind that are not in the list yet.
    for (KitThing* c = first; c;) {
        KitThing* next = c->next;
        if (VwIsRow(c)) {
            SafeRemove(c);
            delete c;
        }
        c = next;
    }
    defaultFocus = nullptr;
    if (KitMessageQueue* q = MessageQueue()) q->Flush();
    PositionChildren();
    Redraw();
}

void VERIFYModuleWindow::DeleteAllMathWindow() {
    DeleteAllMath();
    // DeleteAllMath leaves rowCount alone; it has to be 0 before the two rows are added, which
    // bring it to 2.
    rowCount = 0;
    reference = QDString("");
    AddMathWindow(CLinearMathObject(new StringMathObject("")));
    NewHotLinkWindow(CLinearMathObject(new StringMathObject("")));
    if (VerifyStatusBar* bar = StatusBar()) bar->SetEqField();
}

// Takes out select( wrappers with their closing parenthesis and leaves string contents alone:
// "select(x+1)" becomes "x+1". The position does not advance after a removal, so
// "select(select(a))" is unwrapped twice and gives "a".
QDString VERIFYModuleWindow::RemoveSelect(const QDString& text) {
    std::string s = text.Text() ? text.Text() : "";
    static const std::string mark = "select(";
    size_t i = 0;
    bool inString = false;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A two-byte character is skipped whole, as its second byte could look like a quote or a
        // parenthesis.
        if (IsLeadByte(c)) {
            i += 2;
            continue;
        }
        if (c == '"') {
            inString = !inString;
            ++i;
            continue;
        }
        if (inString || s.compare(i, mark.size(), mark) != 0) {
            ++i;
            continue;
        }
        s.erase(i, mark.size());
        // The wrapper's own closing parenthesis, counted outside strings.
        int depth = 1;
        // depth starts at 1 for the parenthesis just erased with the mark. In "f(x))" it runs 2,
        // 1, 0, and the last character is the one removed.
        bool quoted = false;
        size_t j = i;
        for (; j < s.size(); ++j) {
            const auto d = static_cast<unsigned char>(s[j]);
            if (IsLeadByte(d)) {
                ++j;
                continue;
            }
            if (d == '"') quoted = !quoted;
            if (quoted) continue;
            if (d == '(') ++depth;
            if (d == ')' && --depth == 0) break;
        }
        if (j >= s.size()) break;
        s.erase(j, 1);
    }
    return QDString(s.c_str());
}

// ---- moving between rows --------------------------------------------------------------------

KitThing* VERIFYModuleWindow::RowAt(short y) {
    // Finds the last row whose top is at or above y, so a pen between two rows or below the last
    // gets the row above. Above the first row it gets the first; an empty sheet gives null. With
    // tops 20, 40 and 72, y = 71 finds the second. The rows must be in order from top to bottom.
    KitThing* found = nullptr;
    for (KitThing* row : rows)
        if (row->fullRect.top <= y) found = row;
    return found ? found : (rows.empty() ? nullptr : rows.front());
}

bool VERIFYModuleWindow::OnWindowItself(const KitMessage& m) const {
    // The pen reaches the window untargeted, past the rows that take their
    // own pen messages.
    return (!m.target || m.target == this) && clientRect.Contains(m.point);
}

void VERIFYModuleWindow::DragDrop(const KitMessage& m) {
    MathWindowQD* target = MathOf(RowAt(m.point.y));
    KitPresentationManager* pm = Presentation();
    // The source is the math window with the focus, so this must run before the focus moves to the
    // row under the pen.
    auto* focused = dynamic_cast<MathWindowQD*>(pm ? pm->inputThing : nullptr);
    if (!target || !focused || focused == target) return;
    QDDragAndDropObject drag;
    KitMessage ask(MathMsgDragObject, focused, this);
    // The source fills drag through this pointer; without a clipboard in it there is nothing to
    // drop.
    ask.pointer = &drag;
    focused->Message(ask);
    QDClipboard* clip = drag.clipboard;
    if (!clip) return;
    if (clip->FormatIsAvailable(QDClipboard::FormatMathInput) || clip->FormatIsAvailable(QDClipboard::FormatText))
        target->DragAndDrop(QDPoint(static_cast<short>(m.point.x - target->clientRect.left),
                                    static_cast<short>(m.point.y - target->clientRect.top)));
}

void VERIFYModuleWindow::MoveDown() {
    KitThing* row = RowOfFocus();
    const auto at = std::find(rows.begin(), rows.end(), row);
    if (!row || at == rows.end() || at + 1 == rows.end()) return;
    KitThing* next = *(at + 1);
    VwDrawPass pass(this);
    FocusRow(next);
    if (MathWindowQD* inner = MathOf(next)) {
        inner->SetCursorLocationToTextIndex(0, true);
        if (!inner->GetRawText(false).IsEmpty()) inner->SelectAll();
    }
    PositionChildren();
    Resize(fullRect);
    Redraw();
}

void VERIFYModuleWindow::MoveUp() {
    KitThing* row = RowOfFocus();
    const auto at = std::find(rows.begin(), rows.end(), row);
    if (!row || at == rows.end() || at == rows.begin()) return;
    auto target = at - 1;
    MathWindowQD* reached = MathOf(*target);
    // A row above that is already wholly selected is passed over, unless it is the first.
    if (reached && reached->IsSelectAll() && target != rows.begin()) --target;
    VwDrawPass pass(this);
    // Focus first: a math window taking the focus drops its selection.
    FocusRow(*target);
    if (MathWindowQD* inner = MathOf(*target)) {
        inner->SetCursorLocationToTextIndex(0, true);
        if (!inner->GetRawText(false).IsEmpty()) inner->SelectAll();
    }
    PositionChildren();
    Resize(fullRect);
    Redraw();
}

// ---- the check ------------------------------------------------------------------------------

QDString VERIFYModuleWindow::RowText(KitThing* row) {
    MathWindowQD* inner = MathOf(row);
    return inner ? inner->GetRawText(true) : QDString("");
}

void VERIFYModuleWindow::EvaluateSheet(KitThing* focused) {
    // Domain 0 needs result mode 2, the others 1. A mode other than 1 or 2 is left alone; a
    // switched one is put back after the loop, whether or not a row failed.
    const int wanted = domain == 0 ? 2 : 1;
    const int mode = alg_get_result_mode();
    const bool switched = (mode == 1 || mode == 2) && mode != wanted;
    if (switched) alg_set_result_mode(wanted);
    {
        bool firstRow = false;
        KitThing* start = nullptr;
        {
            // The rows' clean-up reaches the screen at once; the check
            // itself does not hold the screen back, or its face and its
            // boxes would never be seen.
            VwDrawPass pass(this);
            // This may delete empty rows, so rows is looked at only afterwards. Null means that no
            // check can start.
            start = FindDocumentObject(focused, &firstRow);
        }
        // Whether judge can compare with the reference belongs to this
        // check: a check that starts below the first row reads the
        // reference's kind without showing anything, instead of inheriting
        // it from an earlier check.
        verify_skip_judge = 0;
        // The answer is not needed, only what the call leaves in verify_skip_judge; the returned
        // text is the caller's to free.
        if (start && !firstRow && !reference.IsEmpty()) {
            int ignored = 0;
            std::free(verify_eval(reference.Text(), &ignored, VerifyKindValid, 0, 0));
        }
        const auto at = std::find(rows.begin(), rows.end(), start);
        if (start && at != rows.end()) {
            // A copy: the check may append a row.
            for (size_t i = static_cast<size_t>(at - rows.begin()); i < rows.size(); ++i) {
                // Rows are reached by index and the size is read anew each time, because a check
                // of the last row may append one. That new row is empty, passes at once and ends
                // the loop.
                if (!(first && first->next)) break;
                KitThing* row = rows[i];
                const bool flag = row == start && firstRow;
                if ((row->type == KindCalculationLine || row->type == KindHotLinkLine) && !EvaluateMathWindow(row, flag))
                    break;
            }
        }
    }
    if (switched) alg_set_result_mode(mode);
    LayOutAndRedraw();
}

KitThing* VERIFYModuleWindow::FindDocumentObject(KitThing* focused, bool* firstRow) {
    *firstRow = false;
    if (!focused || (focused->type != 'X' && focused->type != 'Y') || rows.empty()) return nullptr;
    *firstRow = true;
    // The reference is read from the first row at each check, so an edit there counts without a
    // separate step.
    reference = RowText(rows.front());
    KitThing* start = nullptr;
    if (range == 0) {
        start = rows.front();
    } else {
        for (size_t i = 0; i < rows.size();) {
            KitThing* row = rows[i];
            if (i > 0) *firstRow = false;
            // The match is tested before the empty test, so the row with the focus is found even
            // when empty and is not deleted here.
            if (MathOf(row) == focused) {
                start = row;
                break;
            }
            if (RowText(row).IsEmpty() && i > 0 && rowCount > 2) {
                // DeleteMathWindow acts on the focused row, hence the focus first. Places have
                // shifted after it, so the search starts again from the first row.
                FocusRow(row);
                DeleteMathWindow();
                *firstRow = true;
                i = 0;
                continue;
            }
            ++i;
        }
        if (!start) return nullptr;
    }
    // Empty rows other than the start row go.
    for (size_t i = 0; i < rows.size();) {
        KitThing* row = rows[i];
        // The start row and the first row stay, and so does a sheet of two rows. After a deletion
        // i is not advanced, as the next row has moved into its place.
        if (row == start || i == 0 || !RowText(row).IsEmpty() || rowCount <= 2) {
            ++i;
            continue;
        }
        FocusRow(row);
        DeleteMathWindow();
    }
    // The deletions moved the focus, so it goes back to the start row.
    FocusRow(start);
    return start;
}

void VERIFYModuleWindow::NotEquivalent(MathWindowQD* w, KitThing* row) {
    PaintVerifyArt();
    LayOutAndRedraw();
    // The text goes beside the face: the box's lower text area lies over
    // its button when there is no text above it.
    KitMessageWindow box(GetLangText(340), GetLangText(1412), nullptr, kVwNotEquivalentStyle, 0, &gbsadBitmap, 0,
                         MessageWindowPlain);
    box.Execute();
    w->SetCursorLocationToTextIndex(0, true);
    FocusRow(row);
}

bool VERIFYModuleWindow::EvaluateMathWindow(KitThing* row, bool firstRow) {
    // Spans both setup flags changed below, so it has to be made before them and live until the
    // method returns.
    PreserveAllFlags keep;
    MathWindowQD* w = MathOf(row);
    if (!w) return true;
    const auto at = std::find(rows.begin(), rows.end(), row);
    KitThing* next = (first && first->next && at != rows.end() && at + 1 != rows.end()) ? *(at + 1) : nullptr;
    if (w->IsReadOnly()) {
        if (next) FocusRow(next);
        return true;
    }
    QDString text = w->GetRawText(true);
    if (text.IsEmpty()) return true;
    text = RemoveSelect(text);
    // The stripped text made back into math. It replaces the row's content only after the row has
    // passed, and only if it is valid.
    const CLinearMathObject shown = QDString_to_LinearMathObject(text, true, false, true);
    auto showRow = [&] {
        if (shown.IsValidObject()) w->SetMathObject(shown, true);
    };
    // After a pass the focus goes to the row below. Past the last row a new empty one is appended,
    // which gives the next step a place to be typed.
    auto goOn = [&] {
        if (next) {
            FocusRow(next);
        } else {
            NewHotLinkWindow(CLinearMathObject(new StringMathObject("")));
            PositionChildren();
            FocusRow(rows.back());
        }
    };
    int e = 0;
    if (firstRow || reference.IsEmpty()) {
        // A row that is not one whole expression would change the shape of
        // the commands it is placed in.
        e = verify_row_error(text.Text());
        if (!e) std::free(verify_eval(text.Text(), &e, VerifyKindValid, 0, 0));
        if (e) {
            CasErrWin(e);
            w->SetCursorLocationToTextIndex(0, true);
            return false;
        }
        // Reached below the first row when there is no reference: the row has only to evaluate by
        // itself.
        if (!firstRow) return true;
        showRow();
        w->SetReadOnly(false);
        // Read back after showRow, so the reference is the text of the row as it now stands.
        reference = w->GetRawText(false);
        ShowReference();
        goOn();
        return true;
    }

    // Both flags are set before the comparisons, whose results are recognised by their text, "0"
    // or "1".
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
    const std::string r = reference.Text() ? reference.Text() : "";
    const std::string t = text.Text();
    // Both texts are pasted into the commands below, so each must be a whole expression by itself.
    // A text such as "x)" would close a command early.
    e = verify_row_error(r.c_str());
    if (!e) e = verify_row_error(t.c_str());
    if (e) {
        CasErrWin(e);
        w->SetCursorLocationToTextIndex(0, true);
        return false;
    }
    auto isText = [](const char* s, const char* want) { return s && std::string(s) == want; };
    bool success = false;
    bool failedWithError = false;
    // First try. For reference 2x+2 and row 2(x+1) the command is judge(2x+2=2(x+1)), and an
    // answer of "0" counts as equal. Domain 2, and a reference that judge cannot take, go straight
    // to the difference.
    if (domain != 2 && !verify_skip_judge) {
        const std::string judge = "judge(" + r + "=" + t + ")";
        char* out = verify_eval(judge.c_str(), &e, VerifyKindDifference, domain, 1);
        success = !e && isText(out, "0");
        std::free(out);
        failedWithError = e != 0;
    }
    // Second try, when judge was skipped or found no match without an error. Both sides are
    // expanded and subtracted, so x^2-1 against (x+1)(x-1) is expected to leave "0".
    if (!success && !failedWithError) {
        const std::string difference = "simplify(expand(" + r + ")-expand(" + t + "))";
        char* out = verify_eval(difference.c_str(), &e, VerifyKindDifference, domain, 1);
        if (!e && isText(out, "0")) {
            success = true;
        } else if (!e && domain == 2 && out) {
            // Domain 2 gets a second evaluation of what is left. The text is copied before out is
            // freed, as it is the new input.
            const std::string again = out;
            std::free(out);
            out = verify_eval(again.c_str(), &e, VerifyKindDifference, domain, 2);
            success = !e && isText(out, "0");
        }
        std::free(out);
        failedWithError = e != 0;
    }
    // Error 9 is not reported as an error: it passes this return, skips the ratio below and ends
    // in NotEquivalent. Other errors stop the check with their own message.
    if (!success && failedWithError && e != 9) {
        LayOutAndRedraw();
        CasErrWin(e);
        w->SetCursorLocationToTextIndex(0, true);
        return false;
    }
    // Last try: the quotient of the two simplified sides must be "1". An error here is not shown;
    // the row just counts as not equivalent.
    if (!success && !failedWithError) {
        const std::string ratio = "simplify(" + r + ")/simplify(" + t + ")";
        char* out = verify_eval(ratio.c_str(), &e, VerifyKindRatio, domain, 1);
        success = !e && isText(out, "1");
        std::free(out);
    }
    if (!success) {
        NotEquivalent(w, row);
        return false;
    }
    OK_Message();
    showRow();
    goOn();
    return true;
}

void VERIFYModuleWindow::OK_Message() {
    auto* popup = new VerifyOKPopup(fullRect, domain);
    // Without this the popup could take the input focus away from the row.
    popup->RemoveStatus(StatusAcceptsFocus);
    KitPresentationManager* pm = Presentation();
    if (pm) {
        // Drawn in a bracket of its own: it is on the screen for the wait,
        // which handles no message that would bring it there.
        KitDrawBracket pass(pm);
        pm->Add(popup, 1);
    }
    // The half second is waited out in a loop that handles no messages, so input is not acted on
    // here until the popup is gone.
    const int64_t start = VwNow();
    while (VwNow() - start < kVwPopupMs) {
    }
    if (pm) {
        KitDrawBracket pass(pm);
        // The popup belongs to this method throughout, so it is taken out of the manager before it
        // is deleted.
        pm->Remove(popup, 1);
    }
    delete popup;
}

// ---- storing --------------------------------------------------------------------------------

bool VERIFYModuleWindow::Store(QDWriteFile& file) {
    // The layout is version, domain, then a kind byte and an object for each row, then 0. Two rows
    // in domain 1 give kVersion, 1, kind, object, kind, object, 0. Recall reads the same order, so
    // the two must be changed together.
    file.WriteByte(kVersion);
    file.WriteByte(domain);
    for (KitThing* row : rows) {
        if (!file.IsNotError()) break;
        MathWindowQD* inner = MathOf(row);
        if (!inner) continue;
        file.WriteByte(row == rows.front() ? KindCalculationLine : KindHotLinkLine);
        CLinearMathObject object = Substitute2DPicewiseSave(inner);
        if (!object.IsValidObject()) object = CLinearMathObject(new StringMathObject(""));
        object->Write(file);
    }
    file.WriteByte(kVwEndByte);
    return file.IsNotError();
}

bool VERIFYModuleWindow::Recall(QDReadFile& file) {
    const auto version = static_cast<unsigned char>(file.ReadByte());
    if (!file.IsNotError() || version > kVersion) return false;
    const auto storedDomain = static_cast<unsigned char>(file.ReadByte());
    if (!file.IsNotError() || storedDomain > 2) return false;
    // The whole record first: the rows are replaced only by a good one.
    std::vector<VwStoredRow> read;
    for (;;) {
        const auto kind = static_cast<unsigned char>(file.ReadByte());
        if (!file.IsNotError()) return false;
        if (kind == kVwEndByte) break;
        // Another kind byte is passed over by itself, and the next byte is taken as a kind again.
        if (kind != KindCalculationLine && kind != KindHotLinkLine) continue;
        LinearMathObject* object = LinearMathObject::Read(file);
        if (!object || !file.IsNotError()) {
            if (object) CLinearMathObject(object).DeleteLinearMathObject();
            return false;
        }
        VwStoredRow row;
        row.kind = kind;
        row.object = CLinearMathObject(object);
        read.push_back(row);
    }
    // The first row is the reference row, always.
    if (read.empty() || read.front().kind != KindCalculationLine) return false;
    // The checks are over by now, so the old rows may go. rowCount is zeroed because DeleteAllMath
    // does not do it.
    DeleteAllMath();
    rowCount = 0;
    domain = storedDomain;
    reference = QDString("");
    bool firstRead = true;
    for (const VwStoredRow& row : read) {
        if (row.kind == KindCalculationLine) {
            MathWindowQD* inner = AddMathWindow(Substitute2DPicewiseRead(row.object));
            if (firstRead && inner) {
                reference = inner->GetRawText(false);
                if (VerifyStatusBar* bar = StatusBar()) bar->SetEqField(reference);
            }
            firstRead = false;
        } else {
            NewHotLinkWindow(row.object);
        }
    }
    return true;
}

bool VERIFYModuleWindow::StoreHistory(const QDString& folder, const QDString& name) {
    // A window opened without a variable has nowhere to keep its rows.
    if (folder.IsEmpty() || name.IsEmpty()) return false;
    QDWriteMCSFile file(name.Text(), folder.Text(), kRecordType);
    QDMEMFileHeader header = VwHeader();
    // Header and rows are written twice, before and after Realize, and only the second pass counts
    // for the answer. Both passes must write the same sequence.
    header.Write(file);
    Store(file);
    file.Realize();
    if (!file.IsOpen()) return false;
    header.Write(file);
    return Store(file);
}

int VERIFYModuleWindow::RecallHistory(const QDString& folder, const QDString& name) {
    QDReadMCSFile file(name.Text(), folder.Text(), kRecordType);
    // The error codes double as message numbers: ExecuteFileDialog passes them to GetLangText. 0
    // is success.
    if (!file.FileExists()) return kNotFound;
    QDMEMFileHeader header = VwHeader();
    header.Read(file);
    if (!file.IsNotError()) return kInvalidType;
    return Recall(file) ? 0 : kInvalidType;
}

void VERIFYModuleWindow::SetDomain(int d) {
    // Values out of range go to the nearest end, 7 to 2 and -1 to 0. Before AddUI there is no
    // button; it takes domain over when it is made.
    domain = static_cast<uint8_t>(std::clamp(d, 0, 2));
    if (domainButton) domainButton->SetIndex(domain);
}

void VERIFYModuleWindow::ExecuteFileDialog(int action) {
    QDString name, folder;
    auto* dialog = new StorageManager(&name, &folder, action, kRecordType, GetLangText(kVwTitleMessage));
    dialog->SetFileValidator(new MemTypeValidator("Verify", "Verify"));
    const unsigned short answer = dialog->Execute();
    if (answer == StorageManager::IdSave) {
        if (name.IsEmpty()) return;
        CalcBusyDispON();
        // The saved record is read back into the sheet, so the rows then shown are the stored
        // ones.
        StoreHistory(folder, name);
        RecallHistory(folder, name);
        LayOutAndRedraw();
        return;
    }
    if (answer != StorageManager::IdOpen || name.IsEmpty()) return;
    CalcBusyDispON();
    if (ClearAll() != 1002) return;
    if (const int error = RecallHistory(folder, name)) {
        ErrorWindow(GetLangText(340), GetLangText(error), true);
        return;
    }
    // Recall sets domain without its button; this brings the button in line.
    SetDomain(domain);
    LayOutAndRedraw();
    cursol_first();
}

// ---- messages -------------------------------------------------------------------------------

unsigned short VERIFYModuleWindow::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    if (RUNCASCommand(focus, m.type)) return 0;
    switch (m.type) {
    case MsgResize: {
        if (VerifyStatusBar* bar = StatusBar()) {
            KitRect r = bar->fullRect;
            r.right = static_cast<short>(r.left + KIT_VIRTUAL_XSIZE - kVwStatusMargin);
            bar->Resize(r);
            if (KitThing* field = bar->GetPrompt(1)) {
                KitRect f = field->fullRect;
                f.right = static_cast<short>(f.left + KIT_VIRTUAL_XSIZE - kVwStatusMargin);
                field->Resize(f);
            }
        }
        const unsigned short answer = QDModuleWindow::Message(m);
        // A resizable host window moves the windows beside each other.
        if (IsResizeableMode() && mainFrame) mainFrame->DrawActiveAppBorder();
        return answer;
    }
    case MsgPointerDown:
        if (OnWindowItself(m) && !rows.empty()) {
            FocusRow(RowAt(m.point.y));
            return 0;
        }
        break;
    case MsgPointerUp:
        if (OnWindowItself(m) && !rows.empty()) {
            DragDrop(m);
            const unsigned short r = QDModuleWindow::Message(m);
            FocusRow(RowAt(m.point.y));
            return r;
        }
        break;
    case kVwLayout: PositionChildren(); return KitWindow::Message(m);
    case MsgKeyDown:
        if (m.data == kVwKeyDown) {
            MoveDown();
            return 0;
        }
        if (m.data == kVwKeyUp) {
            MoveUp();
            return 0;
        }
        break;
    case kVwQuit:
    // Message 45 is what QDMCSReference::ForceModuleStore sends before it takes the variable's
    // size, so the rows must be stored by the time this returns. The message still goes on to the
    // base.
    case kVwReload: StoreHistory(folderName, variableName); break;
    case kVwRowResized:
        LayOutAndRedraw();
        break;
    case SignalType(kDomainId):
        // A new domain can change the verdicts, so the check runs at once; a new range just sets
        // where the next check starts.
        SetDomain(static_cast<int>(m.data) - kDomainFirstId);
        EvaluateSheet(focus);
        return 0;
    case SignalType(kRangeId): range = static_cast<uint8_t>(std::clamp(static_cast<int>(m.data) - kRangeFirstId, 0, 1)); return 0;
    case SignalType(kRowMathId): EvaluateSheet(focus); return 0;
    case SignalType(kDeleteId): DeleteMathWindow(); return 0;
    case SignalType(kSelectAllId): {
        KitThing* row = RowOfFocus();
        MathWindowQD* inner = MathOf(row);
        if (inner) {
            inner->SetCursorLocationToTextIndex(0, true);
            if (!inner->GetRawText(false).IsEmpty()) inner->SelectAll();
        }
        return 0;
    }
    case SignalType(kToolbarSaveId): ExecuteFileDialog(2); return 0;
    case SignalType(kNewId):
    case SignalType(kClearAllId): {
        if (ClearAll() != 1002) return 0;
        CalcBusyDispON();
        DeleteAllMathWindow();
        SetDomain(1);
        // A fresh sheet is typed at once: the keypad on its first page.
        QDKeyboardInstance::ShowKeypad();
        if (QDKeyboardManager* keypad = QDKeyboardInstance::Keypad())
            if (keypadPage < keypad->pageCount && keypad->currentPage != keypadPage) keypad->AppSelectTab(keypadPage);
        // The keypad coming up redraws the frame's lower part over the
        // border of the active window.
        if (!IsResizeableMode() && mainFrame) mainFrame->DrawActiveAppBorder();
        // The first row gets the focus before the layout, because PositionChildren ends by
        // bringing the focused row's cursor on the screen.
        cursol_first();
        LayOutAndRedraw();
        return 0;
    }
    case SignalType(kOpenId): ExecuteFileDialog(0); return 0;
    case SignalType(kSaveId): ExecuteFileDialog(1); return 0;
    default: break;
    }
    // Cases that break above come here too, so the base sees them after this window has acted.
    return QDModuleWindow::Message(m);
}
