/*
 * Runs one command text through the CAS and hands back the answer as text or an error number.
 * Solve is Evaluate plus a look at the numeric-solver flag. Callers reach whichever evaluator is
 * installed through casCommandEvaluator, and a null pointer stands for the built-in one.
 */
#include "apps/table/CasCommandEvaluator.h"

#include <cstdlib>

#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "core/QDString.h"
#include "kernel/solve/NumericSolve.h"

namespace {

CasCommandEvaluator gProgramEvaluator;
CasCommandEvaluator* gEvaluator = nullptr;

} // namespace

int CasCommandEvaluator::Evaluate(const std::string& text, int verify, std::string& result) {
    result.clear();
    if (verify)
        alg_set_verify_flag(1);
    extern_protect_variable_xy();
    int code = 0;
    alg_expr_node* tree = extern_evaluate_from_string(text.c_str(), &std::malloc, &code);
    extern_unprotect_variable_xy();
    if (verify)
        alg_set_verify_flag(0);
    if (!tree)
        return code ? code : 2;
    // "No Solution" comes back as a result; the search takes it as its
    // error.
    if (code == 0 && tree->tag == TAG_NO_SOLUTION) {
        // The tree is still owned here, so this early way out deletes it.
        extern_delete(tree, &std::free);
        return 18;
    }
    QDExpression answer;
    answer.SetExpression(tree);
    if (code == 0)
        result = answer.AsString().Text();
    return code;
}

int CasCommandEvaluator::Solve(const std::string& text, std::string& result, bool& numeric) {
    // Cleared first, so that numeric tells of this solve and not of an earlier one.
    ClrCalSolveFlag();
    const int code = Evaluate(text, 1, result);
    numeric = GetCalSolveFlag() != 0;
    return code;
}

CasCommandEvaluator& casCommandEvaluator() { return gEvaluator ? *gEvaluator : gProgramEvaluator; }

CasCommandEvaluator* SetCasCommandEvaluator(CasCommandEvaluator* evaluator) {
    CasCommandEvaluator* previous = gEvaluator ? gEvaluator : &gProgramEvaluator;
    // The built-in evaluator is stored as null, so handing back a returned previous pointer
    // restores the earlier state.
    gEvaluator = evaluator == &gProgramEvaluator ? nullptr : evaluator;
    return previous;
}
