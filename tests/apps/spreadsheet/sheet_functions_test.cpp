#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetFunctions.h"
#include "apps/spreadsheet/SheetReferenceMoves.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/support/StartedCasFixture.h"

namespace {

using castest::Int;
using castest::Rat;
using castest::Sym;

// The typed formula parsed as a cell parses it, copied onto the CAS heap.
alg_expr_node* Parsed(const char* typed) {
    QDExpression expr;
    EXPECT_EQ(ParseSheetExpression(typed, nullptr, expr), 0) << typed;
    return alg_copy(expr.GetInternalExpression());
}

// The formula as the user reads it again ("A2", "$A$1:B3").
std::string FormulaText(const alg_expr_node* caller) {
    alg_expr_node* names = CleanupSheetReferences(caller);
    int code = 0;
    char* text = extern_as_string(names, std::malloc, 0, &code);
    std::string out = text ? text : "";
    std::free(text);
    extern_delete(names, std::free);
    return out;
}

class SheetFunctions : public StartedCasTest {
protected:
    // Evaluated the way a cell's value is: with the sheet's hook installed.
    std::string Value(const char* typed) {
        alg_expr_node* tree = Parsed(typed);
        alg_set_eval_callback(spreadsheet_cas_evaluate_hook);
        std::string out = Eval(tree);
        alg_set_eval_callback(nullptr);
        return out;
    }
};

// row, col and count answer from the names of the cells alone; a wrong
// argument answers with the error the user is told about.
TEST_F(SheetFunctions, CellFunctionsThroughTheHook) {
    struct Case {
        const char* typed;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"row(B7)", "7"},
        {"col(B7)", "2"},
        {"row($C$5)+col($C$5)", "8"},
        {"count(A1:B3)", "6"},
        {"count($B$3:A1)", "6"},
        {"count(A1)", "(err 16)"},
        {"count(A1:B2,A3)", "(err 43)"},
        {"row(5)", "(err 43)"},
        {"cellIf(2>1,10,20)", "10"},
        {"cellIf(2<1,10,20)", "20"},
        {"cellIf(x>0,1,-1,0)", "0"},
        {"cellIf(x>0,1,-1)", "-1"},
        {"cellIf(1>0,1)", "(err 45)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.typed), c.value) << c.typed;
    // Before the CAS sees it, a count of a call that stands for one cell
    // value counts one.
    EXPECT_EQ(castest::TextFree(evaluate_sheet_count(Parsed("count(row(A1))"))), "1");
}

// A reference whose token a deletion zeroed poisons the whole formula with
// the invalid-reference error instead of naming some other cell.
TEST_F(SheetFunctions, InvalidReferencesSpreadToTheRoot) {
    QDCellReference gone(0, 0);
    alg_expr_node* sum = alg_create_binary(TAG_PLUS, alg_reference_to_expression(&gone), Int("1"));
    alg_expr_node* checked = sheet_check_invalid_references(sum);
    EXPECT_EQ(checked->tag, TAG_ERROR);
    EXPECT_TRUE(alg_contains_error_number(checked, 33));
    alg_delete(checked);

    alg_expr_node* fine = sheet_check_invalid_references(Parsed("A1+B$2"));
    EXPECT_EQ(sheet_tag_from_symbol(fine->first), 1);
    EXPECT_NE(fine->tag, TAG_ERROR);
    alg_delete(fine);
}

TEST_F(SheetFunctions, DisplayResultsAreNoFailures) {
    for (int code : {18, 106, 251, 252, 291, 292, 296, 297}) EXPECT_FALSE(IsCriticalError(code)) << code;
    for (int code : {1, 16, 33, 75}) EXPECT_TRUE(IsCriticalError(code)) << code;
}

// Output normalisation: the numbers of a sum or product become one, in the
// place the printed result shows them.
TEST_F(SheetFunctions, NumbersOfSumsAndProductsAreFolded) {
    struct Case {
        alg_expr_node* tree;
        const char* folded;
    };
    const std::vector<Case> cases = {
        {N(TAG_TIMES, {Int("2"), Sym("x"), Int("3")}), "(* 6 x)"},
        {N(TAG_TIMES, {Rat("1", "2"), Sym("x"), Int("2")}), "x"},
        {N(TAG_PLUS, {Int("1"), Sym("x"), Int("2")}), "(+ x 3)"},
        {N(TAG_PLUS, {Int("1"), Sym("x"), Int("-1")}), "x"},
        {N(TAG_PLUS, {Int("4"), N(TAG_TIMES, {Int("2"), Sym("y"), Int("5")})}), "(+ (* 10 y) 4)"},
        {N(TAG_PLUS, {Int("4"), Int("5")}), "9"},
        {Rat("4", "6"), "2/3"},
    };
    for (const Case& c : cases) EXPECT_EQ(castest::TextFree(alg_accumulate_numbers_for_ouput(c.tree)), c.folded);
}

// Paste and fill move relative parts; absolute parts stay; a part pushed
// off the grid makes the reference invalid rather than clamping it onto
// another cell.
TEST_F(SheetFunctions, PastedFormulasMoveTheirRelativeReferences) {
    struct Case {
        const char* typed;
        int dr, dc;
        const char* moved;
    };
    const std::vector<Case> cases = {
        {"A1", 1, 0, "A2"},
        {"$A$1", 1, 1, "$A$1"},
        {"$A1+B$1", 2, 1, "$A3+C$1"},
        {"sum(A1:B2)", 1, 1, "sum(B2:C3)"},
    };
    for (const Case& c : cases) {
        QDExpression expr;
        ASSERT_EQ(ParseSheetExpression(c.typed, nullptr, expr), 0) << c.typed;
        QDCellAdjustment adj(QDCellRange(), QDCellReference(c.dr, c.dc));
        alg_expr_node* moved = shift_references(expr.GetInternalExpression(), &adj);
        EXPECT_TRUE(adj.changed) << c.typed;
        EXPECT_EQ(FormulaText(moved), c.moved) << c.typed;
        extern_delete(moved, std::free);
    }

    QDExpression top;
    ASSERT_EQ(ParseSheetExpression("A1", nullptr, top), 0);
    QDCellAdjustment up(QDCellRange(), QDCellReference(-1, 0));
    alg_expr_node* off = shift_references(top.GetInternalExpression(), &up);
    EXPECT_EQ(is_valid_reference(off), 33);
    extern_delete(off, std::free);
}

// Deleting row 1 invalidates what named it and moves what lay below up.
TEST_F(SheetFunctions, DeletedRowsMoveAndInvalidateReferences) {
    struct Case {
        const char* typed;
        const char* adjusted;  // null: invalid
    };
    const std::vector<Case> cases = {{"A1", nullptr}, {"A2", "A1"}, {"$B$5*2", "$B$4\xEE\x92" "2"}, {"sum(A1:A3)", "sum(A1:A2)"}};
    for (const Case& c : cases) {
        QDExpression expr;
        ASSERT_EQ(ParseSheetExpression(c.typed, nullptr, expr), 0) << c.typed;
        QDCellAdjustment adj(QDCellRange(1, 0, 1, 64), QDCellReference(-1, 0));
        alg_expr_node* t = adjust_references(expr.GetInternalExpression(), &adj);
        EXPECT_TRUE(adj.changed) << c.typed;
        if (c.adjusted) EXPECT_EQ(FormulaText(t), c.adjusted) << c.typed;
        else EXPECT_EQ(is_valid_reference(t), 33) << c.typed;
        extern_delete(t, std::free);
    }
    QDExpression untouched;
    ASSERT_EQ(ParseSheetExpression("C9+x", nullptr, untouched), 0);
    QDCellAdjustment insertBelow(QDCellRange(20, 0, 20, 64), QDCellReference(1, 0));
    alg_expr_node* t = adjust_references(untouched.GetInternalExpression(), &insertBelow);
    EXPECT_FALSE(insertBelow.changed);
    EXPECT_EQ(FormulaText(t), "C9+x");
    extern_delete(t, std::free);
}

TEST_F(SheetFunctions, OneArgumentRunsInsideTheCas) {
    auto parseNumber = [](const char* text) { return alg_from_long(static_cast<int>(std::strtol(text, nullptr, 10))); };
    alg_expr_node* seven = extern_expression_one_arg("7", parseNumber);
    EXPECT_EQ(castest::Text(seven), "7");
    extern_delete(seven, std::free);
    alg_expr_node* failed = extern_expression_one_arg("x", [](const char*) -> alg_expr_node* { do_error(16); });
    EXPECT_EQ(failed->tag, TAG_ERROR);
    EXPECT_TRUE(alg_contains_error_number(failed, 16));
    extern_delete(failed, std::free);
}

} // namespace
