// Depth-first walks over math-object trees with one operation per kind,
// and the functional that collects an object's direct parts.
#pragma once

#include <cstddef>
#include <vector>

#include "mathedit/LMOFunctional.h"

class LinearMathObject;

// The direct parts of an object, in the kind's own order.
class LMOGetInternalObjects : public LMOFunctional {
public:
    // Stores the object without calling its ApplyFunctional, so the collection stays one level
    // deep; LMOVisitor's override of the same call is the one that descends.
    void ApplyRecursive(LinearMathObject* object) override { m_Objects.push_back(object); }
    void Apply(LinearMathObject*) override {}
    size_t GetObjectCount() const { return m_Objects.size(); }
    // Null past the end.
    LinearMathObject* GetObject(size_t index) const { return index < m_Objects.size() ? m_Objects[index] : nullptr; }

    // Plain pointers that this class does not delete, usable only while the objects live. Nothing
    // here empties the list, so a collector used on a second object appends to the parts of the
    // first.
    std::vector<LinearMathObject*> m_Objects;
};

// Each object is visited entering and leaving; the kind's operation
// entering tells whether its parts are walked. The operations here write
// nothing and walk every part.
class LMOVisitor : public LMOFunctional {
public:
    virtual ~LMOVisitor() = default;
    void StartVisit(LinearMathObject* root);
    // Covers the object and, if the entering visit agrees, its parts. The object must not be null.
    void ApplyRecursive(LinearMathObject* object) override;
    void Apply(LinearMathObject*) override {}
    // StartVisit calls this before each walk, so a visitor that gathers state can reset it here;
    // entering through ApplyRecursive directly skips it.
    virtual void Init() {}
    // An override that does not call this version replaces the choice by kind, and the operations
    // below are then not reached from it.
    virtual bool Visit(LinearMathObject* object, bool entering);

    // The flag is true before the parts and false after them. Answering false on entering skips
    // the parts but not the leaving call.
    virtual bool VisitAbs(LinearMathObject*, bool) { return true; }
    virtual bool VisitArray(LinearMathObject*, bool) { return true; }
    virtual bool VisitBinary(LinearMathObject*, bool) { return true; }
    virtual bool VisitVectoredCompound(LinearMathObject*, bool) { return true; }
    virtual bool VisitDelta(LinearMathObject*, bool) { return true; }
    virtual bool VisitDeltaDerivative(LinearMathObject*, bool) { return true; }
    virtual bool VisitDerivative(LinearMathObject*, bool) { return true; }
    virtual bool VisitDivide(LinearMathObject*, bool) { return true; }
    virtual bool VisitFourier(LinearMathObject*, bool) { return true; }
    virtual bool VisitGamma(LinearMathObject*, bool) { return true; }
    virtual bool VisitHeaviside(LinearMathObject*, bool) { return true; }
    virtual bool VisitIntegral(LinearMathObject*, bool) { return true; }
    virtual bool VisitInverseFourier(LinearMathObject*, bool) { return true; }
    virtual bool VisitInverseLaplace(LinearMathObject*, bool) { return true; }
    virtual bool VisitLaplace(LinearMathObject*, bool) { return true; }
    virtual bool VisitLimit(LinearMathObject*, bool) { return true; }
    // Serves the kinds Visit has no case for.
    virtual bool VisitOther(LinearMathObject*, bool) { return true; }
    virtual bool VisitList(LinearMathObject*, bool) { return true; }
    virtual bool VisitLog(LinearMathObject*, bool) { return true; }
    virtual bool VisitMatrix(LinearMathObject*, bool) { return true; }
    virtual bool VisitNthDerivative(LinearMathObject*, bool) { return true; }
    // Numbers are the one kind that forwards: a visitor overriding VisitOther alone sees them too,
    // until it overrides this as well.
    virtual bool VisitNumber(LinearMathObject* o, bool entering) { return VisitOther(o, entering); }
    virtual bool VisitParentheses(LinearMathObject*, bool) { return true; }
    virtual bool VisitPower(LinearMathObject*, bool) { return true; }
    virtual bool VisitProduct(LinearMathObject*, bool) { return true; }
    virtual bool VisitRoot(LinearMathObject*, bool) { return true; }
    virtual bool VisitSimultaneous(LinearMathObject*, bool) { return true; }
    virtual bool VisitString(LinearMathObject*, bool) { return true; }
    virtual bool VisitSquareRoot(LinearMathObject*, bool) { return true; }
    virtual bool VisitSubarray(LinearMathObject*, bool) { return true; }
    virtual bool VisitSum(LinearMathObject*, bool) { return true; }
    virtual bool VisitUnary(LinearMathObject*, bool) { return true; }
    virtual bool VisitDMS(LinearMathObject*, bool) { return true; }
};
