// Laying out and filling the table's cells, heads and formula line.
#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/SheetNumberFormat.h"
#include "apps/table/TableScrollWindow.h"
#include "apps/table/TableWindow.h"
#include "core/storage/ClibFolders.h"
#include "numbers/CalArith.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Builds the table's grid of text prompts inside the scroll area and fills it from the stored
// matrix. CreateTable works out the column count, the column width and the digits per cell, then
// creates empty heads and cells. DispTable writes names, values, colours and the cursor mark into
// them, and passes the cursor's column on to ShikiDispT for the formula line. Both rest on the
// same firstRow, firstColumn, heads and cells, so a layout must come before filling. Resize, focus
// and clearing run the two in that order within one BeginDraw/EndDraw pair.
constexpr unsigned char kCellFontRole = 21;
constexpr unsigned short kHeadStyle = 0x2081;
constexpr unsigned short kCellStyle = 0xA021;
constexpr const char* kTheta = "\xED\x6E";
constexpr const char* kPrime = "\xED\xE1";

// Heads of one function's columns by graph kind (0 y=f(x), 1 x=f(y),
// 2 parametric, 3 polar), with the derivative display.
const char* const kHeads[4][5] = {
    {"y", "y\xED\xE1", nullptr, nullptr, nullptr},
    {"x", "x\xED\xE1", nullptr, nullptr, nullptr},
    {"xt", "yt", "xt\xED\xE1", "yt\xED\xE1", "y\xED\xE1"},
    {"r", "r\xED\xE1", "y\xED\xE1", nullptr, nullptr},
};
// Indexed by the kind TableGraphKind returns, not by the setup's graph type, which runs in another
// order.
const char* const kVariables[4] = {"x", "y", "t", "\xED\x6E"};
// The derivative's name on the formula line, by kind and column within
// the function (null: the function itself).
const char* const kDerivativeNames[4][5] = {
    {nullptr, "dy/dx", nullptr, nullptr, nullptr},
    {nullptr, "dx/dy", nullptr, nullptr, nullptr},
    {nullptr, nullptr, "dx/dt", "dy/dt", "dy/dx"},
    {nullptr, "dr/d\xED\x6E", "dy/dx", nullptr, nullptr},
};

constexpr uint32_t kTextOnly = 0xFFFFFFFF;
constexpr unsigned short kItem = 0x8000;
constexpr unsigned short kSeparator = 0x0100;
constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), nullptr};
}
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kItem), sub};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr}; }
// Closes every menu array. Its message is 0, while a separator carries kTextOnly, so the two
// entries stay distinct.
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// Entries last first, as the menu bar reads them.
KitMenuDescriptionML gTableIcon[] = {Item(766, 3119), Separator(), Item(794, 3114), Item(797, 3113), Separator(),
                                     Item(760, 3009), End()};
KitMenuDescriptionML gTableGraph[] = {Item(792, 3109), Item(793, 3110), End()};
KitMenuDescriptionML gTableFact[] = {Item(123, 3118), Item(2775, 3117), Item(111, 3116), End()};
KitMenuDescriptionML gTableEdit[] = {Item(44, 1026), Item(45, 1027), Item(46, 1028), Item(47, 1030), Separator(),
                                     Item(48, 1914), End()};
// The first entry brings its own text and so has kTextOnly in place of a message number; the
// others are named by message alone.
KitMenuDescriptionML gTableMain[] = {
    {"\xEE\x83", kTextOnly, KitMenuIdStyle(0, kItem), gTableIcon},
    Sub(19, gTableGraph),
    Sub(765, gTableFact),
    Sub(41, gTableEdit),
    End(),
};

} // namespace

KitMenuDescriptionML* TableWindow::GetMenuDescriptionML() { return gTableMain; }

void TableWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    AddToolbarButtons(toolbar, {
        {3109, &gbGraphDraw, "DrawGraph"},       {3110, &gbGraphDynamic, "G_Plot"},
        {208, &gbGraphWindowEditor, "ModYEditor"},      {1905, &gbGraphViewWindow, "VWindow"},
        {3005, &gbGraphTableRange, "TableRange"},
    }, 1);
}

// Finds the entry by its displayed text in the current language, first the menu and then the item
// in it. If either is absent nothing is enabled or greyed, but the bar is still redrawn.
void TableWindow::UpdateMenu() {
    KitMenuBar* bar = menuBar;
    if (!bar)
        return;
    KitMenuButton* window = bar->FindButton(GetLangText(1711));
    // The entry's style, not only its status: the menu opened is built
    // from the style.
    if (KitMenuButton* item = window ? window->FindButton(GetLangText(26)) : nullptr)
        item->SetEnabled(IsSideway() ? 0 : 1);
    bar->Redraw();
}

// Writes the head of a stored column into text, which must hold at least 32 bytes. Column 0 is the
// variable; the functions' columns start at 1. A column that leads to no function gets an empty
// head.
void TableWindow::DispTableSub(int column, unsigned char* text) {
    std::string head;
    if (column == 0) {
        const int k = functionCount ? TableGraphKind(functions[0]->kindFlags)
                                    : std::clamp(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE), 0, 3);
        // Maps the setup's graph type to a row of kVariables, needed only when no function tells
        // its kind: type 1 gives row 2, \"t\", and type 3 gives row 1, \"y\".
        static const int byType[4] = {0, 2, 3, 1};
        head = kVariables[functionCount ? k : byType[k]];
    } else if (!functionCount) {
        static const char* byType[4] = {"y", "xt", "r", "x"};
        head = kind == KindDerivative ? GetLang(2790) : byType[std::clamp(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE), 0, 3)];
    } else {
        const int index = TableConvert(column);
        GraphFunction* f = Function(index);
        if (!f) {
            text[0] = 0;
            return;
        }
        const int k = TableGraphKind(f->kindFlags);
        const int w = TableWidth(f->kindFlags, Derivative());
        // Position inside the function's own group of columns. With a width of 2, column 4 of the
        // function at index 1 gives 3 - 2 = 1, the primed head. Earlier functions are counted at
        // this function's width.
        const int within = (column - 1) - index * w;
        const char* base = kHeads[k][std::clamp(within, 0, 4)];
        if (kind == KindDerivative && within == 0)
            head = GetLang(2790);
        else
            head = base ? base : "";
        if (f->itemNumber > 0 && kind != KindDerivative) {
            // The number goes after the name, before a prime.
            const size_t prime = head.find(kPrime);
            const std::string number = std::to_string(f->itemNumber);
            // For item 2, a plain \"y\" becomes \"y2\", while a primed one gets the 2 between the
            // letter and the prime.
            if (prime == std::string::npos)
                head += number;
            else
                head.insert(prime, number);
        }
    }
    // At most 31 bytes are copied, so the terminator still fits the 32-byte buffer that DispTable
    // passes.
    const size_t n = std::min<size_t>(head.size(), 31);
    std::memcpy(text, head.data(), n);
    text[n] = 0;
}

// Shows the formula, or the derivative's name, belonging to a stored column. The text starts
// empty, so the variable column, the sideways display and a table without functions clear the
// line. The derivative trace returns early and leaves the line as it is.
void TableWindow::ShikiDispT(int column, unsigned short colour) {
    KitPrompt* line = scrollArea ? scrollArea->Formula(0) : nullptr;
    if (!line || kind == KindDerivativeTrace)
        return;
    std::string text;
    if (column > 0 && !onVariable && !IsSideway() && functionCount) {
        const int index = TableConvert(column);
        if (GraphFunction* f = Function(index)) {
            const int k = TableGraphKind(f->kindFlags);
            const int within = (column - 1) - index * TableWidth(f->kindFlags, Derivative());
            // A null name means the column shows the function itself. For a parametric function,
            // positions 0 and 1 both fall through to the full formula, and position 2 gives
            // \"dx/dt\".
            const char* derivative = Derivative() ? kDerivativeNames[k][std::clamp(within, 0, 4)] : nullptr;
            if (derivative) {
                text = derivative;
                // A derivative's name is drawn in colour 0, whatever colour the caller passed for
                // the column.
                colour = 0;
            } else {
                static const char* names[4] = {"y", "x", "f", "r"};
                text = names[k];
                if (f->itemNumber > 0)
                    text += std::to_string(f->itemNumber);
                text += "=";
                text += ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text)).Text();
                // A parametric function has two expressions; they share the line, parted by a
                // comma.
                if (k == 2) {
                    text += ",";
                    text += ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text2)).Text();
                }
            }
        }
    }
    line->colors[2] = colour;
    line->DataSet(text.c_str());
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(line->fullRect);
        line->Draw();
    }
}

// Turns one value into cell text of at most size bytes, using the setup's number format and the
// digitsPerCell that CreateTable chose. The mode and places are settled first, since both the
// negative and the general path use them.
void TableWindow::FormatCell(obcd& v, char* out, int size) {
    const int format = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
    const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    short mode, places;
    if (format == 2) {
        mode = 1;
        places = static_cast<short>(digits);
    } else if (format == 1) {
        mode = 0;
        // Two of the cell's digits are held back from the places: a cell of 4 digits shows at most
        // 2 places, even if the setup asks for 9.
        places = static_cast<short>(std::min(digitsPerCell - 2, digits));
    } else {
        mode = static_cast<short>(digits != 1 ? 3 : 2);
        places = static_cast<short>(digits);
    }
    // A fitted value's minus sign stands before the cell's places, so that
    // -v shows the digits v shows (Fix is not fitted: its sign is its own).
    if (mode != QD_FORMAT_FIX && obcd_kind(&v) == 0 && graphbcd::IsNegative(v) && size > 1) {
        // The sign is removed from a copy, because v is the caller's own object and is still
        // needed unchanged by the general path below.
        obcd magnitude = v;
        Cal_abs_OBC(&magnitude);
        // This buffer hides the outer digits from here on; places has already taken the setting's
        // value.
        char digits[64] = {};
        QD_digit_OBC_with_standard_fix(&magnitude, reinterpret_cast<unsigned char*>(digits), digitsPerCell, mode, places,
                                       static_cast<int>(sizeof digits));
        // The 2 covers the minus sign and the terminator. An empty or too long result, or one that
        // rounds to \"0\", goes to the general path instead, so no sign is put before a bare zero
        // here.
        if (digits[0] && std::strlen(digits) + 2 <= static_cast<size_t>(size) && std::strcmp(digits, "0") != 0) {
            out[0] = '-';
            std::memcpy(out + 1, digits, std::strlen(digits) + 1);
            return;
        }
    }
    QD_digit_OBC_with_standard_fix(&v, reinterpret_cast<unsigned char*>(out), digitsPerCell, mode, places, size);
}

// Discards the old prompts and lays out new, empty ones for the present view. Text comes only with
// DispTable, so callers run that next. Without a scroll area nothing happens.
void TableWindow::CreateTable() {
    if (!scrollArea)
        return;
    // Remembers the derivative setting this layout was made for; Resize compares it with the
    // current one to decide whether the table must be set again.
    layoutDerivative = GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1 ? 1 : 0;
    if (kind == KindDerivativeTrace) {
        visibleColumns = 4;
        digitsPerCell = 4;
    } else if (kind == KindDerivative) {
        visibleColumns = 3;
        digitsPerCell = 6;
    } else {
        const int cells = std::clamp(GetGSETUP_FLAG(GSETUP_CELL_WIDTH), 0, 2);
        // The count includes the variable's column. Cell width 0 gives 2 columns of 9 digits, 1
        // gives 3 of 6, and 2 gives 4 of 4.
        visibleColumns = cells + 2;
        static const unsigned short digits[3] = {9, 6, 4};
        digitsPerCell = digits[cells];
    }
    if (IsSideway())
        visibleColumns += 2;
    // 37 pixels are kept out of the division. An area 320 wide with 3 columns gives 283 / 3 = 94.
    // The lower bound of 1 keeps the width positive in a very narrow area.
    columnWidth = std::max(1, (scrollArea->fullRect.Width() - 37) / visibleColumns);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(scrollArea);
    // These lists hold plain pointers to the prompts deleted just below, so they are emptied first
    // and never point at freed ones.
    heads.clear();
    cells.clear();
    for (KitThing* t = scrollArea->first; t;) {
        // Read before the prompt may be removed and deleted, since its link cannot be used
        // afterwards.
        KitThing* next = t->next;
        // The formula prompt shares the scroll area with the cells but outlives each layout, so
        // its id is spared.
        if (t->type == KitPrompt::TypePrompt && t->id != TableScrollWindow::kFormulaId) {
            scrollArea->Remove(t, 0);
            delete t;
        }
        t = next;
    }
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    const KitRect& area = scrollArea->clientRect;
    const int offset = IsSideway() ? 3 : kind == KindDerivativeTrace ? 50 : 25;
    KitFont* font = KitTextThing::GetDefaultFont(kCellFontRole);
    int x = area.left;
    // Rows count from 1. With 10 rows, firstRow 8 and room for 6, three remain: 8, 9 and 10. A
    // view past the end gives 0 rather than a negative count.
    const int shownRows = std::max(0, std::min(visibleRows, rows - firstRow + 1));
    for (int t = 0; t < visibleColumns; ++t) {
        // The variable's column stays at the left while the others scroll: with firstColumn 3,
        // position 1 shows stored column 3 and position 2 shows column 4.
        const int stored = t == 0 ? 0 : firstColumn + t - 1;
        if (stored >= columns)
            break;
        const int top = area.top + offset - 3;
        auto* head = new ScrollKitPrompt(KitRect(x + 8, top, x + columnWidth + 2, top + rowHeight - 1), "", 0, kHeadStyle);
        head->SetFont(font);
        scrollArea->Add(head, 0);
        heads.push_back(head);
        // Grows in step with heads, even when there are no rows. DispTable relies on this when it
        // indexes cells after checking only the head.
        cells.emplace_back();
        for (int r = 0; r < shownRows; ++r) {
            const int y = top + 21 + r * rowHeight;
            auto* cell = new ScrollKitPrompt(KitRect(x + 8, y, x + columnWidth + 2, y + rowHeight - 1), "",
                                             static_cast<unsigned short>(kFirstCellId + t), kCellStyle);
            cell->SetFont(font);
            scrollArea->Add(cell, 0);
            cells.back().push_back(cell);
        }
        x += columnWidth;
    }
    entryLine->DataSet("");
    if (KitPrompt* formula = scrollArea->Formula(0))
        formula->DataSet("");
    scrollArea->CheckAutoScroll(this);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(scrollArea);
}

void TableWindow::DispTable() { DispTable(true); }

// Fills the laid-out prompts from the matrix, then updates the entry line and the formula line
// from the cursor's cell. With retry set, a layout that is too small is rebuilt once.
void TableWindow::DispTable(bool retry) {
    if (!scrollArea)
        return;
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    const bool focused = (flags & FlagFocus) != 0;
    const int shownRows = std::max(0, std::min(visibleRows, rows - firstRow + 1));
    int cursorColumnStored = -1;
    unsigned short cursorColour = 0;
    for (int view = 0; view < visibleColumns; ++view) {
        const int stored = view == 0 ? 0 : firstColumn + view - 1;
        if (stored >= columns)
            break;
        KitPrompt* head = HeadPrompt(view);
        if (!head || static_cast<int>(cells[view].size()) < shownRows) {
            // The size changed since the cells were laid out.
            if (retry) {
                CreateTable();
                // The second pass may not retry, so a layout that still falls short ends the call
                // instead of recursing without end.
                DispTable(false);
            }
            return;
        }
        unsigned char text[32];
        DispTableSub(stored, text);
        unsigned short colour = 0;
        if (stored > 0 && functionCount && kind != KindDerivative) {
            const int index = TableConvert(stored);
            if (kind == KindDerivativeTrace) {
                static const unsigned short trace[3] = {0x633F, 0xF986, 0xF99B};
                colour = trace[std::clamp(index, 0, 2)];
            } else if (GraphFunction* f = Function(index)) {
                // Ordered by TableGraphKind's result. A function without a positive item number
                // takes the default colour for its place in the table instead.
                static const int codes[4] = {3123, 3126, 3124, 3125};
                colour = f->itemNumber > 0 ? GetGraphFunctionColor(codes[TableGraphKind(f->kindFlags)], f->itemNumber)
                                           : SetDefaultGraphColor(index + 1);
            }
        }
        head->colors[2] = colour;
        head->DataSet(reinterpret_cast<const char*>(text));
        for (int r = 0; r < shownRows; ++r) {
            KitPrompt* cell = cells[view][r];
            char shown[64] = {};
            if (!functionCount) {
                std::strcpy(shown, "Null");
            } else {
                obcd v{};
                // Matrix rows and columns both count from 1, so stored column 0, the variable, is
                // matrix column 1.
                const int type = GetMatType(firstRow + r, stored + 1);
                GetMatBCD(firstRow + r, stored + 1, v);
                if (type == 1 && !graphbcd::IsNumber(v)) {
                    std::strcpy(shown, "Error");
                    // Both bits of 0x60 are cleared before one is set, because a cell is reused
                    // between fills and may change from an error to a number or back.
                    cell->Style(static_cast<unsigned short>((cell->Style() & ~0x60) | 0x40));
                } else {
                    FormatCell(v, shown, sizeof shown);
                    cell->Style(static_cast<unsigned short>((cell->Style() & ~0x60) | 0x20));
                }
            }
            cell->DataSet(shown);
            // cursorRow is counted within the view, and cursorColumn counts the variable's column
            // as 1. So cursorColumn 2 marks position 1, and the variable's column is marked only
            // through onVariable.
            const bool isCursor = r + 1 == cursorRow && (onVariable ? view == 0 : view + 1 == cursorColumn && view > 0);
            // The derivative trace's cursor cell shows lit only while the
            // table has the keys; the line under the table follows it
            // all the same, as the graph's trace moves it.
            if (isCursor) {
                cursorColumnStored = stored;
                cursorColour = colour;
            }
            if (isCursor && (focused || kind != KindDerivativeTrace))
                cell->AddStatus(StatusCurrent);
            else
                cell->RemoveStatus(StatusCurrent);
        }
    }
    // The value is read again from the matrix because the entry line shows up to 15 digits, more
    // than the cell's shortened text. If the cursor matched no shown cell, both lines keep their
    // text.
    if (cursorColumnStored >= 0 && functionCount) {
        obcd v{};
        const int type = GetMatType(CursorRow(), cursorColumnStored + 1);
        GetMatBCD(CursorRow(), cursorColumnStored + 1, v);
        char text[40] = {};
        if (type == 1 && !graphbcd::IsNumber(v))
            std::strcpy(text, "Error");
        else
            QD_15digit_OBC(&v, text, sizeof text);
        entryLine->DataSet(text);
        if (kind != KindDerivativeTrace && kind != KindDerivative)
            ShikiDispT(cursorColumnStored, cursorColour);
    } else if (!functionCount) {
        entryLine->DataSet("");
        if (KitPrompt* formula = scrollArea->Formula(0))
            formula->DataSet("");
    }
    // The cells and the entry line are all that changed.
    if (KitScreen* scr = Screen(); scr && IsVisible()) {
        scr->BeginDraw(this);
        scr->Invalidate(scrollArea->fullRect);
        scr->Invalidate(entryLine->fullRect);
        scrollArea->Draw();
        entryLine->Draw();
        scr->EndDraw();
    }
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(scrollArea);
}

KitPrompt* TableWindow::HeadPrompt(int c) const {
    return c >= 0 && c < static_cast<int>(heads.size()) ? heads[c] : nullptr;
}

// The column counts from 0 but the row from 1, as cursorRow does, so row 1 is the first entry of
// the list. Anything outside the layout gives null.
KitPrompt* TableWindow::CellPrompt(int c, int r) const {
    if (c < 0 || c >= static_cast<int>(cells.size()) || r < 1 || r > static_cast<int>(cells[c].size()))
        return nullptr;
    return cells[c][r - 1];
}

// The matrix and graphs go before the layout is rebuilt, since CreateTable takes its row and
// column counts from the matrix.
void TableWindow::ClearTable() {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    ForgetRowPoints();
    DeleteMatrix();
    DeleteAllGraph();
    ResetView();
    CreateTable();
    DispTable();
    if (scr)
        scr->EndDraw();
}

void TableWindow::ResetView() {
    firstRow = 1;
    firstColumn = 1;
    cursorRow = 1;
    cursorColumn = 1;
    onVariable = 1;
}

void TableWindow::Resize(KitRect r) {
    // Taken before the base class resizes the window; the later tests need the old size to tell a
    // real change from a repeated call.
    const short oldWidth = fullRect.Width(), oldHeight = fullRect.Height();
    QDModuleWindow::Resize(r);
    KitRect line = fullRect;
    line.top = static_cast<short>(line.bottom - kEntryLineHeight);
    entryLine->Resize(line);
    KitRect area = clientRect;
    area.top = static_cast<short>(area.top + topMargin);
    area.bottom = static_cast<short>(area.bottom - 23);
    scrollArea->Resize(area);
    if (!IsResizeableMode() && oldWidth != fullRect.Width())
        ResetView();
    visibleRows = std::max(1, scrollArea->GetTableAreaHeight() / rowHeight);
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    // Scrolls back when the taller view would leave empty rows at the end. With 20 rows, firstRow
    // 18 and room for 6, firstRow becomes 15 and a cursorRow of 2 becomes 5: still row 19 of the
    // table.
    if (firstRow > 1 && rows - firstRow + 1 < visibleRows) {
        if (rows < visibleRows) {
            cursorRow += firstRow - 1;
            firstRow = 1;
        } else {
            const int last = rows - visibleRows + 1;
            cursorRow += firstRow - last;
            firstRow = last;
        }
    }
    // The child areas have been placed by now; with the size unchanged, the costlier rebuilding of
    // cells is skipped.
    if (oldWidth == fullRect.Width() && oldHeight == fullRect.Height())
        return;
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    // The setting decides how many columns a function takes, so the matrix must be set again
    // before CreateTable measures it and records the new setting.
    if (layoutDerivative != (GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1 ? 1 : 0) && functionCount)
        if (SetTable())
            DeleteAllGraph();
    CreateTable();
    DispTable();
    if (scr)
        scr->EndDraw();
}

void TableWindow::OnGetFocus() {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    QDModuleWindow::OnGetFocus();
    if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
        bar->UpdateStatus();
    // Functions without a matrix have no values to show, so they are dropped and the view starts
    // over before the table is filled.
    if (!HasMatrix() && functionCount) {
        DeleteAllGraph();
        pending = 0;
        ResetView();
        CreateTable();
    }
    DispTable();
    if (scr)
        scr->EndDraw();
    // The sideways display greys the Stat Editor entry, as the graph
    // windows do: from there the list editor cannot open.
    UpdateMenu();
    RefreshChangedFunctions();
}

// Queues the pending work as a message to this window rather than running it here. Without a
// parent it only notes that a refresh is due. ClibReDrawCheck is called first, so it runs even
// when nothing is pending.
void TableWindow::RefreshChangedFunctions() {
    // Hidden by the keypad, the table is built anew when it shows again.
    if (!parent) {
        refreshWhenShown = 1;
        return;
    }
    if (ClibReDrawCheck(kModuleType) && pending)
        if (KitMessageQueue* queue = MessageQueue()) {
            KitMessage m(SignalType(pending), this, nullptr,
                         static_cast<unsigned short>(pending));
            queue->Push(&m);
        }
}

void TableWindow::OnLoseFocus() {
    QDModuleWindow::OnLoseFocus();
    // The result is ignored here; the call is made only for its effect.
    ClibReDrawCheck(kModuleType);
}
