#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDisplayObject.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/QDExpression.h"
#include "cas/support/StartedCasFixture.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "numbers/format/ObcdOperators.h"

namespace {

using SheetDisplayObject = StartedCasTest;

// The texts of an object's leaves in order.
std::string Texts(const CLinearMathObject& o) {
    LinearMathObject* p = o.Get();
    if (!p) return "";
    if (auto* row = dynamic_cast<VectoredCompoundLinearMathObject*>(p)) {
        std::string s;
        for (int k = 0; k < row->MemberCount(); ++k) s += Texts(CLinearMathObject(row->Member(k)));
        return s;
    }
    if (auto* text = dynamic_cast<StringMathObject*>(p)) return text->Text().Text();
    return "?";
}

// Errors and values too long to show read "ERROR:" over the message; a
// value shows in two dimensions, whole reals as exact numbers.
TEST_F(SheetDisplayObject, ValuesErrorsAndWholeReals) {
    alg_expr_node* error = extern_error(75);
    CLinearMathObject shown = expression_to_display_object(error, false);
    auto* array = dynamic_cast<MathInputArray*>(shown.Get());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Rows(), 2);
    EXPECT_EQ(array->Columns(), 1);
    EXPECT_EQ(Texts(array->GetElement(0, 0)).rfind("ERROR:", 0), 0u);
    EXPECT_EQ(Texts(array->GetElement(1, 0)), " Circular Reference");
    extern_delete(error, std::free);

    QDExpression half("1/2", 0);
    CLinearMathObject fraction = expression_to_display_object(half.GetInternalExpression(), false);
    EXPECT_NE(dynamic_cast<DivideMathObject*>(fraction.Get()), nullptr);

    alg_expr_node* two = extern_from_real(cast_to_OBCD(2));
    EXPECT_EQ(Texts(expression_to_display_object(two, false)), "2");
    extern_delete(two, std::free);
    EXPECT_EQ(expression_to_display_object(nullptr, false).Get(), nullptr);

    // A cell shows its value, or its display text for a text or an error.
    SheetDataCell cell;
    cell.SetDecimalMode(false);
    cell.ValueSet(extern_copy(half.GetInternalExpression(), std::malloc));
    EXPECT_NE(dynamic_cast<DivideMathObject*>(cell.GetMathObject().Get()), nullptr);
    cell.ValueSet(extern_error(33));
    EXPECT_EQ(Texts(cell.GetMathObject()), "#REF");
}

} // namespace
