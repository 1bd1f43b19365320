/*
 * Draws the spreadsheet grid with its headers, cells, cursor, selection and scroll bars, and turns
 * keys and pen messages into cursor moves or edits. Message offers input to the current mode
 * first, then handles keys, focus and drawing requests itself. Cell positions on the screen follow
 * from gridRect, firstRow and firstCol, so a change to these must be followed by
 * ComputeLastVisibleCell before the bars or cells are drawn. Drawing reaches only what overlaps
 * the screen's invalid area, which is why the code invalidates before it draws. Text typed on the
 * grid goes through the parent's SheetEditOwner interface.
 */
#include "apps/spreadsheet/SpreadSheetWindow.h"

#include <algorithm>
#include <cstdio>

#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetModes.h"
#include "apps/spreadsheet/SpreadSheetTextEchoMode.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitScrollBar.h"

int SS_EDITOR_SEPARATE_MAX = 2;

namespace {

// Both drawing requests are posted by the grid to itself. The first draws the sheet as it stands,
// the second evaluates it before drawing.
constexpr unsigned short kGridMsgDraw = 14;
constexpr unsigned short kGridMsgDrawEvaluated = 15;
constexpr unsigned short kGridMsgFocusGained = 16;
constexpr unsigned short kGridMsgFocusLost = 17;
constexpr unsigned short kGridMsgPointerEnter = 18;
constexpr unsigned short kGridMsgPointerExit = 19;
constexpr unsigned short kGridMsgKey = 31;
// These two go to the parent: cursor moves through the queue, selection changes by a direct call.
constexpr unsigned short kGridMsgCursorMoved = 3850;
constexpr unsigned short kGridMsgSelectionChanged = 3851;
constexpr unsigned short kGridKeyBackspace = 8;
constexpr unsigned short kGridKeyExe = 13;
constexpr unsigned short kGridKeyEscape = 27;
constexpr unsigned short kGridKeyUp = 606, kGridKeyDown = 607, kGridKeyLeft = 608, kGridKeyRight = 609;
constexpr unsigned char kInvert = 2;
constexpr unsigned short kWhite = 0xFFFF;

KitScreen* Scr() { return KitThing::Screen(); }

// Draws for the scope: one begin/end pair of the screen.
struct DrawingPair {
    // Pairs nest: Redraw opens one and Draw opens another inside it. The scope form closes the
    // pair on an early return as well.
    explicit DrawingPair(KitThing* t) {
        if (KitScreen* s = Scr()) s->BeginDraw(t);
    }
    ~DrawingPair() {
        if (KitScreen* s = Scr()) s->EndDraw();
    }
};

} // namespace

// The document is set first because the headers that give row heights and column widths live in
// it. The prompt is made before anything can draw, since the header and cell drawing use it
// without a null check.
SpreadSheetWindow::SpreadSheetWindow(KitRect rect, QDSpreadSheetDocument* doc)
    : SCWindowWithPMode(rect, 0, OwnColour, 0) {
    document.SetObject(doc);
    cellPrompt = new EllipsisPrompt(KitRect(rect.left, rect.top, rect.left, rect.top), "", 0,
                                    KitPrompt::StyleLeftAligned | KitPrompt::StyleCopyText);
    SetDefaultMode();
    SetGridRect();
    rowLimit = 50;
    ToggleScrollBars(true);
    ToggleSelection(false);
    SetCellCursor(cursor, true);
    NotifyCursorChanged();
    SpreadSheetWindow::Resize(rect);
    if (QDSpreadSheetDocument* d = Document()) {
        d->needsEvaluation = true;
        // The evaluation runs with an empty range; the cursor's cell becomes the selection only
        // afterwards.
        selection = QDCellRange();
        d->Evaluate();
        // The cursor's cell is the selection the commands start from; the
        // empty range stands for the whole sheet, and Fill Range, Column
        // Width or Export offered "??:BL999" on a sheet just opened.
        selection.SetFirst(cursor);
        selection.SetSecond(cursor);
    }
    if (KitScreen* s = Scr()) s->Invalidate(clientRect);
    markingDirection = 0;
    // This is a global, not a member, so a new grid puts it back to 2 for whatever else reads it.
    SS_EDITOR_SEPARATE_MAX = 2;
}

// The prompt may still be a child of the window, so it is taken out before it is deleted. The
// modes hold a pointer back to this grid and are dropped while its members still exist.
SpreadSheetWindow::~SpreadSheetWindow() {
    ReleasePointer();
    if (cellPrompt && cellPrompt->parent) Remove(cellPrompt, 0);
    delete cellPrompt;
    mode = nullptr;
    nextMode = nullptr;
}

// Null when no document is set. DrawRow and DrawCell use the result unchecked, relying on
// DrawDocument having returned early in that case.
QDSpreadSheetDocument* SpreadSheetWindow::Document() const {
    return static_cast<QDSpreadSheetDocument*>(document.Get());
}

// The header is a part of the document, so the pointer must not be kept across SetDocument.
QDSpreadSheetHeader* SpreadSheetWindow::ColumnHeader() const {
    QDSpreadSheetDocument* d = Document();
    return d ? &d->columnHeader : nullptr;
}

QDSpreadSheetHeader* SpreadSheetWindow::RowHeader() const {
    QDSpreadSheetDocument* d = Document();
    return d ? &d->rowHeader : nullptr;
}

// Only the scroll bars follow here. Cursor, selection and scroll position stay as they were; Reset
// is the call that puts the view back to the first cell.
void SpreadSheetWindow::SetDocument(QDSpreadSheetDocument* doc) {
    document.SetObject(doc);
    UpdateScrollBars();
}

void SpreadSheetWindow::Reset() {
    SetDefaultMode();
    cursor = QDCellReference(1, 1);
    cursorActive = true;
    selectionActive = false;
    secondSelectionActive = false;
    // The scroll position goes back before SetGridRect, which works out the last visible cell from
    // it.
    firstRow = firstCol = 1;
    SetGridRect();
    if (IsVisible()) {
        if (KitScreen* s = Scr()) s->Invalidate(clientRect);
        PostDraw();
    }
}

// Nothing is drawn here: the request comes back through Message as kGridMsgDraw and ends in
// Redraw(false). Without a message queue it is dropped.
void SpreadSheetWindow::PostDraw() {
    KitMessage m(kGridMsgDraw, this, this);
    if (KitMessageQueue* q = MessageQueue()) q->FoldEnd(&m);
}

// Evaluates outside any drawing of the grid and then draws at once. DrawDocument asks for this
// through the queue when it finds a sheet that still needs evaluation.
void SpreadSheetWindow::EvaluateSheet() {
    if (QDSpreadSheetDocument* d = Document()) d->Evaluate();
    Redraw(false);
}

// With posted set the drawing waits for the queue, otherwise it is finished on return. The whole
// client area is invalidated first, because the drawing methods skip what does not overlap the
// invalid area. A hidden grid does nothing in either case.
void SpreadSheetWindow::Redraw(bool posted) {
    if (!IsVisible()) return;
    if (KitScreen* s = Scr()) s->Invalidate(clientRect);
    if (posted) {
        PostDraw();
        return;
    }
    DrawingPair pair(this);
    Draw();
}

void SpreadSheetWindow::Resize(KitRect r) {
    // The base class goes first: the bars and the cell area are both measured from the window's
    // new rectangle.
    SCWindowWithPMode::Resize(r);
    SizeScrollBars();
    SetGridRect();
    UpdateScrollBars();
}

// ---- geometry ---------------------------------------------------------------

void SpreadSheetWindow::SetGridRect() {
    // gridRect is the area of the cells alone: the window less the row labels at the left, the
    // column labels at the top and, when shown, the bars at the right and bottom. The geometry
    // methods below count from its top left corner.
    const KitRect& R = fullRect;
    gridRect = KitRect(static_cast<short>(R.left + kRowHeaderWidth), static_cast<short>(R.top + kColumnHeaderHeight),
                       R.right, static_cast<short>(R.bottom + 1));
    if (scrollBarsShown) {
        gridRect.right = static_cast<short>(gridRect.right - kScrollBarStrip);
        gridRect.bottom = static_cast<short>(gridRect.bottom - kScrollBarStrip);
    }
    // The bars' thumbs measure the cells that fit, so those come first.
    ComputeLastVisibleCell();
    UpdateScrollBars();
}

// Finds the row and column at the far edges of the cell area, counted from the first ones shown.
// The result can lie past the end of the sheet, which UpdateScrollBars and ScrollGrid allow for.
// Without a document the old values stay.
void SpreadSheetWindow::ComputeLastVisibleCell() {
    QDSpreadSheetHeader* rows = RowHeader();
    QDSpreadSheetHeader* cols = ColumnHeader();
    if (!rows || !cols) return;
    lastRow = static_cast<unsigned short>(rows->IndexFromOffset(gridRect.bottom - gridRect.top, firstRow));
    lastCol = static_cast<unsigned short>(cols->IndexFromOffset(gridRect.right - gridRect.left, firstCol));
}

void SpreadSheetWindow::ToggleScrollBars(bool on) {
    if (on == scrollBarsShown) return;
    // The flag is set before the bars are made, since SizeScrollBars returns at once while it is
    // off.
    scrollBarsShown = on;
    if (on) {
        // These are only starting values: the bars are made with an empty rectangle, and
        // SizeScrollBars and UpdateScrollBars give them their place and range.
        KitScrollInfo info{0, 10, 1, 1, 10};
        vScrollBar = new QDVScroll(KitRect(), &info, kVScrollId);
        hScrollBar = new QDHScroll(KitRect(), &info, kHScrollId);
        Add(vScrollBar, 0);
        Add(hScrollBar, 0);
        SizeScrollBars();
    } else {
        // Taking a bar out redraws the grid: neither may be drawn any more.
        KitThing* v = vScrollBar;
        KitThing* h = hScrollBar;
        vScrollBar = nullptr;
        hScrollBar = nullptr;
        Destroy(v);
        Destroy(h);
    }
    if (IsVisible()) {
        if (KitScreen* s = Scr()) s->Invalidate(clientRect);
        PostDraw();
    }
    // The cell area grows or shrinks with the bars, so the last visible cell has to be found again
    // in both directions.
    SetGridRect();
}

// The vertical bar stops 24 above the window's bottom and the horizontal bar takes the strip below
// it, ending where the vertical bar's column begins. DrawGrid fills the corner left between them.
void SpreadSheetWindow::SizeScrollBars() {
    if (!scrollBarsShown) return;
    const KitRect& R = fullRect;
    if (vScrollBar)
        vScrollBar->Resize(KitRect(static_cast<short>(R.right - kScrollBarSize), R.top, R.right,
                                   static_cast<short>(R.bottom - 24)));
    if (hScrollBar)
        hScrollBar->Resize(KitRect(R.left, static_cast<short>(R.bottom - 24), static_cast<short>(R.right - kScrollBarSize),
                                   static_cast<short>(R.bottom + 1)));
    UpdateScrollBars();
}

// Besides setting the bars, this can move the view when it has run past the end of the sheet.
// Example: rows 1 to 12 shown and 30 rows used give v = 11 and a maximum of 11 + 30 + 1 = 42.
void SpreadSheetWindow::UpdateScrollBars() {
    QDSpreadSheetDocument* d = Document();
    if (!scrollBarsShown || !d) return;
    // The range reaches one screenful past the used part of the sheet.
    int v = lastRow - firstRow;
    int maximum = v + std::max<int>(lastRow, d->rows) + 1;
    // Near the end the range stops at 1000 and the view is pulled back with the same number of
    // rows. Example: rows 995 to 1006 shown give v = 11, so lastRow becomes 1000 and firstRow 989.
    if (maximum >= 1001) {
        maximum = 1000;
        if (lastRow >= 1001) {
            lastRow = 1000;
            firstRow = static_cast<unsigned short>(v > 1000 ? 1 : 1000 - v);
        }
    }
    if (vScrollBar) {
        KitScrollInfo info{1, static_cast<short>(maximum), static_cast<short>(firstRow), 1, static_cast<short>(v)};
        vScrollBar->Reset(&info);
        if (KitScreen* s = Scr()) s->Invalidate(vScrollBar->fullRect);
    }
    const int h = lastCol - firstCol;
    // Columns are capped at 65 in the same way, but firstCol and lastCol are left alone. Columns 1
    // to 5 shown with 3 used give 4 + 5 + 1 = 10.
    const int hMax = std::min(65, h + std::max<int>(lastCol, d->columns) + 1);
    if (hScrollBar) {
        KitScrollInfo info{1, static_cast<short>(hMax), static_cast<short>(firstCol), 1, static_cast<short>(h)};
        hScrollBar->Reset(&info);
        if (KitScreen* s = Scr()) s->Invalidate(hScrollBar->fullRect);
    }
}

// Row 0 stands for the strip of column labels. Without a document a height of 22 is assumed, and
// ColWidth likewise falls back on 80.
int SpreadSheetWindow::RowHeight(int row) const {
    if (row <= 0) return kColumnHeaderHeight;
    QDSpreadSheetHeader* h = RowHeader();
    return h ? h->GetWidth(row) : 22;
}

int SpreadSheetWindow::ColWidth(int col) const {
    if (col <= 0) return kRowHeaderWidth;
    QDSpreadSheetHeader* h = ColumnHeader();
    return h ? h->GetWidth(col) : 80;
}

// The offset is counted from the first shown column, so the same column gets another position
// after a scroll. RowTop works the same way for rows.
int SpreadSheetWindow::ColLeft(int col) const {
    QDSpreadSheetHeader* h = ColumnHeader();
    return gridRect.left + (h ? h->LeftOffset(col, firstCol) : 0);
}

int SpreadSheetWindow::RowTop(int row) const {
    QDSpreadSheetHeader* h = RowHeader();
    return gridRect.top + (h ? h->LeftOffset(row, firstRow) : 0);
}

// The way back from ColLeft: a screen position to a column number. Without a document it gives 0,
// the number that stands for the header.
int SpreadSheetWindow::ColFromX(int x) const {
    QDSpreadSheetHeader* h = ColumnHeader();
    return h ? h->IndexFromOffset(x - gridRect.left, firstCol) : 0;
}

int SpreadSheetWindow::RowFromY(int y) const {
    QDSpreadSheetHeader* h = RowHeader();
    return h ? h->IndexFromOffset(y - gridRect.top, firstRow) : 0;
}

// A 0 in the reference means the label strip, so (0, 3) gives the label above column 3 and (3, 0)
// the label beside row 3. The result is not cut to the cell area and may lie outside it after a
// scroll.
KitRect SpreadSheetWindow::RectFromCell(const QDCellReference& c) const {
    KitRect r;
    if (c.col == 0) {
        r.left = static_cast<short>(gridRect.left - kRowHeaderWidth);
        r.right = gridRect.left;
    } else {
        r.left = static_cast<short>(ColLeft(c.AbsCol()));
        r.right = static_cast<short>(ColRight(c.AbsCol()));
    }
    if (c.row == 0) {
        r.top = static_cast<short>(gridRect.top - kColumnHeaderHeight);
        r.bottom = gridRect.top;
    } else {
        r.top = static_cast<short>(RowTop(c.AbsRow()));
        r.bottom = static_cast<short>(RowBottom(c.AbsRow()));
    }
    return r;
}

// Only the right and bottom edges are held to the cell area. A cell scrolled off at the left or
// top keeps its true position, and InvertSelection cuts those sides itself.
KitRect SpreadSheetWindow::OnScreenRectFromCell(const QDCellReference& c) const {
    KitRect r = RectFromCell(c);
    r.right = std::min(r.right, gridRect.right);
    r.bottom = std::min(r.bottom, gridRect.bottom);
    return r;
}

// Covers both corner cells and what lies between them. A 0 widens the result to the full cell
// area: marking the whole rows from (3, 0) to (5, 0) gives rows 3 to 5 from the left edge to the
// right.
KitRect SpreadSheetWindow::GetScreenRect(const QDCellReference& a, const QDCellReference& b) const {
    KitRect r = OnScreenRectFromCell(a);
    r |= OnScreenRectFromCell(b);
    if (a.col == 0 || b.col == 0) {
        r.left = gridRect.left;
        r.right = gridRect.right;
    }
    if (a.row == 0 || b.row == 0) {
        r.top = gridRect.top;
        r.bottom = gridRect.bottom;
    }
    return r;
}

// Points past the end of the sheet give its last row or column. There is no lower bound here, so
// ScrollIntoView raises the result to 1 itself.
QDCellReference SpreadSheetWindow::CellFromPoint(const KitPoint& p) const {
    const int row = std::min(RowFromY(p.y), sheetgrid::kRows);
    const int col = std::min(ColFromX(p.x), sheetgrid::kCols);
    return QDCellReference(row, col);
}

// ---- cursor and scrolling ---------------------------------------------------

QDCellReference SpreadSheetWindow::GetCursor() const {
    // While whole rows or columns are marked, the cursor is taken to be the marking's first cell,
    // clipped to the grid. MoveCursor therefore steps from the marking and not from the place the
    // cursor had before it.
    if (selectionActive && selection.First().InHeader()) {
        QDCellReference c = selection.First();
        c.ClipToGrid();
        return c;
    }
    return cursor;
}

// Null when the cursor is switched off or in a header, and also when its cell is empty or is not a
// data cell.
SheetDataCell* SpreadSheetWindow::GetCursorCell() const {
    if (!cursorActive || cursor.InHeader()) return nullptr;
    SheetCell* c = GetCell(cursor);
    return c && c->IsDataCell() ? static_cast<SheetDataCell*>(c) : nullptr;
}

// Moves the cursor and makes its cell the whole selection; nothing changes if the active cursor is
// already there. Callers turn an active selection off first, as MoveCursor does: the range is
// overwritten before the first drawing, which is meant to take the old cursor's outline away.
void SpreadSheetWindow::SetCellCursor(QDCellReference c, bool scroll) {
    c.ClipToGrid();
    if (c == cursor && cursorActive) return;
    DrawingPair pair(this);
    selection = QDCellRange();
    preSelection = QDCellRange();
    selection.SetFirst(c);
    selection.SetSecond(c);
    DrawSelectionAndCursor();
    cursorActive = true;
    cursor = c;
    // After a scroll the posted redraw brings the new outline, so it is drawn here only when the
    // view stayed still.
    if (scroll && ScrollIntoView(c)) UpdateScrollBars();
    else DrawSelectionAndCursor();
}

void SpreadSheetWindow::SetCursorOn(const QDCellReference& c) {
    ToggleSelection(false);
    SetCellCursor(c, true);
    NotifyCursorChanged();
}

void SpreadSheetWindow::MoveCursor(const QDCellReference& delta) {
    // A running edit has to be accepted before the cursor leaves the cell. If the entry line
    // refuses the text, the cursor stays and the edit goes on.
    if (InTextEchoMode() && !AcceptEdit()) return;
    QDCellReference target = GetCursor();
    target += delta;
    ToggleSelection(false);
    SetCellCursor(target, true);
    NotifyCursorChanged();
}

void SpreadSheetWindow::AdvanceCursor() {
    // Direction 1 steps one row down, 2 one column right: from (4, 2) to (5, 2) or (4, 3). Any
    // other value gives a zero step, which still accepts a running edit.
    MoveCursor(advanceDirection == 1 ? QDCellReference(1, 0)
                                     : (advanceDirection == 2 ? QDCellReference(0, 1) : QDCellReference(0, 0)));
}

// The outline is inverted onto the screen, so drawing it again takes it away. The first call
// removes the outline that belongs to the old state, the second shows the one for the new state;
// the flag must change between them.
void SpreadSheetWindow::ToggleSelection(bool on) {
    if (on == selectionActive) return;
    DrawingPair pair(this);
    DrawSelectionAndCursor();
    selectionActive = on;
    DrawSelectionAndCursor();
}

// Row and column are judged apart, and a value outside the sheet leaves its direction alone: (5,
// 0) scrolls the rows only. Moving back is allowed at once, moving on only while the last visible
// row or column still lies within the sheet. Unlike ScrollIntoView, this draws before it returns.
bool SpreadSheetWindow::ScrollGrid(int row, int col) {
    bool changed = false;
    if (row >= 1 && row <= sheetgrid::kRows && row != firstRow && (row < firstRow || lastRow <= sheetgrid::kRows)) {
        firstRow = static_cast<unsigned short>(row);
        changed = true;
    }
    if (col >= 1 && col <= sheetgrid::kCols && col != firstCol && (col < firstCol || lastCol <= sheetgrid::kCols)) {
        firstCol = static_cast<unsigned short>(col);
        changed = true;
    }
    if (!changed) return false;
    DrawingPair pair(this);
    ComputeLastVisibleCell();
    UpdateScrollBars();
    if (IsVisible()) {
        if (KitScreen* s = Scr()) s->Invalidate(clientRect);
        Draw();
    }
    return true;
}

// Scrolls just far enough to show the cell and returns whether the view moved. The redraw is
// posted, and SetCellCursor updates the bars on a true result. A reference in the header has no
// cell to show.
bool SpreadSheetWindow::ScrollIntoView(const QDCellReference& c) {
    if (c.InHeader()) return false;
    bool moved = false;
    if (c.AbsCol() < firstCol) {
        firstCol = static_cast<unsigned short>(c.AbsCol());
        moved = true;
    }
    if (c.AbsRow() < firstRow) {
        firstRow = static_cast<unsigned short>(c.AbsRow());
        moved = true;
    }
    const KitRect C = RectFromCell(c);
    const KitRect F = RectFromCell(QDCellReference(firstRow, firstCol));
    // The first cell's far corner is moved by the amount the target sticks out, and the cell found
    // there becomes the first. Example with rows 20 high and a cell area 110 high, measured from
    // its top: row 6 ends at 120, 10 too far, so the corner moves from 20 to 30, which is in row
    // 2. With row 2 first, row 6 ends at 100.
    KitPoint p(F.right, F.bottom);
    bool overflow = false;
    if (C.right > gridRect.right) {
        p.x = static_cast<short>(p.x + C.right - gridRect.right);
        overflow = true;
    }
    if (C.bottom > gridRect.bottom) {
        p.y = static_cast<short>(p.y + C.bottom - gridRect.bottom);
        overflow = true;
    }
    if (overflow) {
        const QDCellReference first = CellFromPoint(p);
        firstRow = static_cast<unsigned short>(std::max<int>(1, first.row));
        firstCol = static_cast<unsigned short>(std::max<int>(1, first.col));
    }
    if (!overflow && !moved) return false;
    ComputeLastVisibleCell();
    if (IsVisible()) {
        if (KitScreen* s = Scr()) s->Invalidate(clientRect);
        PostDraw();
    }
    return true;
}

void SpreadSheetWindow::NotifyCursorChanged() {
    if (!parent) return;
    // One notification per burst of moves: a queued one is updated.
    KitMessage m(kGridMsgCursorMoved, parent, this);
    if (KitMessageQueue* q = MessageQueue()) q->Fold(&m);
}

// This is a direct call, so the parent has dealt with the change before the grid goes on.
void SpreadSheetWindow::NotifySelectionChanged() {
    if (parent) parent->Message(KitMessage(kGridMsgSelectionChanged, parent, this));
}

// ---- cells ------------------------------------------------------------------

SheetCell* SpreadSheetWindow::GetCell(const QDCellReference& c) const {
    QDSpreadSheetDocument* d = Document();
    return d ? d->GetCell(c) : nullptr;
}

SheetCell* SpreadSheetWindow::SafeGetCell(const QDCellReference& c) const {
    QDSpreadSheetDocument* d = Document();
    return d ? d->SafeGetCell(c.row, c.col) : nullptr;
}

// No cell gives 0, the same answer as a cell with no justification of its own; the getters below
// give false in that case.
short SpreadSheetWindow::GetJustify(const QDCellReference& c) const {
    SheetCell* s = SafeGetCell(c);
    return static_cast<short>(s ? s->GetJustify() : 0);
}

bool SpreadSheetWindow::GetBold(const QDCellReference& c) const {
    SheetCell* s = SafeGetCell(c);
    return s && s->IsBold();
}

bool SpreadSheetWindow::GetDecimal(const QDCellReference& c) const {
    SheetCell* s = SafeGetCell(c);
    return s && s->GetDecimalMode();
}

bool SpreadSheetWindow::GetEvalMode(const QDCellReference& c) const {
    SheetCell* s = SafeGetCell(c);
    return s && s->GetEvalMode();
}

// The cell's own setting wins. Without one, a cell with a value goes to the right (2) and a text
// to the left (1).
short SpreadSheetWindow::GetDisplayJustification(const SheetDataCell* cell) {
    const int j = cell->GetJustify();
    if (j) return static_cast<short>(j);
    return cell->Value() ? 2 : 1;
}

// ---- drawing ----------------------------------------------------------------

bool SpreadSheetWindow::Overlaps(const KitRect& r) const {
    // False when nothing on the screen is invalid. A drawing method called without an earlier
    // Invalidate may therefore draw nothing.
    KitScreen* s = Scr();
    return s && s->invalidCount > 0 && r.Overlap(s->invalid);
}

void SpreadSheetWindow::FillRect(const KitRect& r, unsigned short colour) {
    if (KitScreen* s = Scr()) s->Rectangle(this, r, KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
}

void SpreadSheetWindow::VLine(int x, int y0, int y1, unsigned short colour) {
    if (KitScreen* s = Scr())
        s->Line(this, static_cast<short>(x), static_cast<short>(y0), static_cast<short>(x), static_cast<short>(y1),
                KitColor(colour, colour), 1, 0);
}

void SpreadSheetWindow::HLine(int x0, int x1, int y, unsigned short colour) {
    if (KitScreen* s = Scr())
        s->Line(this, static_cast<short>(x0), static_cast<short>(y), static_cast<short>(x1), static_cast<short>(y),
                KitColor(colour, colour), 1, 0);
}

void SpreadSheetWindow::Draw() {
    KitScreen* s = Scr();
    if (!s) return;
    DrawingPair pair(this);
    // A column or row resized, inserted or deleted changes the cells that
    // fit and the used part of the sheet: the grid and its bars are drawn
    // for the sheet as it is now.
    ComputeLastVisibleCell();
    UpdateScrollBars();
    // The cells under the outline are made invalid so that they are painted afresh before the
    // outline is inverted over them. Otherwise inverting an outline still on the screen would wipe
    // it out.
    KitRect area = selectionActive ? GetScreenRect(selection.First(), selection.Second()) : OnScreenRectFromCell(cursor);
    // For whole columns or rows the marked labels belong to the area too, so it is stretched over
    // the label strip.
    if (selectionActive && selection.row0 == 0) area.top = static_cast<short>(area.top - 23);
    if (selectionActive && selection.col0 == 0) area.left = static_cast<short>(area.left - 40);
    s->Invalidate(area);
    DrawFrame(1);
    DrawGrid();
    if (Overlaps(gridRect)) {
        // The clip is narrowed so that long texts and the outline cannot run over the labels or
        // bars, and it is put back before the bars are drawn.
        const KitRect savedClip = clipRect;
        clipRect &= gridRect;
        DrawDocument();
        DrawSelectionAndCursor();
        clipRect = savedClip;
    }
    if (vScrollBar) vScrollBar->Draw();
    if (hScrollBar) hScrollBar->Draw();
}

void SpreadSheetWindow::DrawGrid() {
    DrawColumnHeader();
    DrawRowHeader();
    if (scrollBarsShown) {
        const KitRect& R = fullRect;
        FillRect(KitRect(static_cast<short>(R.right - kScrollBarSize), static_cast<short>(R.bottom - kScrollBarSize),
                         R.right, R.bottom),
                 GetColor(0));
    }
}

// A whole-sheet marking starts at 0 in both directions and has no separate ranges. Highlighted
// needs a count of at least 1, so the header drawing has to test for this case on its own.
bool SpreadSheetWindow::WholeSheetSelected() const {
    return selection.row0 == 0 && selection.col0 == 0 && selection.row1 > 0 && selection.col1 > 0 &&
           selection.separateCount == 0 && !selection.separateFlag;
}

namespace {

// Whether v lies between the magnitudes of a and b.
bool Between(int v, int a, int b) {
    a = QDCellRange::Magnitude(a);
    b = QDCellRange::Magnitude(b);
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// The highlighted span of header labels: columns (whole-column markings,
// first row 0) or, with the roles exchanged, rows. Two markings of whole
// columns: a pre-selection of several columns gives its span alone, one of
// a single column adds it to the selection's own.
bool Highlighted(int v, const QDCellRange& sel, const QDCellRange& pre, bool columns) {
    // Example: columns 2 to 4 are selected and the count is 2. A pre-selection of column 6 alone
    // lights 6 as well as 2 to 4, while one of columns 6 to 8 lights only those three.
    if (sel.separateCount < 1) return false;
    const short preWhole = columns ? pre.row0 : pre.col0;
    const short preA = columns ? pre.col0 : pre.row0, preB = columns ? pre.col1 : pre.row1;
    if (sel.separateCount == 2 && preWhole == 0) {
        if (preA != preB) return Between(v, preA, preB);
        if (Between(v, preA, preA)) return true;
    }
    const short selWhole = columns ? sel.row0 : sel.col0;
    return selWhole == 0 && Between(v, columns ? sel.col0 : sel.row0, columns ? sel.col1 : sel.row1);
}

} // namespace

bool SpreadSheetWindow::ColumnHighlighted(int col) const { return Highlighted(col, selection, preSelection, true); }

bool SpreadSheetWindow::RowHighlighted(int row) const { return Highlighted(row, selection, preSelection, false); }

void SpreadSheetWindow::DrawColumnHeader() {
    KitScreen* s = Scr();
    const KitRect& R = fullRect;
    const KitRect strip(gridRect.left, R.top, R.right, static_cast<short>(gridRect.top - 1));
    // If part of the strip needs drawing, all of it is made invalid. A change of selection can
    // alter labels outside the part that was touched.
    if (s && Overlaps(strip)) s->Invalidate(strip);
    if (!Document()) return;
    const bool all = WholeSheetSelected();
    FillRect(KitRect(static_cast<short>(gridRect.left - 41), static_cast<short>(gridRect.top - 22),
                     static_cast<short>(gridRect.left - 1), gridRect.top),
             all ? 0x0000 : kHeaderColour);
    const int w = scrollBarsShown ? kScrollBarSize : 0;
    const bool picturePlot = PicturePlotRowLimit() >= 0;
    // The width of the column just drawn is added before i moves on, so the order of the two steps
    // matters. The loop ends at the window's edge and not at the last column; columns past the end
    // get an empty label.
    for (int i = firstCol, x = gridRect.left; x < R.right - w; x += ColWidth(i), ++i) {
        const KitRect cell(static_cast<short>(x), R.top, static_cast<short>(x + ColWidth(i)),
                           static_cast<short>(gridRect.top - 1));
        char label[4] = "";
        // The picture plot's sheet names its first columns x, y and t.
        if (picturePlot && i <= 3) label[0] = "xyt"[i - 1];
        else if (i <= sheetgrid::kCols) int_to_alpha(i, label);
        DrawHeaderCell(cell, label, all || ColumnHighlighted(i) ? kWhite : kHeaderLabelColour);
        VLine(x, R.top - 1, R.bottom - w - 1, kGridLineColour);
        // A label that reaches into the vertical bar's strip has its grid line there covered again
        // with white.
        if (w && cell.right > R.right - kScrollBarSize) {
            VLine(R.right - 26, R.top, R.bottom - 25, kWhite);
            VLine(R.right - 25, R.top, R.bottom - 25, kWhite);
        }
    }
    if (cellPrompt->parent) Remove(cellPrompt, 0);
}

void SpreadSheetWindow::DrawRowHeader() {
    KitScreen* s = Scr();
    const KitRect& R = fullRect;
    const KitRect strip(R.left, gridRect.top, static_cast<short>(gridRect.left - 1), R.bottom);
    if (s && Overlaps(strip)) s->Invalidate(strip);
    if (!Document()) return;
    const bool all = WholeSheetSelected();
    const int h = scrollBarsShown ? kScrollBarStrip : 0;
    // Same order as for the columns: the height of row i is added before i moves on. Rows past the
    // end of the sheet get an empty label.
    for (int i = firstRow, y = gridRect.top; y <= R.bottom - h; y += RowHeight(i), ++i) {
        const KitRect cell(R.left, static_cast<short>(y), static_cast<short>(gridRect.left - 1),
                           static_cast<short>(y + RowHeight(i)));
        char label[8] = "";
        if (i <= sheetgrid::kRows) std::snprintf(label, sizeof label, "%d", i);
        DrawHeaderCell(cell, label, all || RowHighlighted(i) ? kWhite : kHeaderLabelColour);
        HLine(R.left, R.right - h - 1, y, kGridLineColour);
        if (h && cell.bottom > R.bottom - kScrollBarSize) HLine(R.left, R.right - 25, R.bottom - 25, kWhite);
    }
    if (cellPrompt->parent) Remove(cellPrompt, 0);
}

// The text colour carries the state: white means highlighted and brings a black background. One
// prompt serves the labels and the cells alike, so font, colours and style are set afresh here,
// and it is a child of the window only while it draws.
void SpreadSheetWindow::DrawHeaderCell(const KitRect& r, const char* label, unsigned short textColour) {
    if (!Overlaps(r)) return;
    const unsigned short background = textColour == kWhite ? 0x0000 : kHeaderColour;
    FillRect(r, background);
    cellPrompt->DataSet(label ? label : "");
    cellPrompt->SetFont(KitTextThing::GetBasicFont());
    cellPrompt->colors[2] = textColour;
    cellPrompt->colors[0] = background;
    cellPrompt->style = static_cast<unsigned short>(cellPrompt->style & ~(KitPrompt::StyleLeftAligned |
                                                                           KitPrompt::StyleRightAligned));
    cellPrompt->Resize(r);
    if (!cellPrompt->parent) Add(cellPrompt, 0);
    cellPrompt->Draw();
    Remove(cellPrompt, 0);
}

void SpreadSheetWindow::DrawDocument() {
    QDSpreadSheetDocument* d = Document();
    if (!d) return;
    if (d->needsEvaluation) {
        // Never evaluated inside drawing: the handler evaluates, then draws.
        KitMessage m(kGridMsgDrawEvaluated, this, this);
        if (KitMessageQueue* q = MessageQueue()) q->FoldEnd(&m);
        // No cells are drawn in this pass; they appear when the posted message has evaluated the
        // sheet.
        return;
    }
    QDSpreadSheetHeader* rows = RowHeader();
    QDSpreadSheetHeader* cols = ColumnHeader();
    const int last = cols->IndexFromOffset(gridRect.right - gridRect.left, firstCol);
    // This is only a generous upper limit. The loop normally ends when top passes the bottom of
    // the cell area.
    const int shownRows = rows->IndexFromOffset(gridRect.bottom - gridRect.top, firstRow) + d->rows;
    int top = gridRect.top;
    for (int i = 0; i < shownRows && top <= gridRect.bottom; ++i) {
        const int row = firstRow + i;
        const KitRect rowRect(gridRect.left, static_cast<short>(top), static_cast<short>(ColRight(last)),
                              static_cast<short>(top + RowHeight(row)));
        if (Overlaps(rowRect)) {
            // The iterator counts rows from 0, while the headers and cell references count from 1.
            QDSpreadSheetRowIterator r(d, row - 1);
            DrawRow(last, r, rowRect, d->rowHeader.GetAtCell(row));
        }
        // Rows that need no drawing are skipped, but their height still counts for the position of
        // the next one.
        top += RowHeight(row);
    }
    if (cellPrompt->parent) Remove(cellPrompt, 0);
}

void SpreadSheetWindow::DrawRow(int lastColumn, QDSpreadSheetRowIterator& row, const KitRect& rowRect,
                                const SheetCell* rowFormat) {
    const KitRect& R = fullRect;
    if (R.right < -19) return;
    int limit = R.right + 20;
    QDSpreadSheetDocument* d = Document();
    // Goes from right to left so that limit holds the left edge of the nearest drawn cell to the
    // right, where a long text must stop. It continues below firstCol because a text in a column
    // scrolled off at the left may reach into view. It ends early once a drawn cell starts at or
    // before 0, as nothing further left could show.
    for (int c = lastColumn; c >= 1 && limit > 0; --c) {
        const int left = gridRect.left + ColumnHeader()->LeftOffset(c, firstCol);
        const KitRect r(static_cast<short>(left), rowRect.top, static_cast<short>(left + ColWidth(c)), rowRect.bottom);
        SheetCell* cell = row[c - 1];
        SheetDataCell* data = cell && cell->IsDataCell() ? static_cast<SheetDataCell*>(cell) : nullptr;
        if (DrawCell(r, limit, data, rowFormat, d->columnHeader.GetAtCell(c))) limit = r.left;
    }
}

// Returns true when the cell has something to show, even if it lay outside the invalid area and
// was not painted. DrawRow needs that answer to stop the texts further left at this cell.
bool SpreadSheetWindow::DrawCell(KitRect r, int& limit, SheetDataCell* cell, const SheetCell* rowFormat,
                                 const SheetCell* columnFormat) {
    QDSpreadSheetDocument* d = Document();
    const unsigned short area = d->defaultCell.Get()->GetAreaColor();
    if (cell && cell->HasDisplay(area)) {
        // A text runs on over the empty cells to its right; a number never
        // widens.
        if (!cell->Value()) {
            const int optimum = cell->GetOptimumWidth();
            // Example: a text at x = 40 that wants a width of 300, with the next drawn cell
            // starting at 200, ends at min(340, 200) = 200.
            if (optimum > r.Width()) r.right = static_cast<short>(std::min(r.left + optimum, limit));
        }
        if (Overlaps(r) && (!scrollBarsShown || r.top <= gridRect.bottom - 2)) {
            VLine(r.left, r.top, r.bottom, kGridLineColour);
            KitRect inner = r;
            inner -= 1;
            // The fill starts one further right so that the grid line just drawn at the cell's
            // left edge stays visible.
            inner.left = static_cast<short>(inner.left + 1);
            FillRect(inner, cell->GetAreaColor());
            cellPrompt->Resize(inner);
            cellPrompt->SetFont(cell->GetFont());
            cellPrompt->colors[2] = cell->GetCharColor();
            cellPrompt->colors[0] = cell->GetAreaColor();
            SetActiveJustification(GetDisplayJustification(cell));
            if (!cellPrompt->parent) Add(cellPrompt, 0);
            // The cell writes its text into the prompt itself, so size, font and justification are
            // set before this call.
            cell->GetCellString(cellPrompt);
            cellPrompt->Draw();
            Remove(cellPrompt, 0);
            // A cell that reaches the edge of the cell area gets a white line there, in front of
            // the scroll bars.
            if (scrollBarsShown && r.bottom >= gridRect.bottom) HLine(r.left - 1, r.right + 1, gridRect.bottom, kWhite);
            if (scrollBarsShown && r.right >= gridRect.right) VLine(gridRect.right, r.top - 1, r.bottom + 1, kWhite);
        }
        return true;
    }
    if (!cell && (columnFormat || rowFormat)) {
        // The column's format is painted first and the row's over it, so the row's colour shows
        // where both exist. The false result lets a text from the left run on over the cell.
        for (const SheetCell* format : {columnFormat, rowFormat}) {
            if (!format) continue;
            VLine(r.left, r.top, r.bottom, kGridLineColour);
            if (scrollBarsShown && r.top > gridRect.bottom - 2) continue;
            KitRect inner = r;
            inner -= 1;
            inner.left = static_cast<short>(inner.left + 1);
            inner &= gridRect;
            if (!inner.IsEmpty()) FillRect(inner, format->GetAreaColor());
        }
        return false;
    }
    // Reached by a place with no cell and no format, and by a cell with nothing to show; both get
    // the default cell's colour.
    KitRect inner = r;
    inner -= 1;
    inner.left = static_cast<short>(inner.left + 1);
    inner &= gridRect;
    if (inner.Width() >= 1 && inner.top < gridRect.bottom) FillRect(inner, area);
    VLine(r.left, r.top, std::min<int>(r.bottom, gridRect.bottom - 1), kGridLineColour);
    return false;
}

// 2 aligns right, 3 sets neither flag, and other values, 0 included, align left.
void SpreadSheetWindow::SetActiveJustification(short j) {
    unsigned short s = static_cast<unsigned short>(cellPrompt->style &
                                                   ~(KitPrompt::StyleLeftAligned | KitPrompt::StyleRightAligned));
    if (j == 2) s |= KitPrompt::StyleRightAligned;
    else if (j != 3) s |= KitPrompt::StyleLeftAligned;
    cellPrompt->style = s;
}

void SpreadSheetWindow::InvertOutline(KitRect r, unsigned char style) {
    KitScreen* s = Scr();
    if (!s) return;
    // A rectangle under 3 wide or high gets a thin line, since a thickness of 2 on both sides
    // would not fit into it.
    const short width = r.Height() < 3 || r.Width() < 3 ? 1 : 2;
    s->Rectangle(this, r, KitColor(style ? 0x001F : 0xFFFF, 0), width, kInvert, 0);
}

// Works as a switch: a second call with the same state takes the outline away again. Code that
// changes the cursor or selection calls it once before and once after the change.
void SpreadSheetWindow::DrawSelectionAndCursor() {
    if (!IsVisible()) return;
    const KitRect savedClip = clipRect;
    clipRect &= gridRect;
    if (selectionActive) InvertSelection();
    else InvertCursor(cursor, 0);
    if (dragCursorShown) InvertCursor(dragCursor, 2);
    clipRect = savedClip;
}

void SpreadSheetWindow::InvertSelection() {
    KitRect r = GetScreenRect(selection.First(), selection.Second());
    const KitRect& R = fullRect;
    if (selection.row0 != 0) {
        // The marking has been scrolled off above the cells. If only its top is hidden, the
        // outline starts at the first shown row instead.
        if (r.bottom < R.top + kColumnHeaderHeight) return;
        r.top = std::max<short>(r.top, static_cast<short>(R.top + kColumnHeaderHeight));
    } else {
        r.top = static_cast<short>(R.top - 1);
    }
    if (selection.col0 != 0) r.left = std::max<short>(r.left, static_cast<short>(R.left + kRowHeaderWidth));
    else r.left = R.left;
    r -= 1;
    if (r.IsEmpty()) return;
    if (KitScreen* s = Scr()) s->Invalidate(r);
    const KitRect savedClip = clipRect;
    // The caller has cut the clip down to the cells. It is widened by the label strips here
    // because the outline of whole rows or columns includes their labels.
    clipRect.left = static_cast<short>(clipRect.left - kRowHeaderWidth);
    clipRect.top = static_cast<short>(clipRect.top - kColumnHeaderHeight);
    clipRect &= fullRect;
    InvertOutline(r, 0);
    clipRect = savedClip;
    // The highlighted labels depend on the selection, so they are drawn again together with its
    // outline.
    DrawColumnHeader();
    DrawRowHeader();
}

// Style 0 is the normal cursor; 2 marks the drag cursor, which InvertOutline draws in another
// colour. A cell scrolled out of view leaves an empty rectangle and nothing is drawn.
void SpreadSheetWindow::InvertCursor(const QDCellReference& c, int style) {
    KitRect r = RectFromCell(c);
    r &= gridRect;
    if (r.IsEmpty() || r.Width() <= 0) return;
    r -= 1;
    if (r.IsEmpty()) return;
    // Only what is invalid reaches the screen at the end of the drawing.
    if (KitScreen* s = Scr()) s->Invalidate(r);
    InvertOutline(r, static_cast<unsigned char>(style));
}

// ---- editing ----------------------------------------------------------------

SheetEditOwner* SpreadSheetWindow::EditOwner() const { return dynamic_cast<SheetEditOwner*>(parent); }

// A mode that is set but not yet taken up counts already. Otherwise a second key arriving before
// the change would begin the edit anew.
bool SpreadSheetWindow::InTextEchoMode() {
    SCWMode* m = nextMode.Get() ? nextMode.Get() : mode.Get();
    return m && m->Id() == kTextEchoMode;
}

// The new mode only waits in nextMode until it is taken up; the outlined second range goes away at
// once.
void SpreadSheetWindow::SetDefaultMode() {
    if (secondSelectionActive) Turn2ndSelectionOff();
    nextMode = new SpreadSheetSelectMode(this);
}

void SpreadSheetWindow::SetWaitForDropMode() {
    if (secondSelectionActive) Turn2ndSelectionOff();
    if (dragCursorShown) {
        UpdateDragCursor(false, false);
        if (selectionActive) {
            SheetDrawingPair pair(this);
            DrawSelectionAndCursor();
            cursor = selection.First();
            cursor.ClipToGrid();
            DrawSelectionAndCursor();
        }
    }
    // The waiting mode is taken up before it is replaced, so that it does not stay behind the new
    // one and come into force later.
    TakePendingMode();
    SetMode(new SpreadSheetWaitForDropMode(this));
}

bool SpreadSheetWindow::IsWaitForDropMode() { return GetSpreadSheetModeId() == kWaitForDropMode; }

// Leaves a running edit alone, because a new mode would record the half-typed text as the one ESC
// gives back. The value true makes the first key replace the cell's text.
void SpreadSheetWindow::SetTextEchoMode() {
    if (InTextEchoMode()) return;
    if (SheetEditOwner* w = EditOwner()) nextMode = new SpreadSheetTextEchoMode(this, w, true);
}

void SpreadSheetWindow::ContinueEditInTextEcho() {
    SheetEditOwner* w = EditOwner();
    if (!w) return;
    // Current at once: the press that moves the focus here is the mode's.
    nextMode = new SpreadSheetTextEchoMode(this, w, false);
    TakePendingMode();
}

// The entry line is activated before the mode is made, because the mode's constructor reads the
// text that ESC will restore from it.
void SpreadSheetWindow::ActivateEdit() {
    TakePendingMode();
    if (InTextEchoMode()) return;
    if (SheetEditOwner* w = EditOwner()) w->ActivateEdit();
    SetTextEchoMode();
}

void SpreadSheetWindow::PasteEdit(const char* text) {
    ActivateEdit();
    // ActivateEdit only leaves the mode waiting, and the cast below looks at the current one. A
    // picked reference still shown is taken over into the text, as PasteText reads the line again
    // before it inserts.
    TakePendingMode();
    if (secondSelectionActive) Turn2ndSelectionOff();
    if (auto* echo = dynamic_cast<SpreadSheetTextEchoMode*>(mode.Get())) echo->PasteText(text);
}

// False means that the text was refused and the edit is still open. With no entry line there is
// nothing to accept and the answer is true.
bool SpreadSheetWindow::AcceptEdit() {
    SheetEditOwner* w = EditOwner();
    if (!w) return true;
    if (!w->AcceptEdit(true)) return false;
    w->DeactivateEdit();
    w->UpdateCellInfo(true);
    return true;
}

// Ends the edit without accepting the text; ESC restores the old text before it comes here.
void SpreadSheetWindow::DeactivateEdit() {
    if (SheetEditOwner* w = EditOwner()) {
        w->DeactivateEdit();
        w->UpdateCellInfo(true);
    }
}

// Returns 0 when the key was used up and 1 when Message should pass it on to the base class.
int SpreadSheetWindow::OnKey(unsigned short key) {
    if (QDSpreadSheetDocument* d = Document()) d->warning = 0;
    switch (key) {
    case kGridKeyExe: AdvanceCursor(); return 0;
    case kGridKeyEscape:
        if (InTextEchoMode()) {
            TakePendingMode();
            if (auto* echo = dynamic_cast<SpreadSheetTextEchoMode*>(mode.Get())) echo->RestoreText();
            DeactivateEdit();
        }
        return 0;
    case kGridKeyUp: MoveCursorUp(); return 0;
    case kGridKeyDown: MoveCursorDown(); return 0;
    case kGridKeyLeft: MoveCursorLeft(); return 0;
    case kGridKeyRight: MoveCursorRight(); return 0;
    default: break;
    }
    if (key == kGridKeyBackspace) {
        if (!InTextEchoMode()) {
            // Outside an edit it deletes, as the Delete key does.
            ClearByCommand(false);
            return 0;
        }
        TakePendingMode();
        auto* echo = dynamic_cast<SpreadSheetTextEchoMode*>(mode.Get());
        if (echo && secondSelectionActive) {
            // Backspace takes the picked reference back, not the typed text.
            Turn2ndSelectionOff();
            // Inserting nothing writes the typed text back without the reference, which was shown
            // at the cursor but not kept.
            echo->InsertText("", false);
        } else if (echo) {
            echo->InsertKey(key);
        }
        return 0;
    }
    if (!parent) return 0;
    if (KitTextThing::IsDrawableChar(key)) {
        ActivateEdit();
        // Without an entry line no edit has begun, and the key falls through to be passed on.
        if (InTextEchoMode()) {
            TakePendingMode();
            // A typed key takes a picked reference over into the text.
            if (secondSelectionActive) Turn2ndSelectionOff();
            if (auto* echo = dynamic_cast<SpreadSheetTextEchoMode*>(mode.Get())) echo->InsertKey(key);
            return 0;
        }
    }
    return 1;
}

unsigned short SpreadSheetWindow::Message(const KitMessage& m) {
    bool handled = false;
    // The current mode sees pen and key input before the grid does, and what it handles goes no
    // further.
    const unsigned short answer = OnInput(m, handled);
    if (handled) return answer;
    switch (m.type) {
    case kGridMsgKey:
        if (OnKey(m.data) == 0) return 0;
        break;
    case kGridMsgDraw:
        Redraw(false);
        return 0;
    case kGridMsgDrawEvaluated:
        EvaluateSheet();
        // The status bar and the entry line, filled in before the sheet had
        // values (a sheet read at a start or on its return from another
        // application), show the cursor cell's value now.
        if (SheetEditOwner* w = EditOwner(); w && !w->Editing()) w->UpdateCellInfo(true);
        return 0;
    case kGridMsgFocusGained:
        if (QDSpreadSheetDocument* d = Document()) d->warning = 0;
        // A drag cut short by a change of focus is ended here, since its closing pen message may
        // go elsewhere. The base class still gets the focus message.
        if (IsDraggingMode()) SetWaitForDropMode();
        break;
    case kGridMsgFocusLost:
        // Typing on the grid ends when the focus goes, but the text in the entry line is neither
        // accepted nor dropped here.
        if (InTextEchoMode()) SetWaitForDropMode();
        break;
    case kGridMsgPointerEnter:
    case kGridMsgPointerExit: {
        // The manager's crossings carry no position: the pen is where it
        // last saw it.
        KitPoint at = m.point;
        KitPresentationManager* pm = Presentation();
        if (pm && m.source == static_cast<KitThing*>(pm)) at = pm->lastPointer;
        SCEvent e;
        e.type = m.type == kGridMsgPointerEnter ? SCEvent::PenEntered : SCEvent::PenLeft;
        // The modes expect positions relative to the window: with the client area starting at x =
        // 100, a pen at 120 becomes 20.
        e.point = QDPoint(static_cast<short>(at.x - clientRect.left), static_cast<short>(at.y - clientRect.top));
        if (m.type == kGridMsgPointerEnter) OnMouseEnterEvent(e);
        else OnMouseExitEvent(e);
        return 0;
    }
    default:
        break;
    }
    return SCWindowWithPMode::Message(m);
}
