/*
 * Checks calculator text with the CAS and turns the outcome into an error code or a short printed
 * verdict. verify_eval refuses assignments, protects the one-letter variables, and has
 * extern_evaluate_from_string_w_exact convert, parse and evaluate the text inside an error frame
 * of its own; the tree comes back in the caller's allocator and is judged there. verify_skip_judge
 * is state shared between calls: a VerifyKindValid call clears it and later steps only set it, so
 * that call comes before the difference and ratio tests that depend on it. verify_row_error takes
 * the same parsing path but evaluates nothing.
 */
#include "apps/ezettel/VerifyEval.h"

#include <cstdlib>
#include <cstring>

#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

uint8_t verify_skip_judge = 0;

namespace {

constexpr int kVeInvalidType = 32, kVeWrongArgument = 43, kVeNoSolution = 18, kVeMemory = 4;
const char kVeStoreArrow[] = "\xEE\x0F";

VerifyTextWatcher ve_g_watcher = nullptr;

// Whole characters only: a two-byte character's second byte never starts a
// match.
bool VeContains(const char* text, const char* pattern) {
    // A lead byte standing last in the text advances by one, not two, so the scan cannot step over
    // the terminator.
    const size_t n = std::strlen(pattern);
    for (const char* p = text; *p;) {
        if (std::strncmp(p, pattern, n) == 0) return true;
        p += InterMediate_2Byte(p) && p[1] ? 2 : 1;
    }
    return false;
}

// Every angle mode but 1 takes the degree conversion, which brackets the evaluation: once before
// it and once after.
bool VeDegrees() { return alg_get_angle_mode() != 1; }

// The converted and parsed text, on the CAS heap; raises the converter's or
// parser's code.
alg_expr_node* VeParse(const char* text, char* buffer) {
    // Must run inside alg_run_guarded, as each failure leaves through do_error. A parser that
    // yields no tree and no code is reported as error 2, so the caller never receives null.
    int length = 0, position = 0;
    if (const int e = InterMediate_ConvertLine(text ? text : "", buffer, &length, &position, CAS_CHAR_BUFFER_SIZE))
        do_error(e);
    str_subst_for_e(buffer);
    if (const int brk = BreakCheck()) do_error(brk);
    int at = 0;
    int16_t code = 0;
    alg_expr_node* t = alg_evaluate_parse(buffer, &at, &code);
    if (code || !t) do_error(code ? code : 2);
    return t;
}

// An empty list counts as all zeros, since the loop finds nothing to object to.
bool VeAllZeros(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i)
        if (!alg_is_numeric_zero(alg_operand(list, i))) return false;
    return true;
}

// Looks below the root only; a relation at the root itself is caught by alg_is_eqn_type in
// VeValidity.
bool VeHoldsRelation(const alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return false;
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* c = alg_operand(t, i);
        if (alg_is_eqn_type(c) || VeHoldsRelation(c)) return true;
    }
    return false;
}

bool VeHoldsSymbol(const alg_expr_node* t) { return t && (t->tag == TAG_SYMBOL || alg_type_is_present(t, TAG_SYMBOL)); }

// The verdict of the validity test on the evaluated reference.
int VeValidity(const alg_expr_node* p) {
    if (!p) return 0;
    switch (p->tag) {
    case TAG_NOT_EQUAL:
    case TAG_FALSE:
    case TAG_TRUE:
    case TAG_UNDEFINED:
    case TAG_STRING: return kVeInvalidType;
    default: break;
    }
    if (alg_is_eqn_type(p)) return kVeInvalidType;
    if (p->tag == TAG_LIST) {
        // Set before the checks that may still reject the list, so the flag can be 1 even when the
        // verdict is an error.
        verify_skip_judge = 1;
        if (VeHoldsRelation(p)) return kVeInvalidType;
    }
    if (p->tag == TAG_MATRIX) verify_skip_judge = 1;
    if (((p->tag == TAG_LIST || p->tag == TAG_MATRIX) && alg_mlv_syntax3(p)) || alg_mlv_syntax_extended(p))
        return kVeWrongArgument;
    if (alg_type_is_present(p, TAG_INFINITY) || p->tag == TAG_INFINITY ||
        alg_type_is_present3(p, TAG_DERIV1_MARK, TAG_DERIV2_MARK, TAG_DERIV3_MARK))
        return kVeInvalidType;
    return 0;
}

} // namespace

VerifyTextWatcher SetVerifyTextWatcher(VerifyTextWatcher watcher) {
    VerifyTextWatcher old = ve_g_watcher;
    ve_g_watcher = watcher;
    return old;
}

int extern_protect_a_to_z() {
    extern_protect_variable_xy();
    // Twelve pairs give 24 letters; x and y, protected just above, complete the 26.
    static const char* const pairs[][2] = {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}, {"i", "j"}, {"k", "l"},
                                           {"m", "n"}, {"o", "p"}, {"q", "r"}, {"s", "t"}, {"u", "v"}, {"w", "z"}};
    int result = 0;
    for (const auto& p : pairs) result = extern_protect_variable(p[0], p[1]);
    return result;
}

alg_expr_node* alg_make_val_pos(alg_expr_node* tree) {
    if (!tree) return tree;
    if (tree->tag == TAG_SYMBOL) {
        // Replaces the low three bits with 3 and keeps the others: 0x0D becomes 0x08 | 3 = 0x0B.
        alg_symbol_assumptions(tree) = static_cast<uint8_t>((alg_symbol_assumptions(tree) & ~7) | 3);
        return tree;
    }
    // Leaves, user functions and subtrees without a symbol return untouched. The rest are relinked
    // operand by operand, the first from its own field and the others along the rest chain, so the
    // tree keeps its shape.
    if (tree->tag < 5 || tree->tag == TAG_USERFUNC || tree->count == 0 || !VeHoldsSymbol(tree)) return tree;
    alg_check_stack();
    tree->first = alg_make_val_pos(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_make_val_pos(c->operand);
    return tree;
}

alg_expr_node* alg_make_val_abs(alg_expr_node* tree) { return alg_make_val_abs2(tree); }

alg_expr_node* extern_evaluate_from_string_w_exact(const char* text, extern_alloc_fn alloc, int* e, int domain,
                                                   int pass) {
    *e = 0;
    char* buffer = g_cas.text.outputBuffer;
    if (!buffer) {
        *e = kVeMemory;
        return nullptr;
    }
    alg_expr_node* out = nullptr;
    // The frame is this call's own: an error ends here and is answered,
    // whatever frames the caller has open, so the caller's clean-up runs.
    const int failed = alg_run_guarded([&] {
        alg_expr_node* t = VeParse(text, buffer);
        init_algebra_system();
        if (VeDegrees()) t = preprocess_degree(t);
        if (alg_type_is_present3(t, TAG_LU, TAG_QR, TAG_PIECEWISE)) do_error(kVeInvalidType);
        unset_numeric_calc_check();
        t = alg_exact(t);
        // The assumptions have to be in the tree before alg_evaluate, which simplifies under them.
        // In domain 2 pass 2 takes the abs form and the other passes the positive mark.
        if (domain == 2) t = pass == 2 ? alg_make_val_abs(t) : alg_make_val_pos(t);
        // Looked for before evaluation, while the tree still has the form that was typed.
        if (pass == 0 && (alg_type_is_present(t, TAG_WITH) || (t && t->tag == TAG_WITH))) verify_skip_judge = 1;
        t = alg_evaluate(t);
        if (VeDegrees()) t = postprocess_degree(t);
        // An error left inside the evaluated tree is raised here, so it ends in *e like a parse
        // error and is not handed out as a result.
        int forced = 0;
        t = alg_force_errors2(t, &forced);
        if (forced) do_error(forced);
        // The result is copied out of the CAS heap before the clean-up below; a null copy of a
        // real tree means the allocator ran out.
        out = extern_copy(t, alloc);
        if (t && !out) do_error(kVeMemory);
        alg_delete(t);
    });
    if (!failed) {
        cleanup_algebra_system2();
        return out;
    }
    *e = failed;
    cleanup_algebra_system();
    return nullptr;
}

// The tree is deleted as soon as it parses; only the error code matters. A missing text buffer
// answers the memory code without opening a frame.
int verify_row_error(const char* text) {
    char* buffer = g_cas.text.outputBuffer;
    if (!buffer) return kVeMemory;
    const int failed = alg_run_guarded([&] {
        alg_expr_node* t = VeParse(text, buffer);
        alg_delete(t);
    });
    if (failed) cleanup_algebra_system();
    return failed;
}

char* verify_eval(const char* text, int* e, int kind, int domain, int pass) {
    if (kind == VerifyKindValid) verify_skip_judge = 0;
    *e = 0;
    if (!text) text = "";
    // The watcher runs ahead of the assignment check, so it sees refused texts too.
    if (ve_g_watcher) ve_g_watcher(text, kind, domain, pass);
    // Assignments are refused on the raw text, before any variable is protected or anything is
    // evaluated.
    if (VeContains(text, kVeStoreArrow) || VeContains(text, ":=")) {
        *e = kVeInvalidType;
        return nullptr;
    }
    CalcBusyDispON();
    extern_protect_a_to_z();
    // The verify flag and the variable protection stay in force for the evaluation alone. CAS
    // errors come back through *e and do not jump past this point, so both are undone on failure
    // as well.
    alg_set_verify_flag(domain == 2 ? 2 : 1);
    alg_expr_node* p = extern_evaluate_from_string_w_exact(text, malloc, e, domain, pass);
    alg_set_verify_flag(0);
    extern_unprotect_variable_xy();
    if (*e) {
        // No solution is folded into the invalid type code, so callers handle one code for both.
        if (*e == kVeNoSolution) *e = kVeInvalidType;
        extern_delete(p, free);
        return nullptr;
    }
    char* result = nullptr;
    if (kind != VerifyKindValid) {
        // TRUE counts as zero for both tests, a list or matrix of zeros for the difference only:
        // {0,0} answers "0" as a difference, but is printed as a list for a ratio.
        bool zero = p && p->tag == TAG_TRUE;
        if (!zero && kind == VerifyKindDifference && p && p->tag == TAG_LIST) zero = VeAllZeros(p);
        if (!zero && kind == VerifyKindDifference && p && p->tag == TAG_MATRIX) {
            zero = true;
            for (int i = 1; i <= p->count && zero; ++i) {
                const alg_expr_node* row = alg_operand(p, i);
                // A matrix is a list of rows, so each operand must itself be a list of zeros; the
                // loop stops at the first row that is not.
                zero = row && row->tag == TAG_LIST && VeAllZeros(row);
            }
        }
        if (zero) {
            result = static_cast<char*>(malloc(2));
            if (result) std::strcpy(result, "0");
        } else if (p) {
            int code = 0;
            result = extern_as_string(p, malloc, 0, &code);
        }
    } else {
        *e = VeValidity(p);
    }
    extern_delete(p, free);
    return result;
}
