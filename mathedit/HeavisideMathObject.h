// The one-argument special functions of the CAS shown as a drawn letter
// before the argument in parentheses: the Heaviside step (H), gamma (Γ) and
// the Dirac delta (δ). The letters are drawn stroke by stroke; the delta's
// (DeltaDraw) is shared with the delta derivative. The parentheses are a
// wrapper sharing the argument, for layout and drawing only: the cursor,
// editing and storage are the unary base's, on the argument itself.
#pragma once

#include "mathedit/UnaryMathObject.h"

// The letter cell of the special functions and the delta derivative; its
// bottom lies on the text baseline.
constexpr int kSpecialLetterWidth = 13;
constexpr int kSpecialLetterHeight = 17;

class HeavisideMathObject : public UnaryMathObject {
public:
    explicit HeavisideMathObject(const CLinearMathObject& argument);
    ~HeavisideMathObject() override;

    using UnaryMathObject::ConvertToText;

    int Type() const override { return KindHeaviside; }
    short Baseline() override { return m_baseline; }
    // The laid-out rectangle itself, without the usual right margin.
    void ComputeBoundingBox(SCWindow* window) override;
    void Draw(SCWindow* window, short from) override;
    // heaviside(x) after a leading blank.
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    // No margins: every point of the content lies in the argument.
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;

    // ---- appended virtual operations -------------------------------------
    virtual const char* GetTextName() const { return "heaviside"; }
    // The letter: 37 H, 38 capital gamma, 39 small delta.
    virtual int GetFontChar() const { return 37; }

    // The parentheses around the current argument.
    const CLinearMathObject& Operand();
    QDPoint GlyphOrigin() const { return m_glyphOrigin; }

protected:
    virtual LinearMathObject* Make(const CLinearMathObject& argument) const;

private:
    QDRect ComputeLocalOrigins(QDPoint& bracketsOrigin);
    void DrawLetter(SCWindow* window);

    CLinearMathObject m_parenthesized;
    QDPoint m_glyphOrigin;
    short m_baseline = 0;
};

class GammaMathObject : public HeavisideMathObject {
public:
    using HeavisideMathObject::HeavisideMathObject;
    int Type() const override { return KindGamma; }
    const char* GetTextName() const override { return "gamma"; }
    int GetFontChar() const override { return 38; }

protected:
    LinearMathObject* Make(const CLinearMathObject& argument) const override;
};

class DeltaMathObject : public HeavisideMathObject {
public:
    using HeavisideMathObject::HeavisideMathObject;
    int Type() const override { return KindDelta; }
    const char* GetTextName() const override { return "delta"; }
    int GetFontChar() const override { return 39; }

protected:
    LinearMathObject* Make(const CLinearMathObject& argument) const override;
};

// The small delta with (x, y) as the top-left corner of its strokes, in the
// window's text colour.
void DeltaDraw(SCWindow* window, int x, int y);
