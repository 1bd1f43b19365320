/*
 * Keeps the table of variation in a stored matrix and shows the visible part of it as a grid of
 * prompts. Set_Function takes the function text from the sheet, GetMatSize and the two
 * GetTableData methods read the matrix, CreateTable makes the cells and DispTable fills them.
 * DispTable only refills cells that exist, so after a change of matrix size CreateTable has to run
 * first. The scroll position, the cursor and onVariable are shared by layout, display and the
 * command handlers. A function text without a matrix marks a table whose data is gone, and
 * regaining focus then clears it.
 */
#include "apps/table/SummaryTableWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;

namespace {

constexpr int kSWFunctionsPerSheet = 20;
// Cell widths tried widest first, and the digits a cell of each shows.
constexpr int CellSizes[3] = {80, 60, 40};
// Paired by index with CellSizes, so a width of 60 goes with 6 digits. CreateTable picks from the
// same three counts by the number of visible columns.
constexpr unsigned short DigitSettings[3] = {9, 6, 4};
constexpr unsigned short kSWSummaryCellStyle = 0xA041;
constexpr unsigned char kSWCellFontRole = 21;
const char* const kSWContinuation = "\xEE\x8F";

// Set_Function accepts only these types and answers 117 for a ticked function of another type.
bool swIsYType(int type) {
    return type == 3123 || type == 3127 || type == 3129 || type == 3131 || type == 3133;
}

struct swDrawBracket {
    KitScreen* scr;
    explicit swDrawBracket(KitThing* t) : scr(KitThing::Screen()) {
        if (scr)
            scr->BeginDraw(t);
    }
    ~swDrawBracket() {
        if (scr)
            scr->EndDraw();
    }
};

} // namespace

// A stored matrix that is still valid is shown again without a new calculation; only the function
// text is read back from the sheet. The matrix name has to be set before the first call that looks
// the matrix up.
SummaryTableWindow::SummaryTableWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame)
    : TableWindow(rect, owner, document, frame, KindSummary) {
    type = kSummaryModuleType;
    std::strncpy(matrixName, "summary", sizeof matrixName - 1);
    // A true result means the stored summary no longer holds, so it is deleted before HasSummary
    // is asked and the window starts empty.
    if (ClibReDrawCheck(kSummaryModuleType))
        DeleteMatrix();
    flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE) == 1 ? flagWord | 2 : flagWord & ~2);
    undefinedWindow = IsUndefined() ? 1 : 0;
    if (HasSummary())
        Set_Function();
    {
        swDrawBracket bracket(this);
        CreateTable();
        DispTable();
    }
    sidewayTurn = 0;
}

// The list only points at the cells, which were added to scrollArea, so clearing it deletes no
// prompt.
SummaryTableWindow::~SummaryTableWindow() { summaryCells.clear(); }

bool SummaryTableWindow::HasSummary() const { return HasMatrix(); }

int SummaryTableWindow::TableWidth(unsigned flags, int derivative) {
    // While G-Plot's number table is built, its rows have the number
    // table's width.
    return buildingNumberTable ? TableWindow::TableWidth(flags, derivative) : 2;
}
int SummaryTableWindow::TableConvert(int) { return 0; }
int SummaryTableWindow::TableConvertR(int) { return 1; }

// Sizes are set on failure too: with no matrix the result is 4, but rows and columns describe the
// title column alone. Callers can therefore ignore the result and still lay out an empty table.
// storedRows and storedColumns follow in both cases.
int SummaryTableWindow::GetMatSize(int& rows, int& columns) {
    uint32_t r = 0, c = 0;
    if (ClibGetMatInfo(folder, matrixName, nullptr, nullptr, nullptr, &r, &c) == 0 && r && c) {
        rows = static_cast<int>(r);
        // Each logical column takes a text and a value column, so 12 matrix columns are 6 logical
        // ones, the title included.
        columns = static_cast<int>(c / 2);
        storedRows = rows;
        storedColumns = columns;
        return 0;
    }
    rows = Derivative() ? 4 : 3;
    columns = 1;
    storedRows = rows;
    storedColumns = columns;
    return 4;
}

// The value is the second element of the pair: column 3 is read at 0-based matrix column 5, and
// its text at column 4. The output is set to error value 3 first, so each early exit leaves a
// defined result.
void SummaryTableWindow::GetTableData(int row, int column, obcd& out) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int t = 0;
    out = ErrorValue(3);
    if (row < 1 || column < 1 ||
        ClibGetMatElementInfo(folder, matrixName, static_cast<uint32_t>(row - 1), static_cast<uint32_t>(2 * column - 1),
                              &size, &data, &t) != 0)
        return;
    // Only a 12-byte real is a value, whatever a loaded document holds.
    if (t == 1 && size >= sizeof(obcd) && data)
        std::memcpy(&out, data, sizeof(obcd));
}

QDString SummaryTableWindow::GetTableData(int row, int column, int formatted) {
    if (formatted) {
        obcd v{};
        GetTableData(row, column, v);
        // Only a value that is neither a number nor convertible becomes "Error"; other values go
        // through FormatCell. DispTable looks at the first letter of this text to choose the
        // cell's style.
        if (!IsNumber(v) && Cal_jdata_OBC(&v) == CERR)
            return QDString("Error");
        char text[64] = {};
        FormatCell(v, text, sizeof text);
        return QDString(text);
    }
    // The text element must be of type 18 and not empty. A missing column, another type or a
    // failed lookup gives an empty string, not an error.
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int t = 0;
    if (row < 1 || column < 1 ||
        ClibGetMatElementInfo(folder, matrixName, static_cast<uint32_t>(row - 1), static_cast<uint32_t>(2 * column - 2),
                              &size, &data, &t) != 0 ||
        t != 18 || !data || size == 0)
        return QDString();
    // The text ends at its NUL; one that fills its element without one is
    // cut there.
    const auto* end = static_cast<const unsigned char*>(std::memchr(data, 0, size));
    const size_t n = end ? static_cast<size_t>(end - data) : size;
    std::string text(reinterpret_cast<const char*>(data), n);
    return QDString(text.c_str());
}

// Takes the first ticked function and stops there: if its type is not accepted, the result is 117
// even when a later one would do. Both failures empty functionText, so the text of an earlier
// function is not kept.
int SummaryTableWindow::Set_Function() {
    for (int i = 1; i <= kSWFunctionsPerSheet; ++i) {
        // Functions are numbered through all sheets from 1, so entry 3 of sheet 1 is function 23.
        const int n = Sheet() * kSWFunctionsPerSheet + i;
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE record;
        if (!GetMCSGraph(n, &first, &second, &record) || !record.checked)
            continue;
        if (!swIsYType(record.type)) {
            functionText = QDString();
            return 117;
        }
        // functionText holds the expression alone. The function's name is put before it only in
        // the formula line, so the name must not be expected in the text.
        functionText = ConvertToAscii(first);
        unsigned char name[32] = {};
        SetFunctionString(name, record.type, n);
        AddFunctionString(name, record.type);
        std::string line = reinterpret_cast<const char*>(name);
        line += functionText.Text();
        if (KitPrompt* formula = scrollArea ? scrollArea->Formula(0) : nullptr) {
            formula->DataSet(line.c_str());
            // The shadow marks a function taken from the sheet; DropFunction sets it to 0 for a
            // dropped one.
            formula->SetShadow(1);
        }
        return 0;
    }
    functionText = QDString();
    return 49;
}

// Text narrower than width comes back unchanged. Otherwise characters are taken while their width
// plus 6 stays below the limit, and the mark is added. With width 80, a text of 79 stays whole,
// and a longer one is cut to at most 73 before the mark.
QDString SummaryTableWindow::CutData(const QDString& text, short width) {
    KitFont* font = KitTextThing::GetDefaultFont(0);
    if (KitTextThing::TextWidth(text.Text(), font) < width)
        return text;
    std::string taken;
    const char* p = text.Text();
    while (*p) {
        // A two-byte character is taken whole, so the cut cannot split it. The test of p[1] keeps
        // a lone lead byte at the end from carrying the pointer past the NUL.
        const int n = KitTextThing::IsMBCSChar(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
        const std::string before = taken;
        taken.append(p, static_cast<size_t>(n));
        p += n;
        if (KitTextThing::TextWidth(taken.c_str(), font) + 6 >= width) {
            taken = before;
            break;
        }
    }
    taken += kSWContinuation;
    return QDString(taken.c_str());
}

// Takes the widest size whose total is strictly below the space. For 4 columns in 250, 80 needs
// 320 and fails, 60 needs 240 and is chosen with 6 digits. If even 40 is too wide it is used all
// the same, so the outputs are always set.
void SummaryTableWindow::FindBestCellWidth(int& width, unsigned short& digits, int columns, int available) {
    for (int k = 0; k < 3; ++k) {
        if (CellSizes[k] * columns < available) {
            width = CellSizes[k];
            digits = DigitSettings[k];
            return;
        }
    }
    width = CellSizes[2];
    digits = DigitSettings[2];
}

// f(x) is the last row, the third without the second derivative and the fourth with it. DispTable
// picks the entry line's text by the same order, so the two must agree. Rows outside the table
// give an empty title.
QDString SummaryTableWindow::RowTitle(int row) const {
    static const char* const withSecond[4] = {"x", "f\xED\xE1(x)", "f\xED\xE2(x)", "f(x)"};
    static const char* const withoutSecond[3] = {"x", "f\xED\xE1(x)", "f(x)"};
    if (Derivative())
        return QDString(row >= 1 && row <= 4 ? withSecond[row - 1] : "");
    return QDString(row >= 1 && row <= 3 ? withoutSecond[row - 1] : "");
}

// c counts from 0, with the title column as 0, while r counts from 1, so SummaryCell(0, 1) is the
// top title.
KitPrompt* SummaryTableWindow::SummaryCell(int c, int r) const {
    if (c < 0 || c >= static_cast<int>(summaryCells.size()) || r < 1 ||
        r > static_cast<int>(summaryCells[c].size()))
        return nullptr;
    return summaryCells[c][r - 1];
}

// Deletes the old cells and makes new ones for the part of the matrix in view, without any text;
// DispTable has to follow. It depends on functionText, firstRow and firstColumn, so callers set
// those first.
void SummaryTableWindow::CreateTable() {
    if (!scrollArea)
        return;
    swDrawBracket bracket(this);
    const int areaWidth = scrollArea->fullRect.Width();
    if (!QDIsResizeable()) {
        visibleColumns = IsSideway() ? 6 : 4;
        // 37 pixels are kept back from the columns: an area 357 wide gives 320 / 4, or 80 each.
        // The lower limit of 1 keeps a very narrow area from giving a zero or negative width.
        columnWidth = std::max(1, (areaWidth - 37) / visibleColumns);
    }
    digitsPerCell = visibleColumns == 2 ? 9 : visibleColumns == 3 ? 6 : 4;
    // Queued messages can name a cell as their sender, so the purge comes before the cells are
    // deleted.
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(scrollArea);
    summaryCells.clear();
    heads.clear();
    cells.clear();
    for (KitThing* t = scrollArea->first; t;) {
        // The next child is fetched first, because t may be deleted in this pass. The formula
        // prompt is skipped, since it outlives the cells and holds the function line.
        KitThing* next = t->next;
        if (t->type == KitPrompt::TypePrompt && t->id != TableScrollWindow::kFormulaId) {
            scrollArea->Remove(t, 0);
            delete t;
        }
        t = next;
    }
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    if (QDIsResizeable()) {
        columnWidth = CellSizes[0];
        visibleColumns = std::max(1, std::min(columns, (areaWidth - 37) / CellSizes[0]));
        // Scrolls back when the view would run past the last column. With 6 columns, 4 visible and
        // firstColumn 4, the view would need 7, so firstColumn becomes 3 and columns 3 to 6 fill
        // it.
        if (columns < visibleColumns + firstColumn - 1)
            firstColumn = std::max(1, columns - visibleColumns + 1);
    }
    const KitRect& area = scrollArea->fullRect;
    KitFont* font = KitTextThing::GetDefaultFont(kSWCellFontRole);
    int x = area.left + 8;
    // The second condition stops at the end of the matrix, so no cell is made that has no column
    // to show.
    for (int t = 0; t < visibleColumns && t <= columns - firstColumn; ++t) {
        summaryCells.emplace_back();
        for (int i = 0; visibleRows > 0 && i < visibleRows && i <= rows - firstRow; ++i) {
            const int top = area.top + 22 + i * rowHeight;
            const bool title = t == 0 && i + firstRow - 1 > 0 && !functionText.IsEmpty();
            // Titles below the first row get an id of their own per table row, and other cells
            // share one per view column. Message uses the difference to choose between TouchTitle
            // and TouchSummaryCell. Without a function the titles have plain cell ids too.
            const auto id = static_cast<unsigned short>(title ? kFirstTitleId + i + firstRow - 1 : kFirstCellId + t);
            auto* cell = new ScrollKitPrompt(KitRect(x, top, x + columnWidth + 2 - 8, top + rowHeight - 1), "", id,
                                             kSWSummaryCellStyle, nullptr, nullptr, 1, 0xE71C);
            cell->SetFont(font);
            cell->SetShadow(0);
            scrollArea->Add(cell, 0);
            summaryCells.back().push_back(cell);
        }
        x += columnWidth;
    }
    scrollArea->CheckAutoScroll(this);
}

// Fills the existing cells from the matrix, marks the cursor cell and copies its full content to
// the entry line. Matrix size and cells must already agree, and the screen is redrawn only while
// the window is visible.
void SummaryTableWindow::DispTable() {
    if (!scrollArea)
        return;
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    KitPrompt* cursorCell = nullptr;
    int cursorRowIndex = 0;
    for (int t = 0; t < static_cast<int>(summaryCells.size()); ++t) {
        for (int g = 1; g <= static_cast<int>(summaryCells[t].size()); ++g) {
            KitPrompt* cell = summaryCells[t][g - 1];
            // Cells are reused when the table scrolls, so the colour of an earlier sign has to be
            // reset before the new text is judged.
            cell->colors[2] = 0;
            const int row = g + firstRow - 1;
            // Each cell takes one of 0x20, 0x40 and 0x80; clearing all three first keeps an
            // earlier choice from mixing with the new one.
            unsigned short style = static_cast<unsigned short>(cell->Style() & ~0xE0);
            QDString text;
            if (t == 0) {
                style |= 0x40;
                text = RowTitle(row);
            } else {
                // The title stays in view column 0 while the others scroll. With firstColumn 3,
                // view column 1 is logical column 3, counted from 0, and GetTableData, which
                // counts from 1, gets 4.
                const int logical = t + firstColumn - 1;
                if (IsPointColumn(logical)) {
                    text = GetTableData(row, logical + 1, 1);
                    const char c = text.Text()[0];
                    style |= (c == 'E' || c == 'U') ? 0x40 : 0x20;
                } else {
                    const QDString raw = GetTableData(row, logical + 1, 0);
                    text = CutData(raw, static_cast<short>(columnWidth));
                    style |= raw.CharCount() == 1 ? 0x80 : 0x40;
                    // Signs are compared in the uncut text, as CutData may have added its mark to
                    // the displayed one.
                    const char* s = raw.Text();
                    if (!std::strcmp(s, "-") || !std::strcmp(s, "\xEE\x6B") || !std::strcmp(s, "\xEE\x95") ||
                        !std::strcmp(s, "\xEE\x96"))
                        cell->colors[2] = kBlue;
                    else if (!std::strcmp(s, "+") || !std::strcmp(s, "\xEE\x6A") || !std::strcmp(s, "\xEE\x94") ||
                             !std::strcmp(s, "\xEE\x97"))
                        cell->colors[2] = kRed;
                }
            }
            cell->Style(style);
            cell->DataSet(text.Text());
            // With onVariable set the cursor can only be in the title column, whatever
            // cursorColumn says; otherwise it can only be outside it.
            const bool isCursor = g == cursorRow && (onVariable ? t == 0 : t == cursorColumn - 1 && t > 0);
            if (isCursor) {
                cursorCell = cell;
                cursorRowIndex = row;
                cell->AddStatus(StatusCurrent);
            } else {
                cell->RemoveStatus(StatusCurrent);
            }
        }
    }
    // The entry line shows what is under the cursor.
    if (cursorCell) {
        QDString line;
        if (!functionText.IsEmpty()) {
            if (onVariable) {
                // Row 3 is the second derivative only when that row exists; without it, row 3 is
                // already the function itself.
                const bool hasSecond = Derivative();
                if (cursorRowIndex == 1)
                    line = QDString("x");
                else if (cursorRowIndex == 2)
                    line = derivative1Text;
                else if (cursorRowIndex == 3)
                    line = hasSecond ? derivative2Text : functionText;
                else
                    line = functionText;
            } else {
                // Reads the stored text, so the entry line shows in full what the cell may have
                // cut. cursorColumn 3 with firstColumn 2 reads column 4.
                line = GetTableData(cursorRowIndex, cursorColumn - 1 + firstColumn - 1 + 1, 0);
            }
        } else {
            line = RowTitle(cursorRowIndex);
            // Emptying the line also removes a dropped function's "y=", so DroppedFunction answers
            // false from then on.
            if (KitPrompt* formula = scrollArea->Formula(0))
                formula->DataSet("");
        }
        entryLine->DataSet(line.Text());
    }
    if (KitScreen* scr = Screen(); scr && IsVisible()) {
        scr->BeginDraw(this);
        scr->Invalidate(fullRect);
        Draw();
        scr->EndDraw();
    }
}

// Matrix and text go before CreateTable, so GetMatSize falls back to the title column and the
// titles get plain cell ids. Callers that still need the function text must copy it beforehand.
void SummaryTableWindow::ClearTable() {
    swDrawBracket bracket(this);
    DeleteMatrix();
    functionText = QDString();
    firstRow = firstColumn = cursorRow = cursorColumn = 1;
    onVariable = 1;
    CreateTable();
    DispTable();
}

void SummaryTableWindow::OnGetFocus() {
    QDModuleWindow::OnGetFocus();
    if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
        bar->UpdateStatus();
    // The same test as for message 16: a function whose matrix has disappeared is cleared instead
    // of being shown with empty cells.
    if (HasSummary() || functionText.IsEmpty())
        DispTable();
    else
        ClearTable();
}

void SummaryTableWindow::OnLoseFocus() {
    QDModuleWindow::OnLoseFocus();
    // The result is not used here; only the constructor deletes the matrix because of it.
    ClibReDrawCheck(kSummaryModuleType);
}
