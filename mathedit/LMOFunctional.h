// Visitors over math-object trees. The walk is depth first, parent before
// parts, parts in the kind's own order; the "or" visitors stop at the first
// hit. They live on the caller's stack.
#pragma once

#include <cstdint>

class LinearMathObject;

class LMOFunctional {
public:
    virtual void ApplyRecursive(LinearMathObject* object) = 0;
    virtual void Apply(LinearMathObject* object) = 0;
};

// Tests every object met until one passes. A leaf is tested twice (once on
// the way down, once by its own ApplyFunctional); walk numbers count both.
class OrLMOFunctional : public LMOFunctional {
public:
    void ApplyRecursive(LinearMathObject* object) override;
    void Apply(LinearMathObject* object) override;
    virtual bool Test(LinearMathObject* object) = 0;

    int32_t m_found = 0;
};

// Numbers the objects of a walk. With m_number < 0 it searches m_object and
// sets m_number; otherwise it stops at the first number >= m_number and sets
// m_object. The caller numbers the root 0 itself and starts m_count at 1.
class EnumerateFunctional : public OrLMOFunctional {
public:
    EnumerateFunctional(int32_t number, LinearMathObject* object) : m_number(number), m_object(object) {}
    bool Test(LinearMathObject* object) override;

    int32_t m_count = 1;
    int32_t m_number;
    LinearMathObject* m_object;
};

class ContainsFunctional : public OrLMOFunctional {
public:
    explicit ContainsFunctional(LinearMathObject* object) : m_object(object) {}
    bool Test(LinearMathObject* object) override { return object == m_object; }

    LinearMathObject* m_object;
};

// Meets an object that is or frames an array (matrices, piecewise objects,
// simultaneous equations, arrays).
class ContainsMatrixFunctional : public OrLMOFunctional {
public:
    bool Test(LinearMathObject* object) override;
};

// Meets an object whose array is, or holds, the object sought.
class InsideMatrixFunctional : public OrLMOFunctional {
public:
    explicit InsideMatrixFunctional(LinearMathObject* object) : m_object(object) {}
    bool Test(LinearMathObject* object) override;

    LinearMathObject* m_object;
};

// Whether every object met is text-like (text leaves and the row kinds);
// once one is not, the rest of the tree is not visited.
class IsStringLMOFunctional : public LMOFunctional {
public:
    void ApplyRecursive(LinearMathObject* object) override;
    void Apply(LinearMathObject* object) override;

    uint8_t m_isString = 1;
};

// Whether a text leaf reached through rows ends in a line break; other
// kinds are not entered.
class IsMultilineMOFunctional : public LMOFunctional {
public:
    void ApplyRecursive(LinearMathObject* object) override;
    void Apply(LinearMathObject*) override {}

    uint8_t m_found = 0;
};

// Meets a two-dimensional element: anything but text-like objects and
// numbers.
class Contains2DElementMOFunctional : public OrLMOFunctional {
public:
    bool Test(LinearMathObject* object) override;
};

// Text leaves, the binary and vectored rows and multi-line text.
bool IsTextLikeKind(int kind);
