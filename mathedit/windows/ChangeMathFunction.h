// The older math window's change functions: small command objects that
// InsertFunction carries out with the undo step, the limit check and the
// redraw around them.
#pragma once

#include "core/QDString.h"
#include "mathedit/CursorLocation.h"

class MathWindow;

class ChangeMathFunction {
public:
    virtual ~ChangeMathFunction() = default;
    // True when it changed the window.
    virtual bool DoChange(MathWindow* w) = 0;
    virtual void Apply(CLinearMathObject& root) = 0;
};

// Replaces the selection, then applies itself at the cursor.
class InsertMathFunction : public ChangeMathFunction {
public:
    bool DoChange(MathWindow* w) override;

    MathWindow* window = nullptr;
};

class InsertTextFunction : public InsertMathFunction {
public:
    explicit InsertTextFunction(const QDString& t) : text(t) {}
    void Apply(CLinearMathObject& root) override;

    QDString text;
};

class InsertMathObjectFunction : public InsertMathFunction {
public:
    explicit InsertMathObjectFunction(CLinearMathObject* o) : object(o) {}
    void Apply(CLinearMathObject& root) override;

    CLinearMathObject* object;
};

// Puts the selection between two texts.
class InsertTextAroundFunction : public ChangeMathFunction {
public:
    InsertTextAroundFunction(const QDString& b, const QDString& a) : before(b), after(a) {}
    bool DoChange(MathWindow* w) override;
    void Apply(CLinearMathObject&) override {}

    QDString before;
    QDString after;
};
