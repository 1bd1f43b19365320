// The Fourier and Laplace transforms and their inverses: a drawn script
// letter with the source variable as its subscript, the expression in
// parentheses and the target variable in square brackets. The four kinds
// differ only in kind code, CAS name and letter. The brackets are wrapper
// objects sharing the slots, rebuilt when an edit replaced a slot; layout
// and drawing use them, editing and the cursor work on the slots.
#pragma once

#include "mathedit/TwoDMathObject.h"

class FourierMathObject : public TwoDMathObject {
public:
    FourierMathObject(const CLinearMathObject& expression, const CLinearMathObject& sourceVariable,
                      const CLinearMathObject& targetVariable);
    ~FourierMathObject() override;

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindFourier; }
    short Baseline() override { return m_baseline; }
    void Draw(SCWindow* window, short from) override;
    // fourier(f(t),t,w) after a leading blank.
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override;
    CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor) override;
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override;
    void ApplyFunctional(LMOFunctional* functional) override;
    void GatherStatistics(MathObjectStatistics& statistics) override;
    void WriteData(QDWriteFile& file) override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    bool HasChild(const CLinearMathObject& object) override;

    // ---- appended virtual operations -------------------------------------
    virtual const char* GetTextName() const { return "fourier"; }
    // The letter: 33 F, 34 inverse F, 35 L, 36 inverse L.
    virtual int GetFontChar() const { return 33; }
    // The square brackets around the current target variable.
    virtual const CLinearMathObject& Param();

    // The parentheses around the current expression.
    const CLinearMathObject& Operand();
    const CLinearMathObject& Expression() const { return m_expression; }
    const CLinearMathObject& SourceVariable() const { return m_sourceVariable; }
    const CLinearMathObject& TargetVariable() const { return m_targetVariable; }
    QDPoint GlyphOrigin() const { return m_glyphOrigin; }
    // Width of the letter cell (the height is 18 for every letter).
    int LetterWidth() const;

protected:
    // A new object of the same kind around the given slots.
    virtual LinearMathObject* Make(const CLinearMathObject& expression, const CLinearMathObject& source,
                                   const CLinearMathObject& target) const;

private:
    struct Places {
        QDPoint glyph;
        QDPoint source;
        QDPoint expression;
        QDPoint target;
    };
    QDRect ComputeLocalOrigins(Places& places);
    void DrawLetter(SCWindow* window);

    CLinearMathObject m_expression;
    CLinearMathObject m_sourceVariable;
    CLinearMathObject m_targetVariable;
    QDPoint m_glyphOrigin;
    short m_baseline = 0;
    CLinearMathObject m_parenthesized;
    CLinearMathObject m_bracketed;
};

class InvFourierMathObject : public FourierMathObject {
public:
    using FourierMathObject::FourierMathObject;
    int Type() const override { return KindInvFourier; }
    const char* GetTextName() const override { return "invfourier"; }
    int GetFontChar() const override { return 34; }

protected:
    LinearMathObject* Make(const CLinearMathObject& expression, const CLinearMathObject& source,
                           const CLinearMathObject& target) const override;
};

class LaplaceMathObject : public FourierMathObject {
public:
    using FourierMathObject::FourierMathObject;
    int Type() const override { return KindLaplace; }
    const char* GetTextName() const override { return "laplace"; }
    int GetFontChar() const override { return 35; }

protected:
    LinearMathObject* Make(const CLinearMathObject& expression, const CLinearMathObject& source,
                           const CLinearMathObject& target) const override;
};

class InvLaplaceMathObject : public FourierMathObject {
public:
    using FourierMathObject::FourierMathObject;
    int Type() const override { return KindInvLaplace; }
    const char* GetTextName() const override { return "invlaplace"; }
    int GetFontChar() const override { return 36; }

protected:
    LinearMathObject* Make(const CLinearMathObject& expression, const CLinearMathObject& source,
                           const CLinearMathObject& target) const override;
};
