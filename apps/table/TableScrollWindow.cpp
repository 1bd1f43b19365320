/*
 * Lays out the scrolling area of a table, keeps its two bars in step with the table's view and
 * draws the brackets round the body. The area holds no view state of its own: first row, first
 * column and cursor live in the parent TableWindow. A moved bar arrives as a signal and is read
 * into that view; the bars are then reset from the view and the table is drawn again. Brackets go
 * on after the children and use the row and column counts the table last stored.
 */
#include "apps/table/TableScrollWindow.h"

#include <algorithm>

#include "apps/table/TableWindow.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kFormulaStyle = 0xA040;
constexpr unsigned char kFormulaFontRole = 18;
constexpr unsigned char kWidgetFormula = 22;


bool NoHorizontalBar(short kind) {
    return kind == TableWindow::KindDerivativeTrace || kind == TableWindow::KindDerivative;
}

} // namespace

unsigned short ScrollKitPrompt::Message(const KitMessage& m) {
    // A press on a cell becomes a signal sent to the parent and ends here, so KitPrompt does not
    // see it. A prompt with an id below 1100, or without a parent, keeps the ordinary handling.
    if (m.type == MsgPointerDown && id >= TableWindow::kFirstCellId && parent) {
        KitMessage touched(SignalType(id), parent, this, id);
        parent->Message(touched);
        return 0;
    }
    // A pen lifted over a cell is the table's: what was dragged there from
    // another window is dropped on the table.
    if (m.type == MsgPointerUp && parent)
        return parent->Message(m);
    return KitPrompt::Message(m);
}

int TableScrollWindow::SidewayThreshold() { return (KIT_VIRTUAL_YSIZE - 107) / 2 + 69; }

TableScrollWindow::TableScrollWindow(KitRect r, unsigned short style, short tableKind)
    : KitWindow(r, style), kind(tableKind) {
    RemoveStatus(StatusAcceptsFocus);
    // The horizontal bar is only created here; PlaceChildren decides whether it becomes a child.
    // formula1 must exist before that call, which resizes it without a test.
    horizontal = new QDHScroll(r, nullptr, kHorizontalId);
    vertical = new QDVScroll(r, nullptr, kVerticalId);
    formula1 = MakeFormula(r);
    // PlaceChildren tests formula2 alone before it uses both, so these two are made together or
    // not at all.
    if (kind == TableWindow::KindDerivativeTrace) {
        formula2 = MakeFormula(r);
        formula3 = MakeFormula(r);
    }
    PlaceChildren(true);
}

TableScrollWindow::~TableScrollWindow() {
    // Only a detached bar is deleted here; while attached it belongs to the window's children.
    if (!horizontalAttached)
        delete horizontal;
}

KitPrompt* TableScrollWindow::MakeFormula(const KitRect& r) {
    auto* p = new KitPrompt(r, "", kFormulaId, kFormulaStyle);
    p->SetFont(KitTextThing::GetDefaultFont(kFormulaFontRole));
    p->RemoveStatus(StatusAcceptsFocus);
    p->type = kWidgetFormula;
    Add(p, 0);
    return p;
}

TableWindow* TableScrollWindow::Table() const { return dynamic_cast<TableWindow*>(parent); }

bool TableScrollWindow::SmallSideway() const {
    return IsSideway() && fullRect.Height() < SidewayThreshold();
}

void TableScrollWindow::PlaceChildren(bool building) {
    const KitRect& c = clientRect;
    const short L = c.left, T = c.top, R = c.right, B = c.bottom;
    const short W = static_cast<short>(R - L + 1);
    formula1->Resize(KitRect(L + 3, T, R - 25, T + 22));
    if (formula2) {
        formula2->Resize(KitRect(L + 3, T + 25, R - 12, T + 47));
        formula3->Resize(KitRect(L + W / 2 + 3, T + 25, R - 25, T + 47));
    }
    // The answer can change with the size, so a resize may attach or detach the bar.
    // horizontalAttached keeps Add and Remove from being repeated and tells the destructor whether
    // the bar is still its own to delete.
    const bool shown = !NoHorizontalBar(kind) && !SmallSideway();
    // The bar is sized even while detached, because GetTableAreaHeight can subtract its height for
    // the derivative trace too, which does not show it.
    horizontal->Resize(KitRect(L - 1, B - 23, R - 23, B + 1));
    if (shown && !horizontalAttached) {
        Add(horizontal, 0);
        horizontalAttached = 1;
    } else if (!shown && horizontalAttached) {
        Remove(horizontal, 0);
        horizontalAttached = 0;
    }
    // Without a horizontal bar the vertical one runs to B + 2; otherwise it stops at B - 23, where
    // the horizontal bar begins. A sideways window is built with the tall bar in either case, and
    // the next Resize decides again.
    const bool tall = !shown || (building && IsSideway());
    vertical->Resize(KitRect(R - 23, T - 1, R + 1, tall ? B + 2 : B - 23));
    if (building)
        Add(vertical, 0);
}

void TableScrollWindow::Resize(KitRect r) {
    // The base class goes first because PlaceChildren reads the rectangles of the new size.
    KitWindow::Resize(r);
    PlaceChildren(false);
}

// Takes off the full height what kind and orientation use up. An upright number table loses 26,
// the formula line and the horizontal bar; a small sideways one loses only the 26; a summary table
// loses the formula line in both orientations but not the 26.
int TableScrollWindow::GetTableAreaHeight() {
    int h = fullRect.Height();
    if (kind != TableWindow::KindSummary)
        h -= 26;
    if (!IsSideway() || kind == TableWindow::KindSummary)
        h -= formula1->fullRect.Height();
    if (kind == TableWindow::KindDerivative)
        return h - 3;
    if (SmallSideway())
        return h;
    return h - horizontal->fullRect.Height();
}

void TableScrollWindow::CheckAutoScroll(TableWindow* table) {
    if (!table)
        return;
    int rows = 0, columns = 0;
    table->GetMatSize(rows, columns);
    KitScreen* scr = Screen();
    if (!SmallSideway()) {
        KitScrollInfo h = horizontal->info;
        h.minimum = 1;
        h.step = 1;
        h.maximum = static_cast<short>(columns + 1);
        h.current = static_cast<short>(table->firstColumn);
        h.visible = static_cast<short>(table->visibleColumns);
        horizontal->Reset(&h);
        if (scr)
            scr->Invalidate(horizontal->fullRect);
    }
    KitScrollInfo v = vertical->info;
    v.minimum = 1;
    v.step = 1;
    // The maximum is one past the count: 10 stored rows give a range of 1 to 11.
    v.maximum = static_cast<short>(rows + 1);
    v.current = static_cast<short>(table->firstRow);
    v.visible = static_cast<short>(table->visibleRows);
    vertical->Reset(&v);
    if (scr)
        scr->Invalidate(vertical->fullRect);
}

void TableScrollWindow::CheckAutoScroll() {
    TableWindow* table = Table();
    if (!table)
        return;
    if (!SmallSideway()) {
        // On the variable column the cursor is not shifted, since CursorColumn then answers 0
        // wherever the view stands. A small sideways area has no bar attached, so its position is
        // not read.
        const int moved = horizontal->info.current - table->firstColumn;
        table->firstColumn = horizontal->info.current;
        if (!table->onVariable)
            table->cursorColumn -= moved;
    }
    // The cursor is relative to the view, so moving it against the scroll keeps it on the same
    // matrix row. With firstRow 1 and cursorRow 4, a bar at 3 gives moved 2, firstRow 3 and
    // cursorRow 2, still row 4. A longer scroll takes cursorRow out of the visible rows: a bar at
    // 6 gives -1.
    const int moved = vertical->info.current - table->firstRow;
    table->firstRow = vertical->info.current;
    table->cursorRow -= moved;
    CheckAutoScroll(table);
    table->DispTable();
}

unsigned short TableScrollWindow::Message(const KitMessage& m) {
    TableWindow* table = Table();
    switch (m.type) {
    // When another module window is active, the focus moves to this table before the message is
    // handled.
    case 10:
        if (table && table->mainFrame && table->mainFrame->ActiveWindow() != table)
            if (KitPresentationManager* pm = Presentation())
                pm->MoveFocusTree(table);
        return KitWindow::Message(m);
    case 11:
        return table ? table->Message(m) : KitWindow::Message(m);
    case 17: {
        KitScreen* scr = Screen();
        if (scr)
            scr->BeginDraw(this);
        const unsigned short answer = KitWindow::Message(m);
        if (scr)
            scr->EndDraw();
        // This follows EndDraw because DrawBrackets opens a draw pass of its own, over the painted
        // children.
        DrawBrackets(this);
        return answer;
    }
    default:
        break;
    }
    // Signal 8 of the cell ids 1100 to 1122 goes to the table; the upper bound is exclusive.
    // Without a table it is swallowed with 0.
    if (m.type >= SignalType(TableWindow::kFirstCellId) && m.type < SignalType(TableWindow::kFirstCellId + 23) &&
        (m.type & 15) == 8)
        return table ? table->Message(m) : 0;
    if (m.type == SignalType(kHorizontalId) || m.type == SignalType(kVerticalId)) {
        CheckAutoScroll();
        return 0;
    }
    return KitWindow::Message(m);
}

void TableScrollWindow::Draw() {
    KitScreen* scr = Screen();
    if (!scr)
        return;
    scr->BeginDraw(this);
    scr->Invalidate(fullRect);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
    DrawBrackets(this);
}

// The ticks tell whether rows lie outside the view: the top one is drawn only at the first row and
// the bottom one only when the last stored row shows, so an open end means that more rows follow
// that way.
void TableScrollWindow::DrawBrackets(KitThing* area) {
    auto* table = area ? dynamic_cast<TableWindow*>(area->parent) : nullptr;
    KitScreen* scr = Screen();
    if (!table || !scr || !area->IsVisible())
        return;
    const KitColor colour(kBracketColour, kBracketColour, 0);
    // Lines clipped to the area.
    auto line = [&](int x1, int y1, int x2, int y2) {
        scr->Line(area, static_cast<short>(x1), static_cast<short>(y1), static_cast<short>(x2), static_cast<short>(y2),
                  colour, 1, 0);
    };
    // Only the lines are drawn: the area may be marked for them.
    scr->Invalidate(area->fullRect);
    scr->BeginDraw(area);
    for (KitThing* t = area->first; t; t = t->next)
        if (t->type == KitPrompt::TypePrompt && t->id == 0 && t->IsVisible())
            line(t->fullRect.left, t->fullRect.bottom + 1, t->fullRect.right, t->fullRect.bottom + 1);
    const KitRect& full = area->fullRect;
    const short L = full.left, T = full.top, B = full.bottom;
    const int rows = table->storedRows, columns = table->storedColumns;
    const int h = table->rowHeight, w = table->columnWidth;
    const bool summary = table->ModuleType() == TableWindow::KindSummary;
    // e is the space above the heads: 25 clears one formula line and 50 the derivative trace's
    // two. s keeps the lines off the horizontal bar.
    const int e = IsSideway() || summary ? 3 : table->Kind() == TableWindow::KindDerivativeTrace ? 50 : 25;
    const int s = SmallSideway() ? 0 : 25;
    const int y0 = T + e + h + 1;
    const bool lastShown = rows - table->firstRow < table->visibleRows;
    // With 10 rows, firstRow 8, 5 visible rows and a row height of 18, the line ends at T + e +
    // 71: the head row and rows 8 to 10 take 72 pixels.
    const int yb = lastShown ? T + e + (rows - table->firstRow + 2) * h - 1 : B - s;
    auto bracket = [&](int x, int tickFrom, int tickTo) {
        if (table->firstRow == 1)
            line(tickFrom, y0, tickTo, y0);
        line(x, y0, x, yb);
        if (lastShown)
            line(tickFrom, yb, tickTo, yb);
    };
    bracket(L + 2, L + 2, L + 6);
    // visibleColumns counts the variable column as well. With 5 columns and 3 visible, firstColumn
    // 3 shows the last column and gets the right bracket (2 < 3), while firstColumn 2 does not.
    if (columns - table->firstColumn < table->visibleColumns) {
        const int xr = L + 4 + w * std::min(columns, table->visibleColumns);
        bracket(xr + 4, xr, xr + 4);
    }
    scr->EndDraw();
}
