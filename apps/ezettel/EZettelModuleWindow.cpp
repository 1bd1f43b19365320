/*
 * Keeps the worksheet's rows in order, finds them, lays them out one below the other and scrolls
 * them. The document's row list gives the order, while the rows themselves are children of the
 * window, which therefore deletes them. Lookups walk that list, and input and output rows belong
 * together only by being neighbours in it. PositionChildren turns list order into screen positions
 * and has to run again whenever a row or the client area changes size; the scroll offset is not
 * stored but read from the first row's top. Resizing rows queues further layout requests, so code
 * that lays out at once purges them.
 */
#include "apps/ezettel/EZettelModuleWindow.h"

#include <algorithm>

#include "apps/ezettel/EZettelSelect.h"
#include "apps/ezettel/MCSVariable.h"
#include "apps/ezettel/eZetStatusBar.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/streams/QDFlashFiles.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingVisitor.h"
#include "toolkit/widgets/QDList.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDUndo.h"
#include "toolkit/widgets/SystemFolder.h"

namespace {

constexpr unsigned char kScrollBarType = 7;

// Queued re-layout requests of rows that were just resized: the caller
// lays out at once.
void dropResizeRequests() {
    // Message answers each MathMsgResized with a full PositionChildren, so requests left over from
    // a finished layout would only repeat it.
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Purge(MathMsgResized);
}

} // namespace

// ---- construction -------------------------------------------------------------

EZettelModuleWindow::EZettelModuleWindow(KitRect rect, QDModuleWindow* parent, QDMainFrame* frame,
                                         EZettelDocument* document)
    : QDModuleWindow(rect, parent, document, frame) {
    windowFlags = FlagAutoSaveNotNeeded;
    type = kModuleType;
    setupFlags.ReadFromMCS();
    // A window opened without a document gets an empty one. This has to come before the first
    // InsertNewObject, because rows are kept in the document's list.
    if (!document) SetDocument(new EZettelDocument());
    QD_init_system();
    SetScrollMode(ScrollVerticalAuto);
    // The selection across rows is an invisible child; it goes with the
    // window's children.
    selection = new EZettelSelect(this);
    Add(selection, 0);
    InsertNewObject(EZettelDocument::KindText, false, nullptr);
    // The window may not be visible yet, so the first row's math window is only noted here;
    // MsgGainFocus moves the focus to it later.
    if (KitThing* row = GetFirst()) defaultFocus = GetMathWindow(row);
    EZettelDocument::OldBetaFile(false);
    EZettelDocument::OldBetaFileWasDisplayed(false);
    // The empty row is no change to save.
    windowFlags = FlagAutoSaveNotNeeded;
}

EZettelModuleWindow::~EZettelModuleWindow() {
    // The frame may be going too: only the open group is dropped here; the
    // frame's undo step forgets this window by itself.
    if (undoGroup) {
        undoGroup->Release();
        delete undoGroup;
        undoGroup = nullptr;
    }
    QD_destroy_system();
    KitPresentationManager* pm = Presentation();
    // With a message still pending in the presentation manager, the call is left out.
    if (!pm || pm->pendingMessage == 0) Close_eZetMCS();
    RemoveProgressWindow();
    // The rows are children: the base deletes them, the list only orders them.
    if (EZettelDocument* doc = Document()) {
        // Has to be 0 before Clear, so that the document does not delete rows which the base
        // destructor deletes as children; otherwise they would be deleted twice.
        doc->ownsRows = 0;
        doc->Clear();
    }
}

// ---- row tests ------------------------------------------------------------------

bool EZettelModuleWindow::IsMathWindowType(KitThing* t) {
    // Strips are left out here; IsAbstractMathWindowType is the test that includes them.
    return t && (t->type == EZettelDocument::KindMath || t->type == EZettelDocument::KindText ||
                 t->type == EZettelDocument::KindHotLink);
}

bool EZettelModuleWindow::IsAbstractMathWindowType(KitThing* t) {
    return IsMathWindowType(t) || IsContainerWindow(t);
}

bool EZettelModuleWindow::IsMathControlWindow(KitThing* t) { return t && t->type == EZettelDocument::KindMath; }

bool EZettelModuleWindow::IsInputMathWindow(KitThing* t) {
    // Input and output rows share one type and differ only in being read-only. The type test comes
    // first because the cast is valid for math rows only.
    return IsMathControlWindow(t) && !static_cast<EZettelMathWindowQD*>(t)->IsReadOnlyLine();
}

bool EZettelModuleWindow::IsOutputMathWindow(KitThing* t) {
    return IsMathControlWindow(t) && static_cast<EZettelMathWindowQD*>(t)->IsReadOnlyLine();
}

bool EZettelModuleWindow::IsTextMathWindow(KitThing* t) { return t && t->type == EZettelDocument::KindText; }

bool EZettelModuleWindow::IsEditMathWindowType(KitThing* t) { return IsTextMathWindow(t) || IsInputMathWindow(t); }

bool EZettelModuleWindow::IsContainerWindow(KitThing* t) { return t && t->type == EZettelDocument::KindStrip; }

// Tests the math window inside a row, whereas the tests above take the row itself.
bool EZettelModuleWindow::IsMathWindow(KitThing* t) { return t && (t->type == 'X' || t->type == 'Y'); }

// ---- rows and lookup -------------------------------------------------------------

QDList* EZettelModuleWindow::GetExpressionList() const {
    EZettelDocument* doc = Document();
    return doc ? &doc->RowList() : nullptr;
}

int EZettelModuleWindow::RowCount() const {
    EZettelDocument* doc = Document();
    return doc ? doc->RowCount() : 0;
}

KitThing* EZettelModuleWindow::GetFirst() const {
    QDList* list = GetExpressionList();
    return list ? static_cast<KitThing*>(list->Head()) : nullptr;
}

KitThing* EZettelModuleWindow::GetLast() const {
    QDList* list = GetExpressionList();
    return list ? static_cast<KitThing*>(list->Tail()) : nullptr;
}

// Searches from the head each time, so stepping through a long worksheet with it costs quadratic
// time; loops over all rows use an iterator instead. The last row, a null row and a row not in the
// list all give null.
KitThing* EZettelModuleWindow::GetNext(KitThing* row) const {
    QDList* list = GetExpressionList();
    if (!row || !list) return nullptr;
    QDListIterator it(list);
    for (auto* t = static_cast<KitThing*>(it.Head()); t; t = static_cast<KitThing*>(it.Next()))
        if (t == row) return static_cast<KitThing*>(it.Next());
    return nullptr;
}

KitThing* EZettelModuleWindow::GetPrevious(KitThing* row) const {
    QDList* list = GetExpressionList();
    if (!row || !list) return nullptr;
    QDListIterator it(list);
    KitThing* before = nullptr;
    for (auto* t = static_cast<KitThing*>(it.Head()); t; t = static_cast<KitThing*>(it.Next())) {
        // For the first row this is still null, the same answer as for a row that is not in the
        // list.
        if (t == row) return before;
        before = t;
    }
    return nullptr;
}

// Takes a math window and returns the row that holds it, comparing pointers along the list. Things
// of another type give null without a search.
KitThing* EZettelModuleWindow::FindDocumentObject(KitThing* thing) const {
    QDList* list = GetExpressionList();
    if (!IsMathWindow(thing) || !list) return nullptr;
    QDListIterator it(list);
    for (auto* t = static_cast<KitThing*>(it.Head()); t; t = static_cast<KitThing*>(it.Next()))
        if (GetMathWindow(t) == thing) return t;
    return nullptr;
}

KitThing* EZettelModuleWindow::FindDocumentObject(const KitPoint& p) const {
    QDList* list = GetExpressionList();
    if (!list) return nullptr;
    QDListIterator it(list);
    // Starts with the first row, so a point above all rows still finds one. With tops at 1, 30 and
    // 60, y = 45 gives the row at 30, y = 100 the one at 60 and y = -5 the one at 1. The x
    // coordinate plays no part.
    KitThing* found = static_cast<KitThing*>(it.Head());
    for (KitThing* t = found; t; t = static_cast<KitThing*>(it.Next()))
        if (t->fullRect.top <= p.y) found = t;
    return found;
}

// Works in both directions: an input gives the output directly below it, an output the input
// directly above. An input without a result, a text row or a strip gives null.
KitThing* EZettelModuleWindow::GetMatchingMathWindow(KitThing* row) const {
    if (IsInputMathWindow(row)) {
        KitThing* next = GetNext(row);
        return IsOutputMathWindow(next) ? next : nullptr;
    }
    if (IsOutputMathWindow(row)) {
        KitThing* before = GetPrevious(row);
        return IsInputMathWindow(before) ? before : nullptr;
    }
    return nullptr;
}

int EZettelModuleWindow::ApplyToDocument(KitThingVisitor& visitor) const {
    QDList* list = GetExpressionList();
    if (!list) return 0;
    QDListIterator it(list);
    // The first visitor call that returns true ends the walk with 1. A 0 means that no row stopped
    // it, which includes an empty worksheet.
    for (auto* t = static_cast<KitThing*>(it.Head()); t; t = static_cast<KitThing*>(it.Next()))
        if (visitor.Apply(t)) return 1;
    return 0;
}

KitThing* EZettelModuleWindow::GetCurrentFocus() const {
    KitPresentationManager* pm = Presentation();
    return pm ? pm->inputThing : nullptr;
}

KitThing* EZettelModuleWindow::GetSingleSelected() const {
    // The focus may sit in a row's math window or deeper (a hot-link row's
    // line): the row is the first ancestor in the list.
    QDList* list = GetExpressionList();
    if (!list) return nullptr;
    // Being a child of the window is not enough, as the scroll bar and the selection are children
    // too; the thing must also be in the row list. If the focus lies outside the rows, the climb
    // ends at this window or at the top and gives null.
    for (KitThing* t = GetCurrentFocus(); t && t != this; t = t->parent)
        if (EZettelDocument::IsRow(t) && t->parent == this && list->Contains(t)) return t;
    return nullptr;
}

// An output row stands for the input directly above it, so a command given on a result acts on the
// expression that produced it.
KitThing* EZettelModuleWindow::GetSelectedInput() const {
    KitThing* row = GetSingleSelected();
    if (IsInputMathWindow(row)) return row;
    if (IsOutputMathWindow(row)) {
        KitThing* before = GetPrevious(row);
        return IsInputMathWindow(before) ? before : nullptr;
    }
    return nullptr;
}

bool EZettelModuleWindow::IsEmptyDocument() const {
    const int n = RowCount();
    if (n == 0) return true;
    if (n != 1) return false;
    KitThing* row = GetFirst();
    // A lone strip or output row counts as content, whatever it holds. Only a single text or input
    // row with no text is treated as empty, which is how a new worksheet looks.
    if (!IsTextMathWindow(row) && !IsInputMathWindow(row)) return false;
    MathWindowQD* w = GetMathWindow(row);
    return !w || w->GetRawText(false).IsEmpty();
}

// ---- layout ------------------------------------------------------------------------

int EZettelModuleWindow::QDKitThingListHeight(QDList* list) {
    if (!list) return 0;
    int total = 0;
    QDListIterator it(list);
    auto* t = static_cast<KitThing*>(it.Head());
    while (t) {
        auto* next = static_cast<KitThing*>(it.Next());
        // Both edges belong to the row: top 10 and bottom 29 make 20 pixels, and one more is
        // added, giving 21.
        total += t->fullRect.bottom - t->fullRect.top + 1 + 1;
        // Adjacent strips share a border line, so two strips of 20 pixels count 21 + 21 - 1 = 41.
        if (IsContainerWindow(t) && IsContainerWindow(next)) --total;
        t = next;
    }
    return total;
}

KitRect EZettelModuleWindow::ChildrenBoundBox() const {
    // The box starts as a single point, so a window without rows reports clientRect.top as its
    // bottom. DefaultObjectBox then begins one pixel below, where PositionChildren also places the
    // first row.
    KitRect box(static_cast<short>(clientRect.left + 3), clientRect.top, static_cast<short>(clientRect.left + 3),
                clientRect.top);
    for (KitThing* c = first; c; c = c->next) {
        // The scroll bar and the invisible selection are children but not content, and would
        // distort the box for the next row.
        if (c->type == kScrollBarType || c == selection) continue;
        box.left = std::min(box.left, c->fullRect.left);
        box.top = std::min(box.top, c->fullRect.top);
        box.right = std::max(box.right, c->fullRect.right);
        box.bottom = std::max(box.bottom, c->fullRect.bottom);
    }
    return box;
}

KitRect EZettelModuleWindow::DefaultObjectBox() const {
    const short top = static_cast<short>(ChildrenBoundBox().bottom + 1);
    return KitRect(static_cast<short>(clientRect.left + 3), top, static_cast<short>(clientRect.right - 2),
                   static_cast<short>(top + kStripHeight - 1));
}

// True tells the caller that the scroll bar state has changed and the rows need another layout, as
// in InitWindowFromDoc.
bool EZettelModuleWindow::CheckScrollBar() {
    if (!CheckAutoScroll()) return false;
    if (IsVisible())
        if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
    return true;
}

// Places each row below the one before and resizes only those whose rectangle changes. With
// purgeResize the requests caused by these resizes are dropped at once; depth counts the nested
// calls made when the scroll bar changes.
void EZettelModuleWindow::PositionChildren(bool cursorOnScreen, bool purgeResize, int depth) {
    QDList* list = GetExpressionList();
    if (!list) return;
    KitScreen* scr = Screen();
    const bool shown = IsVisible();
    auto* head = static_cast<KitThing*>(list->Head());
    int y = clientRect.top + 1;
    // A first row at or above the client top means the window is scrolled, and its top is kept as
    // the offset. With clientRect.top 20, a first row at -40 stays there, while one at 25 is moved
    // to 21.
    if (head && head->fullRect.top <= clientRect.top) y = head->fullRect.top;
    int total = 0;
    bool moved = false;
    QDListIterator it(list);
    auto* row = static_cast<KitThing*>(it.Head());
    while (row) {
        auto* next = static_cast<KitThing*>(it.Next());
        const int height = row->fullRect.bottom - row->fullRect.top;
        total += height + 1 + 1;
        KitRect r = row->fullRect;
        // Coordinates are stored as shorts, so y must not grow without bound. Rows at which the
        // running total reaches the limit are parked out of sight, but still count towards
        // rowsHeight.
        if (total < kLayoutLimit) {
            // Brings back a row that was parked earlier. With fullRect.left 0, a row from -101 to
            // -1 is shifted by 101 to 0..100, and its right edge is then set like that of any
            // other placed row.
            if (r.right < fullRect.left) {
                const short dx = static_cast<short>(fullRect.left - r.left);
                r.left = static_cast<short>(r.left + dx);
                r.right = static_cast<short>(r.right + dx);
            }
            r.top = static_cast<short>(y);
            r.bottom = static_cast<short>(y + height);
            r.right = static_cast<short>(clientRect.right - 2);
            y = r.bottom + 1;
        } else {
            // Parked: wholly left of the window, the running y kept.
            const short width = static_cast<short>(r.right - r.left);
            r.right = static_cast<short>(fullRect.left - 1);
            r.left = static_cast<short>(r.right - width);
            r.bottom = static_cast<short>(y);
            r.top = static_cast<short>(y - height);
        }
        if (!(r == row->fullRect)) {
            // The old place is invalidated before Resize overwrites it.
            if (shown && scr) scr->Invalidate(row->fullRect);
            row->Resize(r);
            if (purgeResize) dropResizeRequests();
            moved = true;
        }
        // Two strips in a row share their border line.
        if (IsContainerWindow(row) && IsContainerWindow(next)) {
            --total;
            // Moves the next strip up onto the border: after a strip from 10 to 29, y goes from 30
            // back to 29.
            if (total < kLayoutLimit) --y;
        }
        row = next;
    }
    rowsHeight = total;
    if (moved) {
        // A changed scroll bar alters the client area, so the rows are laid out again. The depth
        // limit stops a layout in which the bar keeps appearing and vanishing. The nested call
        // leaves the cursor alone, because this call sees to it at the end.
        if (depth < 10 && CheckAutoScroll()) {
            PositionChildren(false, true, depth + 1);
        } else if (shown && scr) {
            scr->Invalidate(clientRect);
            Draw();
        }
    }
    if (cursorOnScreen && shown)
        if (KitThing* focus = GetCurrentFocus())
            if (FindDocumentObject(focus)) RequestCursorOnScreen(focus);
}

void EZettelModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    PositionChildren(true, false, 0);
}

void EZettelModuleWindow::GetVScrollInfo(KitScrollInfo* info) {
    KitThing* head = GetFirst();
    KitThing* tail = GetLast();
    if (!info) return;
    if (!head) {
        QDModuleWindow::GetVScrollInfo(info);
        return;
    }
    // With a client area from 0 to 199, a first row at -50 and a last row ending at 400, this
    // gives visible 200, minimum -50, maximum 401, current 0 and step 20.
    info->visible = static_cast<short>(clientRect.bottom - clientRect.top + 1);
    info->minimum = std::min(clientRect.top, head->fullRect.top);
    info->maximum = static_cast<short>(std::max(head->fullRect.bottom + 1, tail->fullRect.bottom + 1));
    info->current = clientRect.top;
    info->step = static_cast<short>(info->visible / 10);
}

void EZettelModuleWindow::ResetVScroll(const KitScrollInfo& info) {
    KitScrollInfo now;
    GetVScrollInfo(&now);
    // Nothing is sent if the position already matches, which avoids a needless redraw.
    if (now.current == info.current && now.minimum == info.minimum) return;
    KitMessage scroll(MsgVScroll, this, this);
    scroll.data = static_cast<unsigned short>(now.current);
    scroll.number = info.current;
    // Goes through Message and not straight to the base class, so that a selection across rows is
    // shifted along with them. The call is direct, so the rows have moved when it returns.
    Message(scroll);
}

// Only the sign of delta counts: each call sends the scroll bar one step message. The result is 0
// if delta is 0, the window is not current or there is no scroll bar.
int EZettelModuleWindow::VerticalScroll(int delta) {
    if (delta == 0 || !(status & StatusCurrent)) return 0;
    for (KitThing* c = first; c; c = c->next)
        if (c->type == kScrollBarType) {
            c->Message(KitMessage(delta < 0 ? 14536 : 14552, c, this));
            return 1;
        }
    return 0;
}

void EZettelModuleWindow::SetFocus(KitThing* row, bool cursorOnScreen) {
    MathWindowQD* w = GetMathWindow(row);
    if (!w) return;
    // Recorded even while the window is hidden, so that MsgGainFocus can move the focus to this
    // row later.
    defaultFocus = w;
    if (!IsVisible()) return;
    MoveFocusTree(w);
    if (cursorOnScreen) RequestCursorOnScreen(w);
}

// Takes over the rows of a loaded document: each is sized and added as a child, then all are laid
// out together. The document gives up ownership in the process, so that each row has one owner.
void EZettelModuleWindow::InitWindowFromDoc() {
    EZettelDocument* doc = Document();
    if (!doc) return;
    QDList& list = doc->RowList();
    short top = static_cast<short>(clientRect.top + 1);
    QDListIterator it(&list);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        const short height = static_cast<short>(row->fullRect.bottom - row->fullRect.top);
        row->Resize(KitRect(static_cast<short>(clientRect.left + 3), top, static_cast<short>(clientRect.right - 2),
                            static_cast<short>(top + height)));
        // May change the row's height, so the next top is taken from the row's rectangle
        // afterwards and not from the height computed above.
        fitNewRow(row);
        if (IsContainerWindow(row)) {
            KitRect r = row->fullRect;
            r.bottom = static_cast<short>(r.top + kStripHeight - 1);
            row->Resize(r);
        }
        top = static_cast<short>(row->fullRect.bottom + 1);
        Add(row, 0);
    }
    // From here on the rows are this window's children.
    doc->ownsRows = 0;
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    PositionChildren(true, true, 0);
    // PositionChildren purges only after a resize of its own. Requests from the resizing in the
    // loop above would survive if no row had to move.
    dropResizeRequests();
    if (CheckScrollBar()) {
        PositionChildren(true, true, 0);
        dropResizeRequests();
    }
    // Comes after the layout, since bringing the cursor on screen depends on the rows' final
    // positions.
    SetFocus(GetFirst(), true);
    if (IsVisible()) Draw();
}

// ---- flags -----------------------------------------------------------------------

void EZettelModuleWindow::UpdateLockedFlag() {
    EZettelDocument* doc = Document();
    bool locked = false;
    if (doc && !doc->GetFileName().IsEmpty()) {
        QDReadFlashFile file(doc->GetFileName().Text(), doc->GetPathName().Text());
        int on = 0;
        // IsLocked returns 0 on success and delivers the state in its argument. A failed query,
        // like a document without a file name, counts as unlocked.
        if (file.IsLocked(on) == 0) locked = on != 0;
    }
    if (locked)
        windowFlags |= FlagLocked;
    else
        windowFlags = static_cast<unsigned char>(windowFlags & ~FlagLocked);
    // The status bar may be absent or of another class; the flag in windowFlags is updated
    // regardless.
    if (auto* bar = dynamic_cast<eZetStatusBar*>(statusBar)) bar->UpdateeZetStatus(locked);
}

int EZettelModuleWindow::FlagsFromSystem() {
    EZettelDocument* doc = Document();
    return doc ? setupFlags.ReadFromMCS() : 0;
}

int EZettelModuleWindow::FlagsToSystem() {
    EZettelDocument* doc = Document();
    return doc ? setupFlags.WriteBasicToMCS() : 0;
}

// ---- progress -----------------------------------------------------------------------

void EZettelModuleWindow::CreateProgressWindow(int titleMessage, int textMessage) {
    // Without room for it the operation goes on without a bar.
    if (!MemoryCheck(7168, false, false)) return;
    progress.CreateProgressWindow(GetLangText(titleMessage), GetLangText(textMessage), this);
    // Reset for each new bar, so that the last percentage of an earlier operation does not carry
    // over.
    progress.lastPercent = 0;
}

void EZettelModuleWindow::UpdateProgressBar(int percent) { progress.UpdateProgressBar(percent, 100); }

void EZettelModuleWindow::RemoveProgressWindow() { progress.CloseProgressWindow(); }

// ---- messages ---------------------------------------------------------------------------

void EZettelModuleWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    // Follows the base call, so the indicators are refreshed once the base class has dealt with
    // the new frame.
    UpdateModeIndicators();
}
