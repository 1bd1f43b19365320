// Building the table's matrix: the range or list of the variable, and one
// row of function values per value.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "apps/table/TableEvaluation.h"
#include "apps/table/StupListName.h"
#include "apps/table/TableWindow.h"
#include "core/storage/ClibList.h"
#include "numbers/CalIntegerConversions.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

using namespace graphbcd;

namespace {

// The evaluations of one build, made once for all its rows.
struct BuildEvaluations {
    // Item i belongs to functions[i], so the order must match the table's functions.
    std::vector<std::unique_ptr<TableEvaluation>> items;
    // The matrix was made by this build with reals of 12 bytes.
    bool fresh = false;
};
// Null outside a build; RowCalc() then makes an evaluation for each function of the single row.
BuildEvaluations* gBuild = nullptr;

struct BuildScope {
    BuildEvaluations evaluations;
    BuildEvaluations* previous;
    explicit BuildScope(GraphFunction* const* functions, int count) : previous(gBuild) {
        for (int i = 0; i < count; ++i)
            evaluations.items.push_back(std::make_unique<TableEvaluation>(functions[i]));
        // Points into this scope object, so it must not outlive it.
        gBuild = &evaluations;
    }
    // Runs on early returns as well, and before the evaluations are destroyed, so gBuild is not
    // left pointing at them.
    ~BuildScope() { gBuild = previous; }
};

} // namespace

// Computes the variable and all function values of one 1-based row, then stores them. A failing
// function returns its error with the matrix untouched.
int TableWindow::RowCalc(const char* matrix, obcd& x, int row) {
    const unsigned char* name = reinterpret_cast<const unsigned char*>(matrix);
    const int w = functionCount ? TableWidth(functions[0]->kindFlags, Derivative()) : 1;
    // The whole row is computed before any of it is written.
    obcd values[1 + 5 * kMaxFunctions];
    values[0] = x;
    for (int i = 0; i < functionCount; ++i) {
        // Each function takes w places after the variable. With w = 2 the second function starts
        // at values[3], and 3 functions make a row of 7.
        obcd* out = values + 1 + i * w;
        int e = 0;
        // The prepared evaluations are used only when their number agrees with the table's
        // functions.
        if (gBuild && static_cast<int>(gBuild->items.size()) == functionCount) {
            e = gBuild->items[i]->Row(x, w, out);
        } else {
            TableEvaluation one(functions[i]);
            e = one.Row(x, w, out);
        }
        if (e)
            return e;
    }
    const int n = 1 + functionCount * w;
    if (gBuild && gBuild->fresh) {
        // The build's own matrix holds 12-byte reals only, one after the
        // other: the row is one run of them.
        uint32_t size = 0;
        unsigned char* data = nullptr;
        int type = 0;
        // Asks for the row's first cell, counted from 0, and uses the fast copy only if it is a
        // real of the expected size. Otherwise the cells are written one by one below.
        if (ClibGetMatElementInfo("system", name, static_cast<uint32_t>(row - 1), 0, &size, &data, &type) == 0 &&
            type == 1 && size == sizeof(obcd) && data) {
            std::memcpy(data, values, sizeof(obcd) * static_cast<size_t>(n));
            return 0;
        }
    }
    for (int c = 0; c < n; ++c)
        if (SetTableData(name, row, c + 1, values[c]))
            return 4;
    return 0;
}

// An error deletes the whole matrix, so callers that want to keep the table must use RowCalc().
int TableWindow::TableDataCalc(const unsigned char* name, obcd& x, int row) {
    const int e = RowCalc(reinterpret_cast<const char*>(name), x, row);
    if (e)
        DeleteMatrix();
    return e;
}

int TableWindow::TableDataCalc(obcd& x, int row) {
    return TableDataCalc(reinterpret_cast<const unsigned char*>("\xE4\x2F"), x, row);
}

// Takes the variable's values from a list, one row per element. Setting 7 reads a list name that
// was stored; 1 to 6 choose the numbered lists.
int TableWindow::ListInput(int width, int count) {
    const int setting = GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE);
    std::string text;
    std::string folderName = "system";
    std::string listName;
    if (setting == 7 && GetGSETUP_FLAG(GSETUP_TABLE_LIST_SET) == 1) {
        if (ReadStupListName(0, folderName) || ReadStupListName(1, listName))
            return 4;
        text = folderName + "\\" + listName;
    } else {
        if (setting < 1 || setting > 6)
            return 65;
        text = "list" + std::to_string(setting);
        // Setting 3 gives the text "list3" and, as second byte of the name, 0x5D + 2 = 0x5F.
        listName = std::string("\xE4") + static_cast<char>(0x5D + setting - 1);
    }
    uint32_t elements = 0;
    if (ClibGetListInfo(folderName.c_str(), listName.c_str(), nullptr, nullptr, nullptr, &elements) != 0)
        return 65;
    if (elements == 0)
        return 9;
    if (elements > static_cast<uint32_t>(kMaxRows))
        return 118;
    DeleteMatrix();
    if (ClibCreateMatrix(folder, matrixName, sizeof(obcd), elements, static_cast<uint32_t>(width * count + 1), 1))
        return 4;
    BuildScope scope(functions, functionCount);
    // Allowed because the matrix was created just above with cells of sizeof(obcd); RowCalc() may
    // then copy whole rows.
    scope.evaluations.fresh = true;
    for (uint32_t g = 1; g <= elements; ++g) {
        // The element is evaluated as an expression such as "list3[2]", with an index counted from
        // 1.
        const std::string item = text + "[" + std::to_string(g) + "]";
        obcd x{};
        if (int e = ExecuteToOBCD(item.c_str(), x, 0)) {
            DeleteMatrix();
            return e;
        }
        if (int e = TableDataCalc(reinterpret_cast<const unsigned char*>(matrixName), x, static_cast<int>(g))) {
            DeleteMatrix();
            return e;
        }
    }
    return 0;
}

// Builds the rows from start, end and step. The number of rows is checked before the old matrix is
// replaced.
int TableWindow::RangeInput(int width, int count) {
    obcd range[3];
    for (int i = 0; i < 3; ++i) {
        if (ReadSystemRealData(rangeNames[i].Text(), &range[i]) != 0)
            return 118;
        if (Check1e98(range[i]))
            return 118;
    }
    start = range[0];
    end = range[1];
    step = range[2];
    // Refused here because the step is the divisor below.
    if (IsZero(step))
        return 118;
    // A step pointing away from the end is turned round and written back. Start 5, end 1 and step
    // 1 give step -1.
    if ((Less(end, start) && IsPositive(step)) || (Less(start, end) && IsNegative(step))) {
        step = Sub(Num(0), step);
        WriteSystemRealData(rangeNames[2].Text(), &step);
    }
    const obcd q = Div(Sub(end, start), step);
    // The upper limit is tested before the conversion to an integer, which keeps the count within
    // range.
    if (!IsNumber(q) || IsNegative(q) || Less(Num(32766), q))
        return 118;
    // The count is taken after rounding, so that a quotient that is whole
    // up to the last digit counts its last row.
    obcd whole = Round(q);
    int32_t steps = 0;
    if (Cal_tolong_OBC(&whole, &steps))
        return 118;
    // Both ends count: from 1 to 5 by 1 the quotient is 4 and the table has 5 rows.
    const int rows = static_cast<int>(steps) + 1;
    if (rows > kMaxRows)
        return 118;
    DeleteMatrix();
    if (ClibCreateMatrix(folder, matrixName, sizeof(obcd), static_cast<uint32_t>(rows),
                         static_cast<uint32_t>(width * count + 1), 1))
        return 4;
    BuildScope scope(functions, functionCount);
    scope.evaluations.fresh = true;
    for (int i = 0; i < rows; ++i) {
        // Each value is worked out from start, not from the row before, so rounding does not add
        // up. Start 1, step 0.5 and i = 3 give 2.5.
        obcd x = Round(graphbcd::Add(Round(Mul(step, Num(i))), start));
        if (i > 0)
            GraphDraw::Hosei0(x, step);
        if (int e = TableDataCalc(reinterpret_cast<const unsigned char*>(matrixName), x, i + 1))
            return e;
    }
    return 0;
}

// Replaces the matrix using the present functions and settings, and returns 0 or an error code for
// the caller to show.
int TableWindow::SetTable() {
    CalcBusyDispON();
    for (int i = 0; i < functionCount; ++i)
        if (functions[i]->kindFlags & (GK_LIST | GK_SHADE))
            return 43;
    flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1 ? flagWord | 2 : flagWord & ~2);
    // Without functions the matrix has one column, the variable, because the width is multiplied
    // by a count of 0.
    const int w = functionCount ? TableWidth(functions[0]->kindFlags, Derivative()) : 1;
    int e;
    // KindDerivativeTrace uses the range even when a list is set.
    if (GetGSETUP_FLAG(GSETUP_TABLE_VARIABLE) != 0 && kind != KindDerivativeTrace)
        e = ListInput(w, functionCount);
    else
        e = RangeInput(w, functionCount);
    // After an error no matrix is left, whichever way the rows were being made.
    if (e)
        DeleteMatrix();
    return e;
}
