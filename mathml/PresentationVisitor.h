// Math objects as presentation MathML: one fixed pattern of elements per
// kind, written into a MathMLString. A power wraps its base, the object
// entered just before it under the same parent, by inserting its opening
// lines where that base's markup begins; operands rendered apart (a
// fraction's numerator, say) get writers of their own, so no insertion
// reaches outside them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "mathml/LMOVisitor.h"
#include "mathml/MathMLConverter.h"
#include "mathml/MathMLString.h"

class MathMLConverter::MathMLVisitor : public LMOVisitor {
public:
    explicit MathMLVisitor(MathMLString* output);
    // A writer for an operand rendered apart, at the enclosing indentation.
    MathMLVisitor(MathMLString* output, const std::wstring& indentation);

    void Init() override;
    bool Visit(LinearMathObject* object, bool entering) override;
    // Where the object being entered begins, and where the object entered
    // before it under the same parent begins (its own start when it is the
    // first); never before the base index.
    size_t GetCurrentInsertionIndex() const;
    size_t GetPreviousInsertionIndex() const;
    // The object being entered now begins at position (its opening lines
    // went in there).
    void MoveCurrentStart(size_t position);

protected:
    MathMLString* m_Output;
    int m_Depth = 0;
    // The starts of the objects entered under each open parent, innermost
    // last.
    std::vector<std::vector<size_t>> m_Starts;
    size_t m_BaseIndex;
};

class MathMLConverter::PresentationVisitor : public MathMLConverter::MathMLVisitor {
public:
    using MathMLVisitor::MathMLVisitor;

    static const std::wstring MFRAC, MI, MN, MO, MROOT, MROW, MSQRT, MSUB, MSUBSUP, MSUP, MTABLE, MTD, MTR, MUNDER,
        MUNDEROVER;
    static const std::wstring LPAREN, RPAREN, LBRACKET, RBRACKET, LBRACE, RBRACE, PIPE, EQ, INTEGRAL, SUMMATION,
        PRODUCT, RIGHTARROW, DIFFERENTIAL_D, FOURIER, LAPLACE, DELTA, BIGGAMMA;

    bool VisitAbs(LinearMathObject* o, bool entering) override;
    bool VisitArray(LinearMathObject* o, bool entering) override;
    bool VisitDelta(LinearMathObject* o, bool entering) override;
    bool VisitDeltaDerivative(LinearMathObject* o, bool entering) override;
    bool VisitDerivative(LinearMathObject* o, bool entering) override;
    bool VisitDivide(LinearMathObject* o, bool entering) override;
    bool VisitFourier(LinearMathObject* o, bool entering) override;
    bool VisitGamma(LinearMathObject* o, bool entering) override;
    bool VisitHeaviside(LinearMathObject* o, bool entering) override;
    bool VisitIntegral(LinearMathObject* o, bool entering) override;
    bool VisitInverseFourier(LinearMathObject* o, bool entering) override;
    bool VisitInverseLaplace(LinearMathObject* o, bool entering) override;
    bool VisitLaplace(LinearMathObject* o, bool entering) override;
    bool VisitLimit(LinearMathObject* o, bool entering) override;
    bool VisitList(LinearMathObject* o, bool entering) override;
    bool VisitLog(LinearMathObject* o, bool entering) override;
    bool VisitMatrix(LinearMathObject* o, bool entering) override;
    bool VisitNthDerivative(LinearMathObject* o, bool entering) override;
    bool VisitNumber(LinearMathObject* o, bool entering) override;
    bool VisitParentheses(LinearMathObject* o, bool entering) override;
    bool VisitPower(LinearMathObject* o, bool entering) override;
    bool VisitProduct(LinearMathObject* o, bool entering) override;
    bool VisitRoot(LinearMathObject* o, bool entering) override;
    bool VisitSimultaneous(LinearMathObject* o, bool entering) override;
    bool VisitString(LinearMathObject* o, bool entering) override;
    bool VisitSquareRoot(LinearMathObject* o, bool entering) override;
    bool VisitSum(LinearMathObject* o, bool entering) override;

private:
    void Open(const std::wstring& name) { m_Output->TagOpen(name, false); }
    void Close(const std::wstring& name) { m_Output->TagClose(name); }
    void Op(const std::wstring& text);
    void Ident(const std::wstring& text);
    // The object in a writer of its own, appended here.
    void Render(LinearMathObject* object);
    bool Framed(const std::wstring& open, const std::wstring& close, bool entering);
    bool VisitProductOrSum(LinearMathObject* o, const std::wstring& symbol);
    bool VisitFourierOrLaplace(LinearMathObject* o, const std::wstring& symbol, bool inverse);
    bool VisitDeltaGammaHeaviside(LinearMathObject* o, const std::wstring& symbol);
};
