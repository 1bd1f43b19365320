// Change functions: small command objects that put something into a math
// window at its cursor. InsertFunction carries one out with the undo step,
// the limit checks and the redraw around it.
#pragma once

#include "core/QDString.h"
#include "mathedit/CursorLocation.h"

class MathWindowQD;

class ChangeMathFunctionQD {
public:
    virtual ~ChangeMathFunctionQD() = default;
    // True when it changed the window.
    virtual bool DoChange(MathWindowQD* w) = 0;
    virtual void Apply(CLinearMathObject& content) = 0;
};

// Replaces the selection, then applies itself at the cursor.
class InsertMathFunctionQD : public ChangeMathFunctionQD {
public:
    bool DoChange(MathWindowQD* w) override;

    MathWindowQD* window = nullptr;
};

class InsertTextFunctionQD : public InsertMathFunctionQD {
public:
    InsertTextFunctionQD(const QDString& t, bool outsideObject) : text(t), outside(outsideObject) {}
    void Apply(CLinearMathObject& content) override;

    QDString text;
    // Text with line breaks goes beside a two-dimensional object.
    bool outside = false;
};

class InsertMathObjectFunctionQD : public InsertMathFunctionQD {
public:
    InsertMathObjectFunctionQD(CLinearMathObject* o, bool keep) : object(o), keepCursor(keep) {}
    void Apply(CLinearMathObject& content) override;

    CLinearMathObject* object;
    // The cursor stays in its object at its index.
    bool keepCursor = false;
};

// Inserts at a location; the selection stays.
class InsertAtMathObjectFunctionQD : public ChangeMathFunctionQD {
public:
    InsertAtMathObjectFunctionQD(const CursorLocation& at, CLinearMathObject* o) : location(at), object(o) {}
    bool DoChange(MathWindowQD* w) override;
    void Apply(CLinearMathObject& content) override;

    MathWindowQD* window = nullptr;
    CursorLocation location;
    CLinearMathObject* object;
};

class InsertAtTextFunction : public InsertMathFunctionQD {
public:
    InsertAtTextFunction(const QDString& t, const CursorLocation& at) : text(t), location(at) {}
    void Apply(CLinearMathObject& content) override;

    QDString text;
    CursorLocation location;
};

// Wraps the selection in two texts (a command name and its parentheses).
class InsertTextAroundFunctionQD : public ChangeMathFunctionQD {
public:
    InsertTextAroundFunctionQD(const QDString& b, const QDString& a) : before(b), after(a) {}
    bool DoChange(MathWindowQD* w) override;
    void Apply(CLinearMathObject&) override {}

    QDString before;
    QDString after;
};
