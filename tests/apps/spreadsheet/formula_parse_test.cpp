/*
 * Follows formulas from typed text to a tree with reference nodes and back to text.
 * ParseSheetExpression fills a QDExpression, CleanupSheetReferences turns its references into
 * names in a separate tree, and that tree is printed and then deleted by the test. The three-byte
 * tokens that name a cell inside a tree are checked on their own, without a started CAS.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetFormulaPrint.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/support/StartedCasFixture.h"

namespace {

using SheetFormulaParse = StartedCasTest;

// The formula as it reads back for editing.
std::string Printed(const QDExpression& expr) {
    // The tree with names belongs to this function and is freed below; the expression keeps its
    // own tree.
    alg_expr_node* names = CleanupSheetReferences(expr.GetInternalExpression());
    int code = 0;
    // The text comes from the malloc passed in, so it is released with free. A null result reads
    // as an empty string.
    char* text = extern_as_string(names, std::malloc, 0, &code);
    std::string out = text ? text : "";
    std::free(text);
    extern_delete(names, std::free);
    return out;
}

// Typed formulas: references and ranges must become reference nodes, in
// whatever form they were written; what is no reference must stay as typed.
TEST_F(SheetFormulaParse, ReferencesBecomeNodes) {
    struct Case {
        const char* typed;
        int result;
        const char* printed;  // null: not checked
    };
    // cell takes the column first, and a negative number is an absolute mark: cell(-2,3) is $B3.
    // Column 0 or 65 is outside the grid, so the call stays as typed; BM is 2 * 26 + 13 = 65, so
    // BM1 stays a name too.
    const std::vector<Case> cases = {
        {"A1+A2", 0, "A1+A2"},
        {"sum(A1:A3)", 0, "sum(A1:A3)"},
        {"2*$A1", 0, "2\xEE\x92$A1"},
        {"B$3", 0, "B$3"},
        {"cell(-2,3)", 0, "$B3"},
        {"cell(0,3)", 0, "cell(0,3)"},
        {"cell(65,1)", 0, "cell(65,1)"},
        {"x+a1", 0, "x+A1"},
        {"BM1+1", 0, "BM1+1"},
    };
    for (const Case& c : cases) {
        QDExpression expr;
        int pos = -1;
        EXPECT_EQ(ParseSheetExpression(c.typed, &pos, expr), c.result) << c.typed;
        // Stops here on an empty expression, because Printed goes on to read its tree.
        ASSERT_FALSE(expr.IsEmpty()) << c.typed;
        if (c.printed) { EXPECT_EQ(Printed(expr), c.printed) << c.typed; }
    }
}

TEST_F(SheetFormulaParse, FlagsAndNodesOfTheTree) {
    QDExpression expr;
    ASSERT_EQ(ParseSheetExpression("A1+2", nullptr, expr), 0);
    const alg_expr_node* t = expr.GetInternalExpression();
    EXPECT_TRUE(t->flags & kSheetHasReference);
    EXPECT_TRUE(t->flags & kSheetFormula);
    EXPECT_TRUE(sheet_contains_cell_reference(t));
    EXPECT_TRUE(contains_sheet_function(t));

    ASSERT_EQ(ParseSheetExpression("$C$7", nullptr, expr), 0);
    QDCellReference ref;
    // Zero means success for these functions, is_valid_reference included: it gives 0 for a
    // reference and 43 for 3+4.
    ASSERT_EQ(expression_to_reference(expr.GetInternalExpression(), &ref), 0);
    EXPECT_EQ(ref.row, -7);
    EXPECT_EQ(ref.col, -3);
    EXPECT_EQ(is_valid_reference(expr.GetInternalExpression()), 0);

    // The corners stay as typed, so the first column, 2, is larger than the second, 1.
    // Constructing a QDCellRange from four numbers would have sorted them.
    ASSERT_EQ(ParseSheetExpression("B2:$A$5", nullptr, expr), 0);
    QDCellRange range;
    ASSERT_EQ(expression_to_range(expr.GetInternalExpression(), &range), 0);
    EXPECT_EQ(range.row0, 2);
    EXPECT_EQ(range.col0, 2);
    EXPECT_EQ(range.row1, -5);
    EXPECT_EQ(range.col1, -1);

    ASSERT_EQ(ParseSheetExpression("3+4", nullptr, expr), 0);
    EXPECT_FALSE(expr.GetInternalExpression()->flags & kSheetHasReference);
    EXPECT_EQ(is_valid_reference(expr.GetInternalExpression()), 43);
}

TEST_F(SheetFormulaParse, ErrorsOfTypedText) {
    QDExpression expr;
    int pos = 0;
    EXPECT_NE(ParseSheetExpression("1+", &pos, expr), 0);
    // A name with an absolute mark that is no cell.
    EXPECT_EQ(ParseSheetExpression("A1$+1", &pos, expr), 2);
    EXPECT_EQ(ParseSheetExpression("x$", &pos, expr), 2);
}

// Tokens: what a stored tree holds is checked before it names a cell.
TEST(SheetReferenceTokens, ChecksAndRoundTrip) {
    struct Case {
        unsigned char bytes[3];
        int result;
        int row, col;
    };
    // One signed byte for the column, then the row as a signed big-endian word: FE FF FD is column
    // -2, row -3. A part outside the grid, such as 0x41 = 65 or 0x03E8 = 1000, gives 28; a zero
    // part gives 33.
    const std::vector<Case> cases = {
        {{0x02, 0x00, 0x03}, 0, 3, 2},
        {{0xFE, 0xFF, 0xFD}, 0, -3, -2},
        {{0x40, 0x03, 0xE7}, 0, 999, 64},
        {{0x41, 0x00, 0x01}, 28, 0, 0},
        {{0x01, 0x03, 0xE8}, 28, 0, 0},
        {{0xC0, 0xFC, 0x19}, 0, -999, -64},
        {{0x00, 0x00, 0x01}, 33, 0, 0},
        {{0x01, 0x00, 0x00}, 33, 0, 0},
    };
    for (const Case& c : cases) {
        QDCellReference r;
        EXPECT_EQ(read_range_token(reinterpret_cast<const char*>(c.bytes), &r), c.result) << int(c.bytes[0]);
        if (c.result == 0) {
            EXPECT_EQ(r.row, c.row);
            EXPECT_EQ(r.col, c.col);
            char out[3];
            // Writing an accepted reference must give back the same three bytes, marks included.
            // Rejected tokens have no reference to write.
            write_range_token(out, &r);
            EXPECT_EQ(0, std::memcmp(out, c.bytes, 3));
        }
    }
    // Names match in any letter case but only as a whole: "cells" gives 0 although it begins with
    // "cell".
    EXPECT_EQ(sheet_tag_from_name("CELLIF"), 6);
    EXPECT_EQ(sheet_tag_from_name("Range"), 2);
    EXPECT_EQ(sheet_tag_from_name("cells"), 0);
}

} // namespace

namespace {

using SheetFormulaPrint = StartedCasTest;

// The text a formula is edited in: its references by name, "$" marks kept.
TEST_F(SheetFormulaPrint, FormulaReadsBackForEditing) {
    struct Case {
        const char* typed;
        const char* edit;
    };
    // The quoted text shows that a "$" inside a string is left alone and not taken for an absolute
    // mark.
    for (const Case& c : std::vector<Case>{{"A1+A2", "A1+A2"}, {"sum($A1:B$3)", "sum($A1:B$3)"}, {"\"a$b\"", "\"a$b\""}}) {
        QDExpression expr;
        ASSERT_EQ(ParseSheetExpression(c.typed, nullptr, expr), 0) << c.typed;
        alg_expr_node* names = CleanupSheetReferences(expr.GetInternalExpression());
        QDString text;
        EXPECT_EQ(FormulaString(names, text, true), 0) << c.typed;
        EXPECT_STREQ(text.Text(), c.edit) << c.typed;
        extern_delete(names, std::free);
    }
}

// Error results print as the messages the grid shows.
TEST_F(SheetFormulaPrint, ErrorsPrintAsMessages) {
    struct Case {
        int code;
        const char* text;
        int result;
    };
    // A known error returns its own code along with its message; 251 gives an empty text and 0.
    for (const Case& c : std::vector<Case>{{75, "Circular Reference", 75},
                                           {33, "Invalid Reference", 33},
                                           {8, "Incorrect Argument", 8},
                                           {1, "Break", 1},
                                           {251, "", 0}}) {
        alg_expr_node* error = extern_error(c.code);
        QDString text;
        EXPECT_EQ(ExpressionString(error, text, false), c.result) << c.code;
        EXPECT_STREQ(text.Text(), c.text) << c.code;
        extern_delete(error, std::free);
    }
}

} // namespace
