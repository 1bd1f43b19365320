/*
 * Walks a math-object tree depth first with one virtual operation per kind. StartVisit prepares
 * the visitor and hands the root to ApplyRecursive, which brackets the object's ApplyFunctional
 * between two calls of Visit; passing this visitor along is what lets the walk come back to
 * ApplyRecursive for the parts. Visit itself keeps no state and just picks the operation.
 */
#include "mathml/LMOVisitor.h"

#include "mathedit/LinearMathObject.h"

void LMOVisitor::StartVisit(LinearMathObject* root) {
    Init();
    // A null root still gets its Init above, and is stopped here because ApplyRecursive and Visit
    // dereference their object.
    if (root)
        ApplyRecursive(root);
}

void LMOVisitor::ApplyRecursive(LinearMathObject* object) {
    if (Visit(object, true))
        object->ApplyFunctional(this);
    // Runs even when the entering visit answered false, so an operation that opens something on
    // entering can close it here. The answer of this call is dropped.
    Visit(object, false);
}

bool LMOVisitor::Visit(LinearMathObject* o, bool entering) {
    using L = LinearMathObject;
    switch (o->Type()) {
    case L::KindAbs: return VisitAbs(o, entering);
    case L::KindArray: return VisitArray(o, entering);
    case L::KindBinary: return VisitBinary(o, entering);
    case L::KindVectoredRow: return VisitVectoredCompound(o, entering);
    case L::KindDelta: return VisitDelta(o, entering);
    case L::KindDeltaDeriv: return VisitDeltaDerivative(o, entering);
    case L::KindDerivative: return VisitDerivative(o, entering);
    case L::KindDivide: return VisitDivide(o, entering);
    case L::KindFourier: return VisitFourier(o, entering);
    case L::KindGamma: return VisitGamma(o, entering);
    case L::KindHeaviside: return VisitHeaviside(o, entering);
    case L::KindIntegral: return VisitIntegral(o, entering);
    case L::KindInvFourier: return VisitInverseFourier(o, entering);
    case L::KindInvLaplace: return VisitInverseLaplace(o, entering);
    case L::KindLaplace: return VisitLaplace(o, entering);
    case L::KindLimit: return VisitLimit(o, entering);
    case L::KindList: return VisitList(o, entering);
    case L::KindLog: return VisitLog(o, entering);
    case L::KindMatrix: return VisitMatrix(o, entering);
    case L::KindNthDerivative: return VisitNthDerivative(o, entering);
    case L::KindNumber: return VisitNumber(o, entering);
    case L::KindParentheses: return VisitParentheses(o, entering);
    case L::KindPower: return VisitPower(o, entering);
    case L::KindProduct: return VisitProduct(o, entering);
    case L::KindRoot: return VisitRoot(o, entering);
    case L::KindSimEq: return VisitSimultaneous(o, entering);
    case L::KindText: return VisitString(o, entering);
    case L::KindSquareRoot: return VisitSquareRoot(o, entering);
    case L::KindSubarray: return VisitSubarray(o, entering);
    case L::KindSum: return VisitSum(o, entering);
    case L::KindUnary: return VisitUnary(o, entering);
    case L::KindDMS: return VisitDMS(o, entering);
    // A kind without a case above ends here, so a new kind needs both a case and an operation.
    default: return VisitOther(o, entering);
    }
}
