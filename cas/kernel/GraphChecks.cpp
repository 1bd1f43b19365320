#include "cas/kernel/GraphChecks.h"

#include <cstdlib>
#include <cstring>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/Solve.h"
#include "mathedit/intermediate/InterMediateConvert.h"

namespace {

constexpr uint8_t kCheckTagInt = 181;
constexpr uint8_t kCheckTagIntg = 182;
constexpr int kCheckTextLimit = 30719;

bool check_is_list(const alg_expr_node* n) { return n && n->tag == TAG_LIST; }

// The frame's code goes on to an enclosing calculation when there is one.
void check_reraise(int code) {
    if (has_error_set()) do_error(code);
}

// A symbol of name, or null when the name does not fit a symbol.
alg_expr_node* check_symbol(const char* name) {
    if (!name || !name[0] || strnlen(name, ALG_SYMBOL_NAME_SIZE + 1) > ALG_SYMBOL_NAME_SIZE) return nullptr;
    return exCreateSymbol(name);
}

void check_protect_if_unprotected(const alg_expr_node* symbol) {
    if (!alg_is_unprotected(symbol)) return;
    if (alg_expr_node* refused = alg_protect(symbol)) alg_delete(refused);
}

void check_protect_name(const char* name) {
    alg_expr_node* s = exCreateSymbol(name);
    if (alg_expr_node* refused = alg_protect(s)) alg_delete(refused);
    alg_delete(s);
}

// Element index (1-based) of a list, the tree itself otherwise.
alg_expr_node* check_pick_element(alg_expr_node* t, int index) {
    if (index == 0 || !check_is_list(t)) return t;
    if (index < 0 || index > t->count) {
        alg_delete(t);
        return alg_create_error_node(9);
    }
    alg_expr_node* element = alg_copy(alg_operand(t, index));
    alg_delete(t);
    return element;
}

// A list of solutions that names var on the left of its first equation.
bool check_usable_solutions(const alg_expr_node* r, const alg_expr_node* var) {
    if (!check_is_list(r) || r->count == 0) return false;
    if (r->count == 1) {
        const alg_expr_node* eq = r->first;
        return eq && eq->tag == TAG_EQUAL && eq->count >= 1 && alg_are_same(eq->first, var);
    }
    return true;
}

alg_expr_node* check_solve_factor(alg_expr_node* factor, const alg_expr_node* var) {
    const int verify = alg_is_verify_flag();
    alg_set_verify_flag(1);
    alg_expr_node* r = alg_solve(factor, var);
    alg_set_verify_flag(verify);
    return r;
}

// The value and the exact value of an element of the approximated values
// (a list after the integer constants were expanded, else the value).
const alg_expr_node* check_nth(const alg_expr_node* values, int i) {
    return check_is_list(values) ? alg_operand(values, i) : values;
}

bool check_between(const alg_expr_node* v, const alg_expr_node* low, const alg_expr_node* high) {
    if (!v) return false;
    if (alg_is_numeric_zero(v) && (alg_is_numeric_zero(low) || alg_is_numeric_zero(high))) return true;
    if (v->tag != TAG_REAL) return false;
    return alg_numeric_compare(v, low) != 2 && alg_numeric_compare(v, high) != 1;
}

// int(f) and intg(f) nodes whose operand holds var.
bool check_is_integer_part(const alg_expr_node* n) {
    return n && (n->tag == kCheckTagInt || n->tag == kCheckTagIntg);
}

// Runs an is_discon_bound style body in a frame; an error gives 0.
template <class Body>
int check_bounded(Body&& body) {
    int answer = 0;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        answer = body();
    });
    if (!code) return answer;
    check_reraise(code);
    cleanup_algebra_system();
    init_variable_protection();
    return 0;
}

// A result for the caller: a fatal code left in it is raised; otherwise it
// is copied out of the CAS heap with the C allocator (a failed copy is
// error 4, never an empty success) and freed there.
alg_expr_node* check_copy_out(alg_expr_node* t) {
    int fatal = 0;
    t = alg_force_errors_fatal(t, &fatal);
    if (fatal) {
        alg_delete(t);
        do_error(fatal);
    }
    alg_expr_node* copy = extern_copy(t, std::malloc);
    if (t && !copy) do_error(4);
    alg_delete(t);
    return copy;
}

} // namespace

alg_expr_node* alg_check_discontinuous_graph(alg_expr_node* f, const alg_expr_node* var) {
    if (!f) return nullptr;
    alg_expr_node *numerator, *denominator;
    alg_extract_numerator_denominator(alg_comden(alg_evaluate(alg_copy(f))), &numerator, &denominator);
    alg_delete(numerator);
    alg_expr_node* factors = alg_one();
    alg_tan_check(f, &factors);
    alg_piecewise_check(f, &factors);
    alg_check_financial_discontinuous(f, &factors);
    alg_delete(f);
    alg_expr_node* q = alg_expression_times_expression(denominator, factors);
    if (!q || q->tag != TAG_TIMES) {
        alg_expr_node* r = check_solve_factor(q, var);
        if (r && (r->tag == TAG_ERROR || check_usable_solutions(r, var))) return r;
        alg_delete(r);
        return nullptr;
    }
    alg_expr_node* all = nullptr;
    for (int i = 1; i <= q->count; ++i) {
        alg_expr_node* r = check_solve_factor(alg_copy(alg_operand(q, i)), var);
        if (r && r->tag == TAG_ERROR) {
            alg_delete(all);
            alg_delete(q);
            return r;
        }
        if (!check_usable_solutions(r, var)) {
            alg_delete(r);
            continue;
        }
        if (!all) {
            all = r;
            continue;
        }
        while (r->count > 0) alg_append(all, alg_list_pop(r));
        alg_delete(r);
    }
    alg_delete(q);
    return all;
}

alg_expr_node* extern_evaluate_find_discontinue_point(const unsigned char* flat, const char* var, int index) {
    alg_expr_node* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        init_algebra_system();
        alg_expr_node* t = alg_unserialize(flat);
        alg_expr_node* symbol = check_symbol(var);
        if (!t || !symbol) {
            alg_delete(t);
            alg_delete(symbol);
            return;
        }
        if (alg_get_angle_mode() != 1) t = preprocess_degree(t);
        check_protect_if_unprotected(symbol);
        alg_set_verify_flag(1);
        alg_set_graph_calc_ok();
        t = alg_evaluate(t);
        alg_set_verify_flag(0);
        alg_clear_graph_calc_ok();
        t = check_pick_element(t, index);
        t = alg_check_discontinuous_graph(t, symbol);
        alg_delete(symbol);
        out = check_copy_out(t);
    });
    if (!code) return out;
    check_reraise(code);
    cleanup_algebra_system();
    return nullptr;
}

alg_expr_node* alg_check_ans_between_bound_graph(alg_expr_node* list, alg_expr_node* a, alg_expr_node* b) {
    const bool ordered = alg_numeric_compare(a, b) != 1;
    alg_expr_node* low = ordered ? a : b;
    alg_expr_node* high = ordered ? b : a;
    alg_expr_node* found = nullptr;
    alg_expr_node* broke = nullptr;
    for (int i = 1; list && i <= list->count && !found && !broke; ++i) {
        const alg_expr_node* eq = alg_operand(list, i);
        if (!eq || eq->tag != TAG_EQUAL || eq->count != 2) continue;
        alg_expr_node* exact = alg_copy(eq->rest->operand);
        alg_expr_node* values = alg_approximate(alg_copy(exact));
        if (alg_type_is_present(values, TAG_CONSTN)) values = alg_discon_conn(values, low, high, &exact, 3);
        if (values && values->tag == TAG_ERROR && alg_contains_error_number(values, 1)) {
            broke = values;
            alg_delete(exact);
            break;
        }
        const int n = check_is_list(values) ? values->count : 1;
        for (int j = 1; j <= n && !found; ++j) {
            if (!check_between(check_nth(values, j), low, high)) continue;
            found = alg_create_unary(TAG_LIST, alg_copy(check_nth(exact, j)));
        }
        alg_delete(values);
        alg_delete(exact);
    }
    alg_delete(list);
    alg_delete(a);
    alg_delete(b);
    return broke ? broke : found;
}

int is_discon_bound(const alg_expr_node* list, obcd low, obcd high) {
    if (!list) return 0;
    return check_bounded([&] {
        alg_expr_node* r = alg_check_ans_between_bound_graph(alg_copy(list), exCreateReal(low), exCreateReal(high));
        const int found = check_is_list(r) ? 1 : 0;
        alg_delete(r);
        return found;
    });
}

void alg_check_int_intg_graph(const alg_expr_node* tree, const alg_expr_node* var, alg_expr_node** list) {
    if (!tree || alg_is_leaf(tree) || tree->tag == TAG_PI || tree->tag == TAG_E) return;
    if (!alg_type_is_present2(tree, kCheckTagInt, kCheckTagIntg)) return;
    alg_check_stack();
    if (check_is_integer_part(tree)) {
        if (tree->count >= 1 && alg_is_present(var, tree->first)) {
            if (!*list) *list = alg_create_tagged(TAG_LIST, 0);
            alg_append(*list, alg_copy(tree));
        }
        return;
    }
    for (int i = 1; i <= tree->count; ++i) alg_check_int_intg_graph(alg_operand(tree, i), var, list);
}

alg_expr_node* extern_evaluate_find_int_intg(const unsigned char* flat, const char* var, int index) {
    alg_expr_node* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        init_algebra_system();
        alg_expr_node* t = alg_unserialize(flat);
        alg_expr_node* symbol = check_symbol(var);
        if (!t || !symbol || !alg_type_is_present2(t, kCheckTagInt, kCheckTagIntg)) {
            alg_delete(t);
            alg_delete(symbol);
            return;
        }
        t = check_pick_element(t, index);
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_check_int_intg_graph(t, symbol, &list);
        alg_delete(t);
        alg_delete(symbol);
        out = check_copy_out(list);
    });
    if (!code) return out;
    check_reraise(code);
    cleanup_algebra_system();
    return nullptr;
}

int is_discon_bound_int_intg(const alg_expr_node* list, const char* var, obcd low, obcd high) {
    if (!list || !var) return 0;
    return check_bounded([&] {
        alg_expr_node* symbol = check_symbol(var);
        if (!symbol) return 0;
        alg_expr_node* elements = alg_copy(list);
        alg_expr_node* lowValue = exCreateReal(low);
        alg_expr_node* highValue = exCreateReal(high);
        int differs = 0;
        const int n = check_is_list(elements) ? elements->count : 1;
        for (int i = 1; i <= n && !differs; ++i) {
            const alg_expr_node* element = check_nth(elements, i);
            alg_expr_node* atLow = alg_copy(element);
            alg_expr_node* atHigh = alg_copy(element);
            alg_simple_subst_and_eval(&atLow, symbol, lowValue);
            alg_simple_subst_and_eval(&atHigh, symbol, highValue);
            differs = alg_are_same(atLow, atHigh) ? 0 : 1;
            alg_delete(atLow);
            alg_delete(atHigh);
        }
        alg_delete(elements);
        alg_delete(lowValue);
        alg_delete(highValue);
        alg_delete(symbol);
        return differs;
    });
}

char* extern_graph_check_from_string(const char* text, int space) {
    char* buffer = g_cas.text.outputBuffer;
    if (!text || !buffer) return nullptr;
    // The conversion writes a new text into the kernel buffer; the caller's
    // text stays as it is.
    int length = 0;
    int errorPosition = 0;
    if (InterMediate_ConvertLine(text, buffer, &length, &errorPosition, CAS_CHAR_BUFFER_SIZE) != 0) return nullptr;
    str_subst_for_e(buffer);
    char* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        int position = 0;
        int16_t parseCode = 0;
        alg_expr_node* t = alg_evaluate_parse(buffer, &position, &parseCode);
        if (!t) do_error(parseCode ? parseCode : 2);
        init_algebra_system();
        const bool radians = alg_get_angle_mode() == 1;
        if (!radians) t = preprocess_degree(t);
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) {
            alg_delete(t);
            do_error(2);
        }
        unset_numeric_calc_check();
        alg_expr_node* v;
        if (space) {
            v = exCreateSymbol("z");
            check_protect_if_unprotected(v);
            check_protect_name("t");
            check_protect_name("s");
        } else {
            v = alg_default_2nd_var();
            check_protect_name("t");
            check_protect_name("\xED\x6E");
        }
        check_protect_name("x");
        check_protect_name("y");

        // The equation as typed: v alone on one side keeps the other side.
        alg_expr_node* kept = nullptr;
        bool noEquation = false;
        if (t->tag == TAG_EQUAL && t->count == 2) {
            const alg_expr_node* left = t->first;
            const alg_expr_node* right = t->rest->operand;
            if (alg_are_same(left, v) && !alg_is_present(v, right)) kept = alg_copy(right);
            else if (alg_are_same(right, v) && !alg_is_present(v, left)) kept = alg_copy(left);
        }
        if (!kept) {
            t = alg_evaluate(t);
            noEquation = !alg_test_map(t, alg_is_eqn_type);
        }
        alg_expr_node* e = alg_equation_to_expression(t);
        int n = alg_degree(e, v);
        bool solved = false;
        alg_expr_node* result = nullptr;
        if (n == 1) {
            alg_set_graph_calc_ok();
            alg_expr_node* coefficients = alg_coefficient_list(alg_copy(e), v);
            alg_expr_node* x = alg_default_var();
            for (int i = 1; i <= coefficients->count; ++i) {
                const alg_expr_node* pair = alg_operand(coefficients, i);
                if (alg_is_numeric_one(pair->first) && alg_is_present(x, pair->rest->operand)) n = 0;
            }
            alg_delete(x);
            alg_delete(coefficients);
            if (n == 1) {
                alg_set_verify_flag(1);
                alg_expr_node* answer = alg_solve(alg_copy(e), v);
                alg_set_verify_flag(0);
                if (check_is_list(answer) && answer->count == 1 && answer->first->tag == TAG_EQUAL &&
                    answer->first->count == 2) {
                    result = kept ? alg_copy(kept) : alg_copy(answer->first->rest->operand);
                    solved = true;
                }
                alg_delete(answer);
            }
        }
        if (!result) result = alg_copy(e);
        alg_delete(e);
        alg_delete(kept);
        alg_delete(v);
        if (!radians) result = postprocess_degree(result);
        int fatal = 0;
        result = alg_force_errors_fatal(result, &fatal);
        if (fatal) {
            alg_delete(result);
            do_error(fatal);
        }
        if (solved || (noEquation && n != 1)) {
            result = alg_clean_for_output(result, 1);
            if (alg_ex_string_length(result) >= kCheckTextLimit) {
                alg_delete(result);
                do_error(4);
            }
            alg_ex_as_string(result, buffer);
            out = buffer;
        }
        alg_delete(result);
        init_variable_protection();
    });
    if (!code) {
        cleanup_algebra_system2();
        return out;
    }
    alg_clear_graph_calc_ok();
    check_reraise(code);
    cleanup_algebra_system();
    init_variable_protection();
    return nullptr;
}
