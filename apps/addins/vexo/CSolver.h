// The tutor's equivalence checker: two lines of one zone are compared by
// what they solve to through the CAS, piece by piece, with the other
// variables replaced by fixed numbers when the solution lists differ.
// Stateless; the condition text is the caller's and a comparison appends
// its substitutions to it.
#pragma once

#include "apps/addins/vexo/CParser.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"

struct CompareResult {
    // 0 follows, 1 does not follow, 2 no verdict, 3 nothing compared.
    int status = 3;
    QDString reason;
};

class CSolver {
public:
    static CompareResult* CompareEquations(QDString line1, QDString line2, calcMode mode, bool withCondition,
                                           QDString& condition);
    static CompareResult* IsValid(QDString line);
    static bool AreSimilar(const QDString& line1, const QDString& line2, char v, bool withCondition,
                           QDString& condition);
    static bool HasNoSolution(QDString line, char v, bool withCondition, QDString& condition);
    static bool SolutionIsXinR(QDString line, char v, bool withCondition, QDString& condition);
    static QDString CreateErrorStringDueToWrongLineType(int mode);

    static QDExpression SimplifyExpression(QDExpression e);
    static QDString SimplifyEquation(QDString line);
    static QDString SolveEquation(QDString line, unsigned short v, bool withCondition, QDString condition);

    // Expression mode: whether the CAS judges reference = current true
    // (under the condition when one is given). Lines that do not parse as
    // plain expressions are never judged.
    static bool JudgeEqual(const QDString& reference, const QDString& current, bool withCondition,
                           const QDString& condition);
};
