// The number table: building over a range or a list, its errors, the cells
// and heads shown, the cursor keys, the row commands, Table to List and the
// status bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "cas/kernel/Modes.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitSignal.h"

namespace tabletest {
namespace {

// The element equals the number written as text.
::testing::AssertionResult Holds(TableWindow* t, int row, int column, const char* text) {
    obcd v{};
    t->GetMatBCD(row, column, v);
    if (graphbcd::Equal(v, graphbcd::Text(text)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << row << "," << column << ") holds "
                                         << (graphbcd::IsNumber(v) ? Digits(v) : "undefined") << ", not " << text;
}

obcd At(TableWindow* t, int row, int column) {
    obcd v{};
    t->GetMatBCD(row, column, v);
    return v;
}

using NumberTable = TableTest;

TEST_F(NumberTable, RangeBuildsOneRowPerValue) {
    StoreY(1, "x^2");
    SetRange("0", "1", "0.3");
    TableWindow* t = Open();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->HasMatrix()) << "nothing is built before the table button";
    ASSERT_EQ(Build(t), 0) << (Shown().empty() ? "" : Shown().back());
    ASSERT_EQ(Rows(t), 4);
    ASSERT_EQ(Columns(t), 2);
    const char* x[] = {"0", "0.3", "0.6", "0.9"};
    const char* y[] = {"0", "0.09", "0.36", "0.81"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(Holds(t, r + 1, 1, x[r]));
        EXPECT_TRUE(Holds(t, r + 1, 2, y[r]));
    }
    EXPECT_EQ(CellTexts(t, 0), (std::vector<std::string>{"0", "0.3", "0.6", "0.9"}));
    EXPECT_EQ(CellTexts(t, 1), (std::vector<std::string>{"0", "0.09", "0.36", "0.81"}));
    EXPECT_EQ(Head(t, 0), "x");
    EXPECT_EQ(Head(t, 1), "y1");
    EXPECT_EQ(t->pending, TableWindow::kRebuild);
    // The cursor starts on the variable and the entry line shows its value.
    EXPECT_EQ(Highlight(t), std::make_pair(0, 1));
}

TEST_F(NumberTable, RangeCountsAndErrors) {
    StoreY(1, "x+1");
    const struct {
        const char *start, *end, *step;
        int error, rows;
        const char* first;
        const char* last;
    } cases[] = {
        {"1", "1", "0.5", 0, 1, "1", "1"},
        {"5", "1", "1", 0, 5, "5", "1"},     // the step turns negative
        {"0", "1", "0", 118, 0, "", ""},     // no step
        {"0", "9999", "1", 118, 0, "", ""},  // 10000 rows
        {"0", "40000", "1", 118, 0, "", ""}, // more than 32766 steps
        {"0", "1E99", "1", 118, 0, "", ""},  // too large to graph
        {"0", "1", "0.25", 0, 5, "0", "1"},
    };
    TableWindow* t = Open();
    ASSERT_NE(t, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end + " step " + c.step);
        SetRange(c.start, c.end, c.step);
        Shown().clear();
        EXPECT_EQ(Build(t), c.error ? 1 : 0) << (Shown().empty() ? "" : Shown().back());
        if (c.error) {
            EXPECT_FALSE(t->HasMatrix());
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0], TextOfError(c.error));
            EXPECT_EQ(t->pending, 0);
            continue;
        }
        ASSERT_EQ(Rows(t), c.rows);
        EXPECT_TRUE(Holds(t, 1, 1, c.first));
        EXPECT_TRUE(Holds(t, c.rows, 1, c.last));
    }
    // The count-down rewrote the stored step.
    SetRange("5", "1", "1");
    ASSERT_EQ(Build(t), 0);
    EXPECT_TRUE(graphbcd::Equal(Step(), graphbcd::Num(-1)));
}

TEST_F(NumberTable, NoticesRoundingNoiseNearZero) {
    StoreY(1, "x");
    SetRange("-0.3", "0.3", "0.1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    ASSERT_EQ(Rows(t), 7);
    EXPECT_TRUE(Holds(t, 4, 1, "0"));
}

TEST_F(NumberTable, FunctionChoiceAndItsErrors) {
    TableWindow* t = Open();
    SetRange("0", "1", "1");
    // Nothing stored: none ticked; the table shows Null.
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(49));
    EXPECT_EQ(CellTexts(t, 1), (std::vector<std::string>{"Null"}));
    // Stored but not ticked.
    StoreY(1, "x", 0);
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(49));
    // A list function cannot be tabled.
    StoreY(2, "{1,2}x");
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(43));
    EXPECT_FALSE(t->HasMatrix());
    // Only the ticked y= functions, in their order (four columns shown).
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
    StoreY(2, "2x");
    StoreY(4, "x-1");
    ASSERT_EQ(Build(t), 0);
    ASSERT_EQ(t->FunctionCount(), 2);
    EXPECT_EQ(Head(t, 2), "y4");
    EXPECT_TRUE(Holds(t, 2, 3, "0"));
    // A set-up function type that no table has.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 1);
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(117));
}

TEST_F(NumberTable, UndefinedValuesShowErrorAndTheRowGoesOn) {
    StoreY(1, "ln(x)");
    StoreY(2, "x");
    SetRange("-1", "1", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0) << Shown().back();
    EXPECT_EQ(Cell(t, 1, 2), "undefined");
    EXPECT_TRUE(Holds(t, 1, 3, "-1"));
    EXPECT_EQ(CellTexts(t, 1)[0], "Error");
    EXPECT_EQ(CellTexts(t, 1)[2], "0");
    // A function that fails (an unknown name) fails the build: no table.
    StoreY(3, "x+k");
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(65));
    EXPECT_FALSE(t->HasMatrix());
}

TEST_F(NumberTable, DerivativeColumns) {
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
    StoreY(1, "x^2");
    StoreY(2, "x^3");
    StoreY(3, "sin(x)");
    SetRange("0", "1", "0.3");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    ASSERT_EQ(Columns(t), 7);
    EXPECT_TRUE(Holds(t, 2, 3, "0.6"));
    EXPECT_TRUE(Holds(t, 2, 5, "0.27"));
    // The trace's step of 1E-9 here leaves about seven digits of sin's slope.
    EXPECT_NEAR(ToDouble(At(t, 2, 7)), std::cos(0.3), 1e-7);
    EXPECT_EQ(Head(t, 2), "y1\xED\xE1");
}

// The derivative columns hold what the trace shows at the same point: the
// slope of x^3 at 0 is 0 (a quotient of step 1E-8 showed 1E-16, a wider
// step of their own once 1E-12) and there is none at a point where the
// function has no value (the slope of 1/x at 0).
TEST_F(NumberTable, DerivativesAreTheTracesOwn) {
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
    StoreY(1, "x^3");
    StoreY(2, "1/x");
    SetRange("-1", "1", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    ASSERT_EQ(Columns(t), 5);
    EXPECT_TRUE(Holds(t, 2, 3, "0"));
    EXPECT_EQ(Cell(t, 2, 5), "undefined");
    EXPECT_TRUE(Holds(t, 1, 3, "3"));
    EXPECT_TRUE(Holds(t, 3, 5, "-1"));
    // Four columns shown: x, y1, y1' and y2.
    EXPECT_EQ(CellTexts(t, 2)[1], "0");
    EXPECT_EQ(CellTexts(t, 3)[1], "Error");
}

// The digits of a value shown in 15 digits (the entry line's form) are
// those of the reference rounded to as many digits, and there are at
// least fewest of them (or all the reference has).
::testing::AssertionResult ShownDigitsAreRight(const obcd& v, const char* reference, int fewest) {
    char text[QD_TEXT_SIZE] = {};
    QD_15digit_OBC(&v, text, sizeof text);
    std::string digits;
    for (const char* p = text; *p && *p != 'E' && *p != '\xEE'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    const size_t lead = digits.find_first_not_of('0');
    digits = lead == std::string::npos ? "" : digits.substr(lead);
    const int n = static_cast<int>(digits.size());
    // The reference's significant digits rounded half up to n.
    std::string want;
    for (const char* p = reference; *p; ++p)
        if (*p >= '0' && *p <= '9' && (!want.empty() || *p != '0'))
            want += *p;
    const bool up = static_cast<int>(want.size()) > n && want[n] >= '5';
    want.resize(std::min<size_t>(want.size(), n));
    for (int i = n - 1; up && i >= 0; --i) {
        if (want[i] != '9') {
            ++want[i];
            break;
        }
        want[i] = '0';
        if (i == 0)
            want.insert(0, "1"), want.pop_back();
    }
    while (!want.empty() && want.back() == '0' && static_cast<int>(want.size()) > 1)
        want.pop_back();
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // The line's fifteenth digit is the value's own, cut rather than
    // rounded as the kernel's values are (e is 2.71828182845904); a
    // reference with fewer digits needs no more.
    std::string all;
    for (const char* p = reference; *p; ++p)
        if (*p >= '0' && *p <= '9' && (!all.empty() || *p != '0'))
            all += *p;
    const std::string cut = all.substr(0, std::min<size_t>(all.size(), 15));
    while (!all.empty() && all.back() == '0')
        all.pop_back();
    fewest = std::min(fewest, static_cast<int>(all.size()));
    if (n >= fewest && n == 15 && digits == cut)
        return ::testing::AssertionSuccess();
    if (n >= fewest && digits == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows " << text << " (" << Digits(v) << "), " << n << " digits, for "
                                         << reference;
}

// Each graph type's derivative columns in their order, every shown digit
// right: x=f(y) shows dx/dy, parametric dx/dt, dy/dt and dy/dx, polar
// dr/dtheta and dy/dx. The quotients of 15-digit values 2E-8 apart that
// the columns once held kept some seven digits (the polar dy/dx of theta^2
// at 1 showed 9.297080586). References from mpmath at 30 digits: e(sin 1 +
// cos 1), sec(1)^2, e and cos(1)/e, (2 sin 1 + cos 1)/(2 cos 1 - sin 1),
// and pi/180 cos(pi/180) for degrees.
TEST_F(NumberTable, DerivativeColumnsOfEachGraphType) {
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    const struct {
        int type, angle;
        std::vector<std::pair<const char*, const char*>> stored;
        short storedType;
        std::vector<const char*> row;
    } cases[] = {
        {0, 1, {{"y1", "sin(x)\xEE\x02^x"}}, 3123, {"1", "2.287355287178842391208172", "3.75604922709472754834713950403"}},
        {0, 0, {{"y1", "sin(x)"}}, 3123, {"1", "0.01745240643728351281941898", "0.0174506342989555878501385069577"}},
        {3, 1, {{"x1", "y^2"}}, 3126, {"1", "1", "2"}},
        {3, 1, {{"x1", "tan(y)"}}, 3126, {"1", "1.557407724654902230506975", "3.42551882081475976094167893354"}},
        {1, 1, {{"xt1", "t^2"}, {"yt1", "t^3"}}, 3124, {"1", "1", "1", "2", "3", "1.5"}},
        {1, 1, {{"xt1", "\xEE\x02^t"}, {"yt1", "sin(t)"}}, 3124,
         {"1", "2.718281828459045235360287", "0.8414709848078965066525023", "2.71828182845904523536028747135",
          "0.540302305868139717400936607443", "0.198766110346412940628803191344"}},
        {2, 1, {{"r1", "\xED\x6E^2"}}, 3125, {"1", "1", "2", "9.29707922738010544093915158395"}},
    };
    SetRange("1", "1", "1");
    TableWindow* t = Open();
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.stored.back().second) + (k.angle ? "" : " in degrees"));
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, k.type);
        SetGSETUP_FLAG(GSETUP_ANGLE, k.angle);
        for (const auto& [name, text] : k.stored)
            ASSERT_EQ(Store(name, text, k.storedType, 1), 0) << name;
        ASSERT_EQ(Build(t), 0) << (Shown().empty() ? "" : Shown().back());
        ASSERT_EQ(Columns(t), static_cast<int>(k.row.size()));
        for (size_t i = 0; i < k.row.size(); ++i)
            EXPECT_TRUE(ShownDigitsAreRight(At(t, 1, static_cast<int>(i) + 1), k.row[i], 1)) << "column " << i;
        // Each derivative with ten digits at least (all its digits but the
        // last in the 15-digit line).
        const size_t values = k.type == 1 ? 2 : 1;
        for (size_t i = values + 1; i < k.row.size(); ++i)
            EXPECT_TRUE(ShownDigitsAreRight(At(t, 1, static_cast<int>(i) + 1), k.row[i], 10)) << "column " << i;
    }
}

// A formula the CAS has no derivative of keeps the quotient, cut to the
// digits that its rounding and the step leave: int(x)+sin(x) at 0.5 has the
// slope cos(0.5) = 0.877582561890372716 (mpmath), which the 15-digit
// values 1E-9 apart give to some seven digits. At the jump at 1 no digit
// of the quotient (5E7) is proven: no slope.
TEST_F(NumberTable, QuotientShowsOnlyTheDigitsItProves) {
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    StoreY(1, "int(x)+sin(x)");
    SetRange("0.5", "1", "0.5");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0) << (Shown().empty() ? "" : Shown().back());
    EXPECT_TRUE(ShownDigitsAreRight(At(t, 1, 3), "0.877582561890372716", 5));
    char text[QD_TEXT_SIZE] = {};
    const obcd v = At(t, 1, 3);
    QD_15digit_OBC(&v, text, sizeof text);
    EXPECT_LT(std::strlen(text), 12u) << text << ": fewer digits than the line holds";
    EXPECT_EQ(Cell(t, 2, 3), "undefined");
}

// Four-digit cells keep a small value's sign and size: a value that the
// decimals left to it would round to 0 is shown in Sci (-0.0169 read "0.0"
// beside "0.02" for +0.0169, and 4E-5 read "0.00").
TEST_F(NumberTable, FourDigitCellsKeepSignsAndMagnitudes) {
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
    SetGSETUP_FLAG(GSETUP_TABLE_VARIABLE, 1);
    StoreY(1, "1/x");
    StoreY(2, "x/1000");
    const char* values[] = {"-7.7", "7.7", "-0.04", "0.04", "-3000", "123.4"};
    char folder[9] = "system", name[9] = "\xE4\x5D";
    ASSERT_EQ(ClibCreateList(folder, name, 12, std::size(values), 1), 0);
    for (size_t i = 0; i < std::size(values); ++i) {
        const obcd v = graphbcd::Text(values[i]);
        ClibSetListData("system", "\xE4\x5D", 12, static_cast<uint32_t>(i), 1, &v);
    }
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0) << (Shown().empty() ? "" : Shown().back());
    auto sci = [](const char* mantissa, int e) { return std::string(mantissa) + "\xEE\x03\xEC\xEB" + std::to_string(e); };
    using V = std::vector<std::string>;
    // The minus sign stands before the places: a negative value shows the
    // digits its positive twin shows (-0.13 beside 0.13, -0.04 beside 0.04).
    EXPECT_EQ(CellTexts(t, 0), (V{"-7.7", "7.7", "-0.04", "0.04", "-3000", "123."}));
    EXPECT_EQ(CellTexts(t, 1), (V{"-0.13", "0.13", "-25", "25", sci("-3", 4), "0.01"}));
    EXPECT_EQ(CellTexts(t, 2), (V{"-0.02", "-0.02", "-625", "-625", sci("-1", 7), sci("-7", 5)}));
    EXPECT_EQ(CellTexts(t, 3), (V{"-0.01", "0.01", sci("-4", 5), sci("4", 5), "-3", "0.12"}));
}

TEST_F(NumberTable, ListInput) {
    StoreY(1, "x^2");
    TableWindow* t = Open();
    SetGSETUP_FLAG(GSETUP_TABLE_VARIABLE, 2);
    // list2 missing, then empty, then {3, -2}.
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(65));
    char folder[9] = "system", name[9] = "\xE4\x5E";
    ASSERT_EQ(ClibCreateList(folder, name, 12, 0, 1), 0);
    EXPECT_EQ(Build(t), 1);
    EXPECT_EQ(Shown().back(), TextOfError(9));
    BMCSDeleteVariable("system", "\xE4\x5E");
    ASSERT_EQ(ClibCreateList(folder, name, 12, 2, 1), 0);
    const obcd a = graphbcd::Num(3), b = graphbcd::Num(-2);
    ClibSetListData("system", "\xE4\x5E", 12, 0, 1, &a);
    ClibSetListData("system", "\xE4\x5E", 12, 1, 1, &b);
    ASSERT_EQ(Build(t), 0) << Shown().back();
    ASSERT_EQ(Rows(t), 2);
    EXPECT_TRUE(Holds(t, 2, 1, "-2"));
    EXPECT_TRUE(Holds(t, 2, 2, "4"));
}

// The names of the list that names the table's list are checked before
// they are pasted into a calculation.
TEST_F(NumberTable, ListNamedByTheSetupListMustBeAName) {
    StoreY(1, "x+1");
    TableWindow* t = Open();
    SetGSETUP_FLAG(GSETUP_TABLE_VARIABLE, 7);
    SetGSETUP_FLAG(GSETUP_TABLE_LIST_SET, 1);
    char main[9] = "main", values[9] = "vals";
    ASSERT_EQ(ClibCreateList(main, values, 12, 1, 1), 0);
    const obcd four = graphbcd::Num(4);
    ClibSetListData("main", "vals", 12, 0, 1, &four);
    const struct {
        const char* folder;
        size_t folderBytes;
        const char* name;
        size_t nameBytes;
        int error;
    } cases[] = {
        {"main", 5, "vals", 5, 0},
        {"main", 5, "vals]+x[1", 10, 4},
        {"main", 5, "vals\\x", 7, 4},
        {"main\0", 5, "", 1, 4},
        {"mainmainmain", 12, "vals", 5, 4}, // no NUL within 12 bytes
        {"main", 5, "1abc", 5, 4},
    };
    char sys[9] = "system", stup[9] = "StupList";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + "\\" + c.name);
        BMCSDeleteVariable("system", "StupList");
        ASSERT_EQ(ClibCreateList(sys, stup, 12, 2, 5), 0);
        unsigned char element[12] = {};
        std::memcpy(element, c.folder, c.folderBytes);
        ClibSetListData("system", "StupList", 12, 0, 5, element);
        std::memset(element, 0, sizeof element);
        std::memcpy(element, c.name, c.nameBytes);
        ClibSetListData("system", "StupList", 12, 1, 5, element);
        Shown().clear();
        EXPECT_EQ(Build(t), c.error ? 1 : 0);
        if (c.error)
            EXPECT_EQ(Shown().back(), TextOfError(c.error));
        else
            EXPECT_TRUE(Holds(t, 1, 2, "5"));
    }
}

TEST_F(NumberTable, CursorKeysMoveScrollAndWrap) {
    StoreY(1, "x");
    StoreY(2, "2x");
    StoreY(3, "3x");
    SetRange("1", "12", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    const int visible = t->visibleRows;
    ASSERT_GE(visible, 3);
    ASSERT_EQ(t->visibleColumns, 2);
    // Left on row 1 in the variable column does nothing.
    Key(t, 608);
    EXPECT_EQ(t->CursorRow(), 1);
    EXPECT_TRUE(t->onVariable);
    // Down to the last shown row, then the view scrolls.
    for (int i = 1; i < visible; ++i)
        Key(t, 607);
    EXPECT_EQ(t->cursorRow, visible);
    EXPECT_EQ(t->firstRow, 1);
    Key(t, 607);
    EXPECT_EQ(t->firstRow, 2);
    EXPECT_EQ(t->CursorRow(), visible + 1);
    EXPECT_EQ(Highlight(t), std::make_pair(0, visible));
    // Right through the three function columns (one shown at a time),
    // then on to the variable of the next row.
    Key(t, 609);
    EXPECT_EQ(t->CursorColumn(), 1);
    Key(t, 609);
    EXPECT_EQ(t->CursorColumn(), 2);
    EXPECT_EQ(t->firstColumn, 2);
    Key(t, 609);
    EXPECT_EQ(t->CursorColumn(), 3);
    Key(t, 609);
    EXPECT_TRUE(t->onVariable);
    EXPECT_EQ(t->CursorRow(), visible + 2);
    // Left from the variable wraps to the last column of the row above.
    Key(t, 608);
    EXPECT_EQ(t->CursorColumn(), 3);
    EXPECT_EQ(t->CursorRow(), visible + 1);
    // Down to the end stops there; right in the last column of the last
    // row does nothing.
    for (int i = 0; i < 20; ++i)
        Key(t, 607);
    EXPECT_EQ(t->CursorRow(), 12);
    Key(t, 609);
    EXPECT_EQ(t->CursorRow(), 12);
    EXPECT_EQ(t->CursorColumn(), 3);
    // Up scrolls back at the top of the view.
    for (int i = 0; i < 20; ++i)
        Key(t, 606);
    EXPECT_EQ(t->CursorRow(), 1);
    EXPECT_EQ(t->firstRow, 1);
    // The scroll bar follows the view.
    EXPECT_EQ(t->ScrollArea()->VerticalBar()->info.current, 1);
    EXPECT_EQ(t->ScrollArea()->VerticalBar()->info.maximum, 13);
}

TEST_F(NumberTable, TypedValueRecomputesTheRow) {
    StoreY(1, "x^2");
    SetRange("0", "2", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    std::string prompt;
    static std::string* seen;
    seen = &prompt;
    tableDialogHooks().enterValue = [](const char* p, unsigned short key, obcd& v) -> unsigned short {
        *seen = p;
        v = graphbcd::Num(key - '0' + 10);
        return 1002;
    };
    Key(t, 607);
    Key(t, '5');
    EXPECT_EQ(prompt, GetLang(157));
    EXPECT_TRUE(Holds(t, 2, 1, "15"));
    EXPECT_TRUE(Holds(t, 2, 2, "225"));
    // Not on a function column.
    Key(t, 609);
    prompt.clear();
    Key(t, '7');
    EXPECT_TRUE(prompt.empty());
}

TEST_F(NumberTable, RowCommands) {
    StoreY(1, "x+1");
    SetRange("1", "3", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    Key(t, 607); // row 2
    Command(t, 3117);
    ASSERT_EQ(Rows(t), 4);
    EXPECT_TRUE(Holds(t, 2, 1, "2"));
    EXPECT_TRUE(Holds(t, 3, 2, "3"));
    EXPECT_EQ(t->CursorRow(), 2);
    Command(t, 3116);
    EXPECT_EQ(Rows(t), 5);
    EXPECT_EQ(t->CursorRow(), 3);
    for (int i = 0; i < 4; ++i)
        Command(t, 3118);
    EXPECT_EQ(Rows(t), 1);
    // The last row of a number table stays.
    Command(t, 3118);
    EXPECT_EQ(Rows(t), 1);
    EXPECT_TRUE(t->HasMatrix());
}

// A row that cannot be computed is taken out again: the table stays as it
// was before the command. Its error window is the real one, answered once
// it waits: the row commands run inside a drawing bracket, and a window
// opened there never reached the screen.
TEST_F(NumberTable, FailedRowLeavesTheTable) {
    const obcd one = graphbcd::Num(1);
    ASSERT_EQ(BMCSCreateVariable("main", "k", 1, sizeof one, &one), 0);
    StoreY(1, "x+k");
    SetRange("1", "3", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0) << Shown().back();
    ASSERT_TRUE(Holds(t, 2, 2, "3"));
    BMCSDeleteVariable("main", "k");
    Key(t, 607);
    SetErrorWindowPresenter(nullptr);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1002;
    auto& seen = launchertest::MessageWindowUser::seen;
    for (unsigned short id : {3116, 3117}) {
        seen.clear();
        Command(t, id);
        ASSERT_EQ(Rows(t), 3);
        EXPECT_TRUE(Holds(t, 2, 2, "3"));
        EXPECT_TRUE(Holds(t, 3, 1, "3"));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, TextOfError(65));
        EXPECT_EQ(seen[0].openBrackets, 0);
    }
    SetKitIdleHandler(kittest::failOnIdle);
}

TEST_F(NumberTable, TableToList) {
    StoreY(1, "ln(x)");
    SetRange("-1", "1", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    static int asked;
    asked = 0;
    tableDialogHooks().listName = [](unsigned char* folder, unsigned char* name) -> unsigned short {
        std::strcpy(reinterpret_cast<char*>(folder), "main");
        std::strcpy(reinterpret_cast<char*>(name), "col");
        return 1002;
    };
    tableDialogHooks().confirmReplace = [](const unsigned char*, const unsigned char*) -> unsigned short {
        ++asked;
        return 1003;
    };
    Key(t, 609); // the y1 column
    Command(t, 3119);
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo("main", "col", nullptr, nullptr, nullptr, &count), 0);
    ASSERT_EQ(count, 3u);
    int type = 0;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    ClibGetListElementInfo("main", "col", 0, &size, &data, &type);
    EXPECT_EQ(type, 18) << "ln(-1) is stored as an undefined value";
    ClibGetListElementInfo("main", "col", 2, &size, &data, &type);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(asked, 0);
    // An existing list stays when the user does not agree to replace it.
    Key(t, 608);
    Command(t, 3119);
    EXPECT_EQ(asked, 1);
    ClibGetListElementInfo("main", "col", 0, &size, &data, &type);
    EXPECT_EQ(type, 18);
    // A break leaves no list.
    BMCSDeleteVariable("main", "col");
    SetQuandrelRunning(1);
    shellHooks().breakRequested = [] { return true; };
    Command(t, 3119);
    EXPECT_NE(BMCSSearchVariable("main", "col", nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Shown().back(), TextOfError(1));
}

TEST_F(NumberTable, DeleteTableAsksFirst) {
    StoreY(1, "x");
    SetRange("1", "3", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    tableDialogHooks().confirmDelete = [] { return static_cast<unsigned short>(1003); };
    Command(t, 3113);
    EXPECT_TRUE(t->HasMatrix());
    tableDialogHooks().confirmDelete = [] { return static_cast<unsigned short>(1002); };
    Command(t, 3113);
    EXPECT_FALSE(t->HasMatrix());
    EXPECT_EQ(t->FunctionCount(), 0);
}

// ReTable builds again from the current functions even on a built table.
TEST_F(NumberTable, ReTableFollowsChangedFunctions) {
    StoreY(1, "x");
    SetRange("1", "2", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    StoreY(1, "10x");
    Command(t, TableWindow::kRebuild);
    EXPECT_TRUE(Holds(t, 2, 2, "20"));
}

TEST_F(NumberTable, BracketsAroundTheBody) {
    StoreY(1, "x");
    SetRange("1", "3", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    const KitRect& area = t->ScrollArea()->fullRect;
    const unsigned short* px = kit->screen->Pixels();
    auto at = [&](int x, int y) { return px[y * 320 + x]; };
    const int y0 = area.top + 25 + t->rowHeight + 1;
    const int yb = area.top + 25 + (3 + 1) * t->rowHeight - 1;
    EXPECT_EQ(at(area.left + 2, y0 + 5), TableScrollWindow::kBracketColour);
    EXPECT_EQ(at(area.left + 4, y0), TableScrollWindow::kBracketColour) << "top tick";
    EXPECT_EQ(at(area.left + 4, yb), TableScrollWindow::kBracketColour) << "bottom tick";
    const int xr = area.left + 4 + t->columnWidth * 2;
    EXPECT_EQ(at(xr + 4, y0 + 5), TableScrollWindow::kBracketColour) << "right bracket";
}

TEST_F(NumberTable, StatusBarShowsAngleAndNumberMode) {
    const struct {
        int angle, complex;
        const char *unit, *mode;
    } cases[] = {{0, 0, "Deg", "Real"}, {1, 2, "Rad", "Cplx"}, {2, 2, "Gra", "Cplx"}, {2, 1, "Gra", "Real"}};
    TableWindow* t = Open();
    auto* bar = dynamic_cast<GraphStatusBar*>(t->statusBar);
    ASSERT_NE(bar, nullptr);
    for (const auto& c : cases) {
        SetGSETUP_FLAG(GSETUP_ANGLE, c.angle);
        alg_set_angle_mode(c.angle);
        SetGSETUP_FLAG(GSETUP_COMPLEX, c.complex);
        bar->UpdateStatus();
        EXPECT_STREQ(bar->FieldText(GraphStatusBar::FieldAngle), c.unit);
        EXPECT_STREQ(bar->FieldText(GraphStatusBar::FieldResult), c.mode);
    }
}

// On a sideways display a short area has no horizontal bar; it comes back
// when the area grows again.
TEST_F(NumberTable, SidewaysAreaDropsTheHorizontalBar) {
    ASSERT_EQ(TableScrollWindow::SidewayThreshold(), (KIT_VIRTUAL_YSIZE - 107) / 2 + 69);
    const int threshold = TableScrollWindow::SidewayThreshold();
    QD_SetDisplayOrientation(1, 0);
    {
        TableScrollWindow area(KitRect(0, 0, 300, static_cast<short>(threshold - 2)), 1, TableWindow::KindNumber);
        EXPECT_FALSE(area.HorizontalShown());
        const int shortHeight = area.GetTableAreaHeight();
        area.Resize(KitRect(0, 0, 300, static_cast<short>(threshold + 20)));
        EXPECT_TRUE(area.HorizontalShown());
        area.Resize(KitRect(0, 0, 300, static_cast<short>(threshold - 2)));
        EXPECT_FALSE(area.HorizontalShown());
        EXPECT_EQ(area.GetTableAreaHeight(), shortHeight);
        TableScrollWindow trace(KitRect(0, 0, 300, 400), 1, TableWindow::KindDerivativeTrace);
        EXPECT_FALSE(trace.HorizontalShown());
        EXPECT_NE(trace.Formula(2), nullptr);
    }
    QD_SetDisplayOrientation(0, 0);
    TableScrollWindow upright(KitRect(0, 0, 300, 200), 1, TableWindow::KindNumber);
    EXPECT_TRUE(upright.HorizontalShown());
    EXPECT_EQ(upright.Formula(1), nullptr);
}

TEST_F(NumberTable, TouchedCellTakesTheCursor) {
    StoreY(1, "x");
    SetRange("1", "5", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    KitPrompt* cell = t->CellPrompt(1, 3);
    ASSERT_NE(cell, nullptr);
    const KitRect& r = cell->fullRect;
    kitedit::Tap(*kit, static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
    EXPECT_EQ(t->CursorRow(), 3);
    EXPECT_EQ(t->CursorColumn(), 1);
    EXPECT_EQ(Highlight(t), std::make_pair(1, 3));
}

// Window > Table is a command id above 2039: its signal reads unsigned.
TEST_F(NumberTable, WindowMenuOpensTheTable) {
    KitMessage m(SignalType(3198, 8), frame, nullptr, 3198);
    frame->Message(m);
    Deliver();
    EXPECT_NE(Find(), nullptr);
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

TEST_F(NumberTable, DroppedExpressionBecomesAColumn) {
    StoreY(1, "x");
    SetRange("1", "2", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    EXPECT_EQ(t->DropText(QDString("x^3")), 0);
    ASSERT_EQ(t->FunctionCount(), 2);
    ASSERT_EQ(Columns(t), 3);
    EXPECT_TRUE(Holds(t, 2, 3, "8"));
    // A dropped text that does not read shows its error and adds nothing.
    Shown().clear();
    EXPECT_NE(t->DropText(QDString("x+")), 0);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(t->FunctionCount(), 2);
    // A parametric table takes no drop.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 1);
    t->ClearTable();
    EXPECT_EQ(t->DropText(QDString("x")), 0);
    EXPECT_EQ(t->FunctionCount(), 0);
}

// An expression dragged from another window and let go over the table (the
// pen lifted there) becomes one more column; a tap brings nothing.
TEST_F(NumberTable, APenLiftedOverTheTableDropsWhatIsDragged) {
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 1);
    StoreY(1, "x");
    SetRange("1", "2", "1");
    TableWindow* t = Open();
    ASSERT_EQ(Build(t), 0);
    DragOnto(t->ScrollArea()->fullRect.Center(), "x^3");
    ASSERT_EQ(t->FunctionCount(), 2);
    EXPECT_TRUE(Holds(t, 2, 3, "8"));
    EXPECT_EQ(CellTexts(t, 2), (std::vector<std::string>{"1", "8"}));
    // A tap on the table, which has the focus now, drops nothing.
    const KitPoint cell = t->CellPrompt(1, 1)->fullRect.Center();
    for (unsigned short type : {static_cast<unsigned short>(MsgPointerDown), static_cast<unsigned short>(MsgPointerUp)}) {
        KitMessage pen = kittest::Pen(type, cell.x, cell.y);
        kit->queue->Push(&pen);
    }
    Deliver();
    EXPECT_EQ(t->FunctionCount(), 2);
}

} // namespace
} // namespace tabletest
