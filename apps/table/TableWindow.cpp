/*
 * Opens a table on the matrix found in storage, collects the ticked graph functions and reads and
 * writes single matrix elements. The constructor keeps a stored matrix whose width fits the
 * functions and otherwise deletes it, then lays out and draws the table either way. SetFunction
 * takes functions of one type only, which lets the column arithmetic use the first function's
 * width for the whole list. The element methods here count rows and columns from 1 and convert to
 * the store's 0-based indexes.
 */
#include "apps/table/TableWindow.h"

#include <cstring>

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalArith.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

constexpr unsigned short kEntryLineStyle = 0x2102;
constexpr short kEntryLineMax = 1365;
constexpr int kFunctionsPerSheet = 20;

// Range names (start, end, step) by kind.
void RangeNamesFor(int kind, const char** names) {
    static const char* number[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
    static const char* trace[3] = {"iadctist", "iadctied", "iadctipt"};
    // The derivative trace has range variables of its own, so a change to its range leaves that of
    // the other kinds alone; those share one set.
    const char** from = kind == TableWindow::KindDerivativeTrace ? trace : number;
    for (int i = 0; i < 3; ++i)
        names[i] = from[i];
}

const char* MatrixNameFor(int kind) {
    switch (kind) {
    case TableWindow::KindDerivative: return "iadctble";
    case TableWindow::KindDerivativeTrace: return "iadctblt";
    case TableWindow::KindRecursion: return "\xE4\x47";
    default: return "\xE4\x2F";
    }
}

} // namespace

int TableGraphKind(unsigned flags) {
    // GK_T is tested first because GK_PARAMETRIC counts only together with it.
    if (flags & GK_T)
        return (flags & GK_PARAMETRIC) ? 2 : 3;
    if (flags & GK_Y)
        return 1;
    return 0;
}

unsigned TableWindow::KindFlagsForType(int type) {
    static const unsigned flags[4] = {0x108, 0x409, 0x40A, 0x208};
    return type >= 0 && type <= 3 ? flags[type] : 0;
}

TableWindow::TableWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame, int tableKind)
    : QDModuleWindow(rect, owner, document, frame), kind(tableKind) {
    type = kModuleType;
    KitRect line = fullRect;
    line.top = static_cast<short>(line.bottom - kEntryLineHeight);
    entryLine = new QDResizableLineEdit(line, "", 0, kEntryLineStyle, kEntryLineMax);
    Add(entryLine, 0);
    KitRect area = clientRect;
    area.bottom = static_cast<short>(area.bottom - 23);
    scrollArea = new TableScrollWindow(area, 1, static_cast<short>(kind));
    Add(scrollArea, 0);
    SetDefaultFocus(scrollArea);
    const char* names[3];
    RangeNamesFor(kind, names);
    for (int i = 0; i < 3; ++i)
        rangeNames[i] = QDString(names[i]);
    // These kinds leave with an empty matrixName, for which HasMatrix is false and DeleteMatrix
    // does nothing. Virtual calls further down run TableWindow's own versions, since a derived
    // part is not yet constructed here.
    if (kind == KindSummary || kind == KindRecursion)
        return;
    const char* const matrix = MatrixNameFor(kind);
    // At most 8 bytes go into the zeroed 9-byte array, so the name stays terminated.
    std::memcpy(matrixName, matrix, strnlen(matrix, sizeof matrixName - 1));
    if (ClibReDrawCheck(kModuleType))
        DeleteMatrix();
    if (HasMatrix()) {
        SetFunction();
        pending = kRebuild;
        // The derivative bit must be up to date before the width check below, which reads it
        // through Derivative().
        flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1 ? flagWord | 2 : flagWord & ~2);
        int rows = 0, columns = 0;
        GetMatSize(rows, columns);
        // The extra column is the variable's. Two y=f(x) functions with derivatives need 2 * 2 + 1
        // = 5 columns, so a 3-column matrix computed without them is dropped. When SetFunction
        // finds no function there is no width to compare, and the matrix stays.
        if (functionCount && columns != TableWidth(functions[0]->kindFlags, Derivative()) * functionCount + 1) {
            DeleteMatrix();
            DeleteAllGraph();
            pending = 0;
        }
    } else {
        DeleteAllGraph();
        pending = 0;
    }
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    CreateTable();
    DispTable();
    if (scr)
        scr->EndDraw();
}

TableWindow::~TableWindow() {
    DeleteAllGraph();
    ClibReDrawCheck(kModuleType);
    ClibReDrawCheck(KindSummary);
}

KitStatusBar* TableWindow::CreateStatusBar() { return new GraphStatusBar(0); }

bool TableWindow::HasMatrix() const {
    unsigned char t = 0;
    return matrixName[0] && BMCSSearchVariable(folder, matrixName, &t, nullptr, nullptr, nullptr) == 0;
}

void TableWindow::DeleteMatrix() {
    if (matrixName[0])
        BMCSDeleteVariable(folder, matrixName);
}

void TableWindow::DeleteAllGraph() {
    for (int i = functionCount - 1; i >= 0; --i) {
        delete functions[i];
        functions[i] = nullptr;
    }
    functionCount = 0;
}

// Takes ownership of f in both cases: when the list is full f is deleted at once, so the caller
// must not use it afterwards. A result of 32 means it was refused.
int TableWindow::AddGraph(GraphFunction* f) {
    const int before = functionCount;
    if (functionCount < kMaxFunctions)
        functions[functionCount++] = f;
    else
        delete f;
    return before;
}

void TableWindow::SetScrollWindowTopMargin(unsigned short margin) { topMargin = margin; }

int TableWindow::SetFunction() {
    // The old list goes first, so a failing call leaves the table without functions.
    DeleteAllGraph();
    const int type = GetGSETUP_FLAG(GSETUP_GRAPH_TYPE);
    if (type < 0 || type > 3)
        return 117;
    // The set-up's numbering differs from TableGraphKind's: type 1 here is the one built from two
    // texts, which is 2 there.
    const int wanted = 3123 + type;
    const unsigned flags = KindFlagsForType(type) | GK_OWNS_TEXT;
    int reason = 0;
    for (int line = 1; line <= kFunctionsPerSheet; ++line) {
        const int n = line + kFunctionsPerSheet * Sheet();
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE record;
        if (!GetMCSGraph(n, &first, &second, &record))
            continue;
        if (record.type == wanted && record.checked) {
            const char* x = first ? reinterpret_cast<const char*>(first) : "";
            GraphFunction* f;
            if (type == 1)
                f = new GraphFunction(flags, x, second ? reinterpret_cast<const char*>(second) : "", n, 0, 0xBDE0);
            else
                f = new GraphFunction(flags, x, n, 0, 0xBDE0);
            AddGraph(f);
        } else if (!reason) {
            // The first entry that gives a reason decides the error, and it matters only if no
            // function was added. An unticked entry of the wanted type gives 49, a ticked one of
            // another type 117; an unticked one of another type gives 0 and leaves the choice to
            // later entries.
            reason = record.type == wanted ? 49 : record.checked ? 117 : 0;
        }
    }
    if (functionCount)
        return 0;
    return reason ? reason : 49;
}

// The widths must equal the number of values TableEvaluation::Row writes for the same kind: with
// derivatives 5 for parametric, 3 for polar and 2 for the rest.
int TableWindow::TableWidth(unsigned flags, int derivative) {
    const bool parametric = (flags & GK_T) && (flags & GK_PARAMETRIC);
    if (!derivative)
        return parametric ? 2 : 1;
    if (parametric)
        return 5;
    return (flags & GK_T) ? 3 : 2;
}

// With parametric derivatives the width is 5, so column 7 gives 6 / 5 = 1, the second function.
// Without functions each column counts as one.
int TableWindow::TableConvert(int column) {
    const int c = column - 1;
    if (!functionCount)
        return c;
    const int w = TableWidth(functions[0]->kindFlags, Derivative());
    return w > 0 ? c / w : c;
}

// The inverse of TableConvert for a group's first column: index 1 at width 5 gives column 6.
int TableWindow::TableConvertR(int index) {
    if (!functionCount)
        return index + 1;
    return index * TableWidth(functions[0]->kindFlags, Derivative()) + 1;
}

int TableWindow::GetMatSize(int& rows, int& columns) {
    uint32_t r = 0, c = 0;
    // A missing name, a failed lookup and a zero dimension are treated alike. The sizes are set
    // even then, so a caller that ignores the 4 still has a 1 by 2 table to lay out, and
    // DrawBrackets reads the same stored counts.
    if (!matrixName[0] || ClibGetMatInfo(folder, matrixName, nullptr, nullptr, nullptr, &r, &c) != 0 || !r || !c) {
        rows = 1;
        columns = 2;
        storedRows = rows;
        storedColumns = columns;
        return 4;
    }
    rows = static_cast<int>(r);
    columns = static_cast<int>(c);
    storedRows = rows;
    storedColumns = columns;
    return 0;
}

int TableWindow::GetTableData(const unsigned char* name, int row, int column, obcd& out) {
    int t = 0;
    obcd v{};
    // Index 0 has to be refused before the subtraction, which would wrap to the largest unsigned
    // value. On failure out is left unchanged.
    if (row < 1 || column < 1 ||
        ClibGetMatData("system", name, sizeof(obcd), static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column - 1),
                       &t, &v) != 0)
        return 4;
    out = v;
    return 0;
}

int TableWindow::SetTableData(const unsigned char* name, int row, int column, const obcd& v) {
    if (row < 1 || column < 1)
        return 4;
    // A real in place of a real is copied over it; other elements change
    // size and kind through the store.
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int t = 0;
    // The element is looked up before anything is written, so a failed lookup returns 4 with the
    // matrix untouched.
    if (ClibGetMatElementInfo("system", name, static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column - 1), &size,
                              &data, &t) != 0)
        return 4;
    if (t == 1 && size == sizeof(obcd) && data) {
        std::memcpy(data, &v, sizeof(obcd));
        return 0;
    }
    return ClibSetMatData("system", name, sizeof(obcd), static_cast<uint32_t>(row - 1),
                          static_cast<uint32_t>(column - 1), 1, &v) == 0 ? 0 : 4;
}

// Writes to the number table's matrix whatever this window's kind, not to matrixName.
int TableWindow::SetTableData(int row, int column, const obcd& v) {
    return SetTableData(reinterpret_cast<const unsigned char*>("\xE4\x2F"), row, column, v);
}

int TableWindow::GetMatType(int row, int column) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int t = 0;
    if (row < 1 || column < 1 ||
        ClibGetMatElementInfo(folder, matrixName, static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column - 1),
                              &size, &data, &t) != 0)
        return 0;
    // A real element has type 1; 0 stands for a bad index or a failed lookup.
    return t;
}

int TableWindow::GetMatBCD(int row, int column, obcd& out) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int t = 0;
    if (row < 1 || column < 1 ||
        ClibGetMatElementInfo(folder, matrixName, static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column - 1),
                              &size, &data, &t) != 0) {
        // Unlike GetTableData, this sets out on failure too. A result of 4 means the element could
        // not be looked up, while 0 with an undefined value means it is there but holds no real.
        Cal_setundef_OBC(&out);
        return 4;
    }
    // Only a 12-byte real is a value; anything else a stored file may hold
    // reads as undefined.
    if (t != 1 || size < sizeof(obcd) || !data)
        Cal_setundef_OBC(&out);
    else
        std::memcpy(&out, data, sizeof(obcd));
    return 0;
}
