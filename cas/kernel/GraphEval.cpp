/*
 * Evaluates flat graph expressions at given points, turns typed text into a number or a flat tree,
 * and turns a flat tree back into text. The evaluating and input entry points without leading
 * underscores set the calculation modes with a GraphevContext, then call the underscored worker,
 * which opens an error frame and does the work through the graphev_ helpers. Results travel as
 * status codes, with the numbers written through the caller's pointers. The modes and the CAS heap
 * are global, so the context must end before a failed call resets the heap, and that reset is held
 * back while an outer frame is open. Input and display text share one kernel buffer.
 */
#include "cas/kernel/GraphEval.h"

#include <cstring>
#include <initializer_list>

#include "cas/commands/ErrorForcing.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumericSubstitution.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "numbers/Cal.h"
#include "system/SetupFlags.h"

namespace {

// The worker's own frame with the break and stack polls around the work. A
// code goes on to the caller's frame when one is open, else it is the status.
template <class Body>
int graphev_guarded(Body&& body) {
    // A status returned by the body is an ordinary result and is never raised; only a code caught
    // by the frame reaches do_error.
    int status = 0;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        status = body();
        CASBreakCheck0();
    });
    if (!code) return status;
    if (has_error_set()) do_error(code);
    return code;
}

// Decimal calculation for the call when it was off; the context of every
// numeric entry point reset on the way out.
class GraphevContext {
public:
    // Only a flag that was off is switched on and remembered, so a context nested in a decimal
    // calculation leaves that mode alone when it ends.
    explicit GraphevContext(bool graph)
        : decimalWasClear_(get_decimal_calc_ok() == 0), rsolveNoted_(get_rsolve_system_ok()) {
        if (decimalWasClear_) set_decimal_calc_ok(1);
        // Numbers wanted: the sequence names read their stored values.
        set_rsolve_system_ok(0);
        if (graph) {
            alg_set_verify_flag(1);
            alg_set_graph_calc_ok();
        }
    }
    GraphevContext(const GraphevContext&) = delete;
    GraphevContext& operator=(const GraphevContext&) = delete;
    ~GraphevContext() {
        // The graph and verify flags go down even when this context did not raise them. The saved
        // sequence flag is put back last, after init_eval_modes, so nothing done there can
        // override the caller's value.
        alg_clear_graph_calc_ok();
        alg_set_verify_flag(0);
        if (decimalWasClear_) set_decimal_calc_ok(0);
        init_eval_modes();
        set_rsolve_system_ok(rsolveNoted_);
    }
    // The input conversion needs this to know whether it may drop decimal mode before its degree
    // post-processing.
    bool decimalSetHere() const { return decimalWasClear_; }

private:
    bool decimalWasClear_;
    int rsolveNoted_;
};

// A failed call leaves nothing in the heap, unless the caller's own
// calculation (an open frame) still needs it.
void graphev_reset_after_failure() {
    if (!has_error_set()) do_free_all();
}

obcd graphev_undefined() {
    obcd v{};
    Cal_setundef_OBC(&v);
    return v;
}

// Steps 2 to 4 of the graph workers: the value at the point, approximated,
// its error nodes resolved. Null with *status when it ends there; *fatal
// receives the fatal code that the caller's rule turns into a result.
alg_expr_node* graphev_value_at(const unsigned char* expr, const char* name, const obcd* value, int exact,
                                int* status, int* fatal) {
    *fatal = 0;
    // A failure up to the container check returns null with *fatal still 0, so callers test the
    // pointer first. After that the tree comes back even when *fatal is set, and the caller must
    // delete it.
    alg_expr_node* point = convert_OBCD_to_expression(*value, status);
    if (*status) return nullptr;
    if (exact) point = alg_exact_by_mode(point);
    alg_expr_node* r = expression_substitute(expr, name, point, 0, status, exact, 0, 0);
    if (!r) return nullptr;
    r = alg_approximate(r);
    if (bcd_matrix_holds_containers(r)) {
        alg_delete(r);
        *status = 43;
        return nullptr;
    }
    r = alg_force_errors_fatal(r, fatal);
    return r;
}

bool graphev_is_string_or_matrix(const alg_expr_node* t) {
    return t && (t->tag == TAG_STRING || t->tag == TAG_MATRIX);
}

// A null name counts as too long. The scan stops one character past the limit, so a name of
// exactly ALG_SYMBOL_NAME_SIZE characters passes and an unterminated one is not read further.
bool graphev_name_too_long(const char* name) {
    return !name || strnlen(name, ALG_SYMBOL_NAME_SIZE + 1) > ALG_SYMBOL_NAME_SIZE;
}

// *value is the point on entry and the result on success; on a nonzero status it still holds the
// point. Status 43 marks a result of the wrong kind and 9 an index past the end of the list.
int graphev_calc(const unsigned char* expr, const char* name, obcd* value, int exact, int index) {
    if (!expr || !value) return 2;
    int status = 0;
    int fatal = 0;
    alg_expr_node* r = graphev_value_at(expr, name, value, exact, &status, &fatal);
    if (!r) return status;
    if (fatal) {
        alg_delete(r);
        // When the substitution met a factorial, a fatal error counts as an undefined point with
        // status 0, so the caller gets a value rather than an error.
        if (!alg_substitute_had_factorial()) return fatal;
        *value = graphev_undefined();
        return 0;
    }
    if (graphev_is_string_or_matrix(r)) {
        alg_delete(r);
        return 43;
    }
    // The index matters only for a list. With {4, 7}, index 2 gives 7, index 3 gives status 9 and
    // index 0 gives 43; a one-element list such as {5} with index 0 gives 5.
    if (r->tag == TAG_LIST) {
        if (index > 0) {
            if (r->count < index) {
                alg_delete(r);
                return 9;
            }
            // The element belongs to the list, so it is copied before the list is deleted.
            alg_expr_node* element = alg_copy(alg_operand(r, index));
            alg_delete(r);
            r = element;
        } else if (r->count == 1) {
            r = alg_extract_first(r);
        } else {
            alg_delete(r);
            return 43;
        }
    }
    obcd v{};
    status = expression_convert_OBCD3(&r, &v, name, nullptr);
    alg_delete(r);
    if (!status) *value = v;
    return status;
}

// Expects a list of exactly two values at the point. *value carries the point in and the first
// component out, *second only carries the other component out.
int graphev_calc2(const unsigned char* expr, const char* name, obcd* value, obcd* second, int exact) {
    if (!expr || !value || !second) return 2;
    int status = 0;
    int fatal = 0;
    alg_expr_node* r = graphev_value_at(expr, name, value, exact, &status, &fatal);
    if (!r) return status;
    if (fatal) {
        alg_delete(r);
        return fatal;
    }
    // An undefined or error result has no components to split, so both outputs become undefined
    // and the call succeeds.
    if (alg_is_null_infinity(r) || r->tag == TAG_UNDEFINED || r->tag == TAG_ERROR) {
        alg_delete(r);
        *value = *second = graphev_undefined();
        return 0;
    }
    if (r->tag != TAG_LIST) {
        alg_delete(r);
        return 43;
    }
    if (r->count != 2) {
        alg_delete(r);
        return 9;
    }
    alg_expr_node* parts[2] = {alg_copy(r->first), alg_copy(r->rest->operand)};
    alg_delete(r);
    obcd* outs[2] = {value, second};
    // The components are converted separately: one that fails becomes undefined while the other
    // keeps its number.
    for (int i = 0; i < 2; ++i) {
        obcd v{};
        status = expression_convert_OBCD3(&parts[i], &v, name, nullptr);
        *outs[i] = status ? graphev_undefined() : v;
        alg_delete(parts[i]);
    }
    return status;
}

// The two coordinates arrive in *value1 and *value2; the result replaces *value1 and *value2 is
// never written. Unlike graphev_calc, a fatal error is returned as it is, with no factorial
// exception.
int graphev_calc_3d(const unsigned char* expr, const char* name1, const char* name2, obcd* value1, obcd* value2,
                    int exact) {
    if (!expr || !value1 || !value2) return 4;
    if (graphev_name_too_long(name1) || graphev_name_too_long(name2)) return 39;
    // The names are checked as text before anything is allocated, then again as symbols below;
    // both refusals give 35.
    for (const char* name : {name1, name2}) {
        if (alg_expr_node* refused = check_protect_var(name)) {
            alg_delete(refused);
            return 35;
        }
    }
    alg_expr_node* e = alg_unserialize(expr);
    if (!e) return 4;
    if (e->tag == TAG_STRING || e->tag == TAG_LIST || e->tag == TAG_MATRIX) {
        alg_delete(e);
        return 43;
    }
    alg_expr_node* s1 = exCreateSymbol(name1);
    alg_expr_node* s2 = exCreateSymbol(name2);
    for (alg_expr_node* s : {s1, s2}) {
        if (alg_expr_node* refused = alg_protect(s)) {
            alg_delete(refused);
            alg_delete(e);
            alg_delete(s1);
            alg_delete(s2);
            return 35;
        }
    }
    // Angle mode 1 is radians. For the other modes the graph flag is lowered just for the degree
    // rewriting and restored to what it was.
    if (alg_get_angle_mode() != 1) {
        const bool graph = alg_get_graph_calc_ok();
        alg_clear_graph_calc_ok();
        e = preprocess_degree(e);
        if (graph) alg_set_graph_calc_ok();
    }
    int status = 0;
    alg_expr_node* v1 = convert_OBCD_to_expression(*value1, &status);
    alg_expr_node* v2 = status ? nullptr : convert_OBCD_to_expression(*value2, &status);
    if (status) {
        alg_delete(v1);
        alg_delete(e);
        alg_delete(s1);
        alg_delete(s2);
        return status;
    }
    if (exact) {
        v1 = alg_exact_by_mode(v1);
        v2 = alg_exact_by_mode(v2);
    }
    // Two half-substituted trees are prepared: e1 has the first name replaced, e2 the second. e1
    // must be copied before e2 takes over e itself.
    alg_expr_node* e1 = alg_copy(e);
    alg_safe_subst(&e1, s1, v1, 0);
    alg_expr_node* e2 = e;
    alg_safe_subst(&e2, s2, v2, 0);
    alg_clear_graph_calc_ok();
    // The trials run on copies, so e1 and e2 keep their unevaluated form for the second
    // substitution. Resetting the evaluated marks makes the evaluator work through the changed
    // trees again.
    alg_expr_node* e1Value = alg_evaluate(alg_reset_all_evalated(alg_copy(e1)));
    alg_expr_node* e2Value = alg_evaluate(alg_reset_all_evalated(alg_copy(e2)));
    alg_expr_node* last;
    // The trial value of e2 picks the tree to finish. For x*y at (2, 3), e2 is x*3, not zero, so x
    // becomes 2 in it. At (2, 0), e2 is x*0, which is zero, so e1, that is 2*y, is finished with y
    // = 0 instead.
    if (alg_is_numeric_zero(e2Value)) {
        last = apply_safe_subst(e1, s2, v2);
        alg_delete(e2);
    } else {
        last = apply_safe_subst(e2, s1, v1);
        alg_delete(e1);
    }
    alg_delete(e1Value);
    alg_delete(e2Value);
    // The modes are set afresh after the trial evaluations, and the final evaluation still runs
    // with the graph flag down; it is raised again only afterwards.
    init_eval_modes();
    alg_expr_node* r = alg_evaluate(alg_reset_all_evalated(last));
    alg_set_graph_calc_ok();
    alg_delete(v1);
    alg_delete(v2);
    r = alg_approximate(r);
    // The check on the unserialized tree saw only its top node, and evaluation can still produce a
    // string, list or matrix, so the result is tested again.
    if (bcd_matrix_holds_containers(r) || (r && (r->tag == TAG_STRING || r->tag == TAG_LIST ||
                                                  r->tag == TAG_MATRIX))) {
        alg_delete(r);
        alg_delete(s1);
        alg_delete(s2);
        return 43;
    }
    int fatal = 0;
    r = alg_force_errors_fatal(r, &fatal);
    if (!fatal) {
        obcd v{};
        status = expression_convert_OBCD3(&r, &v, name1, name2);
        if (!status) *value1 = v;
    } else {
        status = fatal;
    }
    alg_delete(r);
    alg_delete(s1);
    alg_delete(s2);
    return status;
}

// Infinities, undefined values and other non-numbers are returned unrounded.
obcd graphev_rounded(obcd v) {
    if (Cal_jdata_OBC(&v) != CNUM) return v;
    obcd rounded = v;
    Cal_round_OBC(&rounded);
    // The snap's carry can pass the top of the range (9.99999999999999E999
    // would become an infinity): a number in range stays as it is.
    return Cal_jdata_OBC(&rounded) == CNUM ? rounded : v;
}

// Steps 4 to 10 of the input conversion inside the frame; the text is the
// kernel buffer's copy.
int graphev_input(char* buffer, cbcd* value, unsigned char** flat, int* status, int approximate,
                  int decimal_set_here, bool eForm) {
    // Returns 3 for a failure, 0 when *value holds the answer and 1 when *flat holds a serialized
    // tree. The result and *status are separate: 0 and 1 can both come with a nonzero conversion
    // code.
    int position = 0;
    int16_t parseCode = 0;
    alg_expr_node* t = alg_evaluate_parse(buffer, &position, &parseCode);
    if (!t) {
        *status = parseCode ? parseCode : 2;
        return 3;
    }
    init_algebra_system();
    const bool radians = alg_get_angle_mode() == 1;
    if (!radians) t = preprocess_degree(t);
    // Factorisation nodes are refused before evaluation, with the same status 2 as text that gives
    // no tree.
    if (alg_type_is_present2(t, TAG_LU, TAG_QR)) {
        alg_delete(t);
        *status = 2;
        return 3;
    }
    t = alg_evaluate(t);
    if (bcd_matrix_holds_containers(t)) {
        alg_delete(t);
        *status = 43;
        return 3;
    }
    // The error node replaces the complex result here and is resolved by alg_force_errors_fatal
    // below, along with errors from the evaluation itself.
    if (!get_complex_result_ok() && alg_is_explicitly_complex(t)) t = alg_make_error_expression(t, 17);
    if (approximate && t && t->tag != TAG_REAL) t = alg_approximate(t);
    // Decimal mode that was switched on only for this call is dropped first, so the degree
    // post-processing runs under the caller's own setting.
    if (!radians) {
        if (decimal_set_here) set_decimal_calc_ok(0);
        t = postprocess_degree(t);
    }
    int fatal = 0;
    t = alg_force_errors_fatal(t, &fatal);
    if (fatal) {
        alg_delete(t);
        *status = fatal;
        return 3;
    }
    const bool number = t->tag == TAG_INTEGER || t->tag == TAG_REAL || t->tag == TAG_COMPLEX;
    if (number || eForm) {
        // An approximate call has already been through alg_approximate; an exact one needs it
        // here, and errors it brings up must be resolved again before the conversion.
        if (!approximate) {
            t = alg_force_errors_fatal(alg_approximate(t), &fatal);
            if (fatal) {
                alg_delete(t);
                *status = fatal;
                return 3;
            }
        }
        const int converted = expression_convert_CBCD(t, value);
        if (t->tag == TAG_REAL || t->tag == TAG_COMPLEX) {
            value->re = graphev_rounded(value->re);
            value->im = graphev_rounded(value->im);
        }
        // Without eForm the conversion settles the matter: code 65 is a failure, while other codes
        // return 0 with the code in *status. With eForm a failed conversion goes on to be
        // serialized instead, so the caller gets the tree and the code.
        if (!eForm || converted == 0) {
            alg_delete(t);
            *status = converted;
            return converted == 65 ? 3 : 0;
        }
        *status = converted;
    } else {
        // A result that is not a number may still have a special decimal form; it goes in the real
        // part with a zero imaginary part, and *status keeps the 0 set by the caller.
        obcd special{};
        if (special_convert_OBCD(t, &special)) {
            alg_delete(t);
            value->re = special;
            Cal_setn_OBC(0, &value->im);
            return 0;
        }
    }
    // A tree with no serialized size leaves through do_error, so the frame in __InputDataConvert
    // reports 4 as the status.
    const uint16_t size = alg_sizeofW(t);
    if (size == 0) {
        alg_delete(t);
        do_error(4);
    }
    unsigned char* block = static_cast<unsigned char*>(do_malloc(size));
    alg_serialize(&t, block, size);
    alg_delete(t);
    *flat = block;
    return 1;
}

} // namespace

int __graph_calc(const unsigned char* expr, const char* name, obcd* value, int exact, int index) {
    unset_numeric_poly_check();
    return graphev_guarded([&] { return graphev_calc(expr, name, value, exact, index); });
}

int graph_calc(const unsigned char* expr, const char* name, obcd* value, int exact, int index) {
    int status = 0;
    {
        // The inner block ends the context, and so restores the modes, before the heap may be
        // reset.
        GraphevContext context(true);
        status = __graph_calc(expr, name, value, exact, index);
    }
    if (status) graphev_reset_after_failure();
    return status;
}

int __graph_calc2(const unsigned char* expr, const char* name, obcd* value, obcd* second, int exact) {
    unset_numeric_poly_check();
    return graphev_guarded([&] { return graphev_calc2(expr, name, value, second, exact); });
}

int graph_calc2(const unsigned char* expr, const char* name, obcd* value, obcd* second, int exact) {
    int status = 0;
    {
        GraphevContext context(true);
        status = __graph_calc2(expr, name, value, second, exact);
    }
    if (status) graphev_reset_after_failure();
    return status;
}

int __graph_calc_3d(const unsigned char* expr, const char* name1, const char* name2, obcd* value1, obcd* value2,
                    int exact) {
    unset_numeric_poly_check();
    return graphev_guarded([&] { return graphev_calc_3d(expr, name1, name2, value1, value2, exact); });
}

int graph_calc_3d(const unsigned char* expr, const char* name1, const char* name2, obcd* value1, obcd* value2,
                  int exact) {
    int status = 0;
    {
        GraphevContext context(true);
        status = __graph_calc_3d(expr, name1, name2, value1, value2, exact);
    }
    if (status) graphev_reset_after_failure();
    return status;
}

// A null status is allowed: the code then goes to a local and only the result is returned.
int __InputDataConvert(const char* text, cbcd* value, unsigned char** flat, int* status, int approximate,
                       int decimal_set_here) {
    int localStatus = 0;
    int& st = status ? *status : localStatus;
    if (!text || !value || !flat) {
        st = 2;
        return 3;
    }
    *flat = nullptr;
    st = 0;
    char* buffer = g_cas.text.outputBuffer;
    if (!buffer) {
        st = 4;
        return 3;
    }
    // A bounded copy: the caller's text is never rewritten, and a text too
    // long for the kernel buffer is refused rather than cut.
    if (strnlen(text, CAS_CHAR_BUFFER_SIZE) >= static_cast<size_t>(CAS_CHAR_BUFFER_SIZE)) {
        st = 4;
        return 3;
    }
    std::strcpy(buffer, text);
    // eForm is set only for an exact call in which str_subst_for_e replaced something; it makes
    // graphev_input try the numeric conversion even on a result that is not a plain number.
    bool eForm = false;
    if (approximate) str_subst_for_e_non_coef(buffer);
    else if (str_subst_for_e(buffer) == 0) str_subst_for_e_non_coef(buffer);
    else eForm = true;
    unset_numeric_poly_check();
    int result = 3;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        result = graphev_input(buffer, value, flat, &st, approximate, decimal_set_here, eForm);
        CASBreakCheck0();
    });
    if (!code) return result;
    // The status is stored before do_error, which does not come back here when an outer frame is
    // open. Without one, the algebra system is cleaned up and *flat is cleared so that no block
    // from the abandoned work is handed out.
    st = code;
    if (has_error_set()) do_error(code);
    cleanup_algebra_system();
    *flat = nullptr;
    return 3;
}

int InputDataConvert(const char* text, cbcd* value, unsigned char** flat, int* status, int approximate) {
    int result = 3;
    {
        GraphevContext context(false);
        result = __InputDataConvert(text, value, flat, status, approximate, context.decimalSetHere() ? 1 : 0);
    }
    // Only result 3 resets the heap; a result of 0 with a nonzero status does not.
    if (result == 3) graphev_reset_after_failure();
    return result;
}

char* __FlatToDispCode(const unsigned char* flat) {
    char* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        set_lite_deparse_flag(0);
        if (!flat) return;
        // A flat tree of two bytes or fewer, or one larger than the text buffer, gives null rather
        // than an error.
        const uint16_t size = alg_get_size_flat(flat);
        if (size <= 2 || size > CAS_CHAR_BUFFER_SIZE) return;
        char* buffer = g_cas.text.outputBuffer;
        if (!buffer) return;
        alg_expr_node* t = alg_unserialize(flat);
        if (!t) return;
        int fatal = 0;
        t = alg_force_errors_fatal(t, &fatal);
        alg_set_output_sort_variable(GetGSETUP_FLAG(GSETUP_DESCENDING));
        // The buffer still holds earlier text, so it is emptied first; if the printer writes
        // nothing, the length is 0 and the result is null.
        buffer[0] = 0;
        alg_ex_as_string_after_eval(&t, buffer, 1);
        alg_delete(t);
        const size_t length = std::strlen(buffer);
        if (length == 0) return;
        // The caller gets a copy with its terminator, because the next use of the kernel buffer
        // overwrites the text.
        out = static_cast<char*>(do_malloc(length + 1));
        std::memcpy(out, buffer, length + 1);
        CASBreakCheck0();
    });
    if (!code) return out;
    if (has_error_set()) do_error(code);
    return nullptr;
}

char* FlatToDispCode(const unsigned char* flat) {
    char* text = __FlatToDispCode(flat);
    // Null also stands for a null, undersized or blank-printing tree, so the heap is reset in
    // those cases too.
    if (!text) graphev_reset_after_failure();
    return text;
}
