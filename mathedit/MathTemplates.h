// The insertion templates of the two-dimensional kinds: each builds its
// kind around the argument (the copied selection, or an empty slot) and
// names the slot where the cursor waits next. The math windows construct
// them per command: the fraction with its argument as numerator, the
// matrices of 2 x 2, 2 x 1 and 1 x 2 and the equation system of 2 x 1.
#pragma once

#include "mathedit/MathObjectTemplate.h"

// With a selection the argument becomes the numerator (or the denominator)
// and the cursor waits in the other, empty part.
class DivideTemplate : public MathObjectTemplate {
public:
    explicit DivideTemplate(bool argumentToNumerator);
    void SetArgument(const CLinearMathObject& argument) override;
    CLinearMathObject CreateObject(CursorLocation& newCursor, unsigned char& cursorShown, CursorSelection& selection,
                                   unsigned char& selectionShown) override;

    bool m_argumentToNumerator;
    bool m_hasArgument = false;
    CLinearMathObject m_numerator;
    CLinearMathObject m_denominator;
};

// Unary kinds: the argument is the slot, the cursor stays in it.
class SquareRootTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class ParenthesesTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// A list whose elements start as the argument.
class ListTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class AbsTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class PowerTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The constant e followed by a power whose exponent is the argument.
class ExpTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as radicand; the cursor in the empty index.
class RootTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as operand; the cursor in the empty variable.
class DerivativeTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as argument; the cursor in the empty base.
class LogTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as operand; the cursor in the empty variable.
class SumTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class ProductTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as operand, where the cursor stays.
class IntegralTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as operand; the cursor in the empty variable.
class LimitTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The transforms: the argument as expression; the cursor in the empty
// source variable.
class FourierTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class InvFourierTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class LaplaceTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class InvLaplaceTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The special functions around the argument, where the cursor stays.
class HeavisideTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class GammaTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

class DeltaTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as argument; the cursor in the empty order.
class DeltaDerivTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as expression; the cursor in the empty variable.
class NthDerivativeTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// The argument as degrees, where the cursor stays.
class DMSTemplate : public UnaryTemplate {
public:
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// A new rows x columns matrix with the argument in cell (0, 0). Applied to
// a matrix (or with the cursor in one, which then becomes the argument) it
// grows it by rows - 1 rows and columns - 1 columns; applied to an
// equation system it adds one equation.
class MatrixTemplate : public UnaryTemplate {
public:
    MatrixTemplate(short rows, short columns) : m_rows(rows), m_columns(columns) {}
    CLinearMathObject CreateObject(CursorLocation& newCursor, unsigned char& cursorShown, CursorSelection& selection,
                                   unsigned char& selectionShown) override;
    void AdjustSelectionAndCursor(CLinearMathObject root, unsigned char& selectionShown, CursorSelection& selection,
                                  unsigned char& cursorShown, CursorLocation& cursor) override;
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;

    short m_rows;
    short m_columns;
    short m_cursorCellRow = 0;
    short m_cursorCellColumn = 0;

protected:
    // The system with one more, empty equation at the bottom.
    CLinearMathObject GrowSystem(CLinearMathObject& system);
};

// A system of rows x columns equations with the argument as the first and
// empty variables; applied to a system it adds one equation.
class SimEqTemplate : public MatrixTemplate {
public:
    using MatrixTemplate::MatrixTemplate;
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};

// A piecewise object of the template's size with the argument as the first
// value; applied to a piecewise object it adds one empty row below its
// rows, where the cursor goes.
class PieceWiseTemplate : public MatrixTemplate {
public:
    using MatrixTemplate::MatrixTemplate;
    CLinearMathObject CreateObjectInner(CLinearMathObject& argument) override;
};
