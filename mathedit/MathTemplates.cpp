/*
 * Builds the two-dimensional objects that insertion commands ask for. Most kinds only wrap the
 * argument in CreateObjectInner, which UnaryTemplate::CreateObject calls; when the cursor should
 * wait elsewhere, they leave that slot in m_cursorObject. The slot handed to the new object must
 * be the one remembered there, or the cursor would point outside the new tree. The matrix family
 * works by cell instead: its builders set m_cursorCellRow and m_cursorCellColumn, and
 * MatrixTemplate::CreateObject turns them into a location once the array exists.
 */
#include "mathedit/MathTemplates.h"

#include "mathedit/DMSMathObject.h"
#include "mathedit/DeltaDerivMathObject.h"
#include "mathedit/DerivativeMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/FourierMathObject.h"
#include "mathedit/HeavisideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LimitMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/NthDerivativeMathObject.h"
#include "mathedit/PieceWiseMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/TwoDMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"


// ---------------------------------------------------------------- fraction

DivideTemplate::DivideTemplate(bool argumentToNumerator)
    : m_argumentToNumerator(argumentToNumerator), m_numerator(twod::EmptySlot()), m_denominator(twod::EmptySlot()) {}

// Only the chosen part is replaced; the other keeps the empty slot from the constructor, so
// CreateObject has both parts with or without an argument.
void DivideTemplate::SetArgument(const CLinearMathObject& argument) {
    (m_argumentToNumerator ? m_numerator : m_denominator) = argument;
    m_hasArgument = true;
}

CLinearMathObject DivideTemplate::CreateObject(CursorLocation& newCursor, unsigned char&, CursorSelection&,
                                               unsigned char& selectionShown) {
    selectionShown = 0;
    CLinearMathObject fraction(new DivideMathObject(m_numerator, m_denominator));
    // The cursor waits in the part that did not receive the argument.
    const bool inNumerator = m_hasArgument != m_argumentToNumerator;
    // Without an argument the cursor goes to the part the argument would have filled: for a
    // numerator template, false != true picks the numerator. With an argument, true != true is
    // false and picks the denominator.
    newCursor = CursorLocation(inNumerator ? m_numerator : m_denominator, 0);
    return fraction;
}

// ------------------------------------------------------------ unary kinds

CLinearMathObject SquareRootTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new SquareRootMathObject(argument));
}

CLinearMathObject ParenthesesTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new ParenthesesMathObject(argument));
}

CLinearMathObject ListTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new ListMathObject(argument));
}

CLinearMathObject AbsTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new AbsMathObject(argument));
}

CLinearMathObject PowerTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new PowerMathObject(argument));
}

// The power object holds only the exponent, so the base is a text leaf of its own and the two are
// joined into one row. No cursor slot is named, which leaves the cursor in the exponent.
CLinearMathObject ExpTemplate::CreateObjectInner(CLinearMathObject& argument) {
    CLinearMathObject e(new StringMathObject("\xEE\x02"));
    CLinearMathObject power(new PowerMathObject(argument));
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(e, power, nullptr);
}

// ------------------------------------------------------- kinds with slots

CLinearMathObject RootTemplate::CreateObjectInner(CLinearMathObject& argument) {
    // The slot is kept in a member because UnaryTemplate::CreateObject reads it only after this
    // method has returned.
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new RootMathObject(argument, m_cursorObject));
}

CLinearMathObject DerivativeTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new DerivativeMathObject(argument, m_cursorObject));
}

CLinearMathObject LogTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new LogMathObject(argument, m_cursorObject));
}

CLinearMathObject SumTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    // Only the first slot is remembered for the cursor; the other two just start out empty.
    return CLinearMathObject(new SumMathObject(argument, m_cursorObject, twod::EmptySlot(), twod::EmptySlot()));
}

CLinearMathObject ProductTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new ProductMathObject(argument, m_cursorObject, twod::EmptySlot(), twod::EmptySlot()));
}

CLinearMathObject IntegralTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new IntegralMathObject(argument, twod::EmptySlot(), twod::EmptySlot(), twod::EmptySlot()));
}

CLinearMathObject LimitTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new LimitMathObject(argument, m_cursorObject, twod::EmptySlot()));
}

// ----------------------------------------------- transforms and functions

namespace {

// A transform around the argument with empty variables; the cursor waits
// in the source variable.
template <typename Kind>
CLinearMathObject transformAround(UnaryTemplate& t, CLinearMathObject& argument) {
    // The slot is written into the calling template, since that is where
    // UnaryTemplate::CreateObject looks for it later. A Kind used here needs a constructor that
    // takes the expression, the source variable and one more slot, in that order.
    t.m_cursorObject = twod::EmptySlot();
    t.m_cursorIndex = 0;
    return CLinearMathObject(new Kind(argument, t.m_cursorObject, twod::EmptySlot()));
}

} // namespace

CLinearMathObject FourierTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return transformAround<FourierMathObject>(*this, argument);
}

CLinearMathObject InvFourierTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return transformAround<InvFourierMathObject>(*this, argument);
}

CLinearMathObject LaplaceTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return transformAround<LaplaceMathObject>(*this, argument);
}

CLinearMathObject InvLaplaceTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return transformAround<InvLaplaceMathObject>(*this, argument);
}

CLinearMathObject HeavisideTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new HeavisideMathObject(argument));
}

CLinearMathObject GammaTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new GammaMathObject(argument));
}

CLinearMathObject DeltaTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new DeltaMathObject(argument));
}

CLinearMathObject DeltaDerivTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new DeltaDerivMathObject(argument, m_cursorObject));
}

CLinearMathObject NthDerivativeTemplate::CreateObjectInner(CLinearMathObject& argument) {
    m_cursorObject = twod::EmptySlot();
    m_cursorIndex = 0;
    return CLinearMathObject(new NthDerivativeMathObject(argument, m_cursorObject, twod::EmptySlot()));
}

CLinearMathObject DMSTemplate::CreateObjectInner(CLinearMathObject& argument) {
    return CLinearMathObject(new DMSMathObject(argument, twod::EmptySlot(), twod::EmptySlot()));
}

// ---------------------------------------------------------------- matrices

void MatrixTemplate::AdjustSelectionAndCursor(CLinearMathObject root, unsigned char& selectionShown,
                                              CursorSelection& selection, unsigned char& cursorShown,
                                              CursorLocation& cursor) {
    if (!root.Get())
        return;
    LinearMathObject* at = nullptr;
    // A shown selection decides the place. The cursor counts only when no selection is shown and
    // it lies inside a matrix; otherwise selection and cursor stay as they were.
    if (selectionShown)
        at = selection.m_object.Get();
    else if (cursorShown && root->InsideMatrix(cursor.m_object.Get()))
        at = cursor.m_object.Get();
    if (!at)
        return;
    short row = -1;
    short column = -1;
    // Row is preset to -1 so that a search that finds no surrounding array element can be told
    // from a hit; in that case nothing is changed.
    const CLinearMathObject owner = root->ContainingArrayElement(at, row, column);
    if (row == -1 || !owner.Get())
        return;
    // The whole matrix (or system) around the place becomes the argument.
    selection = CursorSelection(owner, 0, owner->m_length);
    // The window copies out and deletes what is selected before it calls CreateObject, so marking
    // the whole owner as selected is what lets the grown object replace the old one.
    selectionShown = 1;
    cursorShown = 0;
}

CLinearMathObject MatrixTemplate::CreateObject(CursorLocation& newCursor, unsigned char& cursorShown,
                                               CursorSelection& selection, unsigned char& selectionShown) {
    // The builders run inside the UnaryTemplate call below and set at most one of the two
    // coordinates, so both must be reset first. A new matrix leaves them at 0, which puts the
    // cursor in the first cell.
    m_cursorCellRow = 0;
    m_cursorCellColumn = 0;
    CLinearMathObject result = UnaryTemplate::CreateObject(newCursor, cursorShown, selection, selectionShown);
    if (MathInputArray* array = result->GetArray()) {
        // The wanted cell is pulled back into the array that was really built: row 5 in an array
        // of 5 rows becomes row 4. The resulting location replaces the one UnaryTemplate chose.
        const short row = m_cursorCellRow < array->Rows() ? m_cursorCellRow : static_cast<short>(array->Rows() - 1);
        const short column =
            m_cursorCellColumn < array->Columns() ? m_cursorCellColumn : static_cast<short>(array->Columns() - 1);
        newCursor = CursorLocation(array->GetElement(row, column), 0);
    }
    selectionShown = 0;
    // AdjustSelectionAndCursor may have hidden the cursor in favour of a selection, so it has to
    // be shown again here.
    cursorShown = 1;
    return result;
}

CLinearMathObject MatrixTemplate::GrowSystem(CLinearMathObject& system) {
    // The cast holds only because both callers have tested for KindSimEq before they come here.
    auto* old = static_cast<SimEqMathObject*>(system.Get());
    MathInputArray* equations = old->GetArray();
    // Without an array the counts fall back to 0 rows and 1 column, so the new array is asked for
    // as 1 x 1.
    const short rows = equations ? equations->Rows() : 0;
    const short columns = equations ? equations->Columns() : 1;
    // Rows count from 0, so the old row count is the index of the added one: a system of 2
    // equations grows to 3 and the cursor goes to row 2.
    m_cursorCellRow = rows;
    CLinearMathObject grown(new SMathInputArray(equations, static_cast<short>(rows + 1), columns));
    // The variables are carried over from the old system; only the equations are rebuilt.
    return CLinearMathObject(new SimEqMathObject(grown, old->Variables()));
}

CLinearMathObject MatrixTemplate::CreateObjectInner(CLinearMathObject& argument) {
    const int kind = argument->Type();
    if (kind == LinearMathObject::KindMatrix && argument->GetArray()) {
        MathInputArray* old = argument->GetArray();
        // The template's size overlaps the old matrix by one row and one column: a 2 x 1 template
        // on a 3 x 3 matrix gives 2 + 3 - 1 = 4 rows and 1 + 3 - 1 = 3 columns.
        int rows = m_rows + old->Rows() - 1;
        int columns = m_columns + old->Columns() - 1;
        // ClampSize may change both numbers, so the cursor cell is worked out only afterwards,
        // from the size that is really built.
        MathInputArray::ClampSize(rows, columns);
        // A template that adds only rows sends the cursor to the bottom row, column 0. The others,
        // 2 x 2 included, send it to the last column of row 0.
        if (m_rows >= 2 && m_columns <= 1)
            m_cursorCellRow = static_cast<short>(rows - 1);
        else
            m_cursorCellColumn = static_cast<short>(columns - 1);
        CLinearMathObject grown(new SMathInputArray(old, static_cast<short>(rows), static_cast<short>(columns)));
        return CLinearMathObject(new MatrixMathObject(grown));
    }
    if (kind == LinearMathObject::KindSimEq)
        return GrowSystem(argument);
    // Other arguments, a piecewise object among them, go whole into cell (0, 0) of a new array.
    // The cursor cell stays (0, 0), so the cursor waits in the argument.
    auto* array = new SMathInputArray(m_rows, m_columns);
    array->SetElement(0, 0, argument);
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(array)));
}

// Only a system is grown here. A matrix, which MatrixTemplate would enlarge, becomes the first
// equation of a new system instead.
CLinearMathObject SimEqTemplate::CreateObjectInner(CLinearMathObject& argument) {
    if (argument->Type() == LinearMathObject::KindSimEq)
        return GrowSystem(argument);
    auto* array = new SMathInputArray(m_rows, m_columns);
    array->SetElement(0, 0, argument);
    return CLinearMathObject(new SimEqMathObject(CLinearMathObject(array), twod::EmptySlot()));
}

CLinearMathObject PieceWiseTemplate::CreateObjectInner(CLinearMathObject& argument) {
    if (argument->Type() == LinearMathObject::KindPieceWise && argument->GetArray()) {
        MathInputArray* old = argument->GetArray();
        int rows = old->Rows() + 1;
        // Growing ignores the template's own size: the width is 2 and one row is added. With 3 old
        // rows, 4 are asked for and the cursor goes to row 3, column 0; if ClampSize lowers the
        // count, the index still names the last row built.
        int columns = 2;
        MathInputArray::ClampSize(rows, columns);
        m_cursorCellRow = static_cast<short>(rows - 1);
        CLinearMathObject grown(new SMathInputArray(old, static_cast<short>(rows), static_cast<short>(columns)));
        return CLinearMathObject(new PieceWiseMathObject(grown));
    }
    auto* array = new SMathInputArray(m_rows, m_columns);
    array->SetElement(0, 0, argument);
    return CLinearMathObject(new PieceWiseMathObject(CLinearMathObject(array)));
}
