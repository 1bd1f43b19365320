/*
 * Evaluates a serialized expression at a given value of a variable, giving a tree or a complex BCD
 * number. The Cbcd entry points turn the number into a node, pass it through
 * expression_substitute, approximate the tree that comes back and write the number over the input.
 * expression_substitute peels off the With conditions, tests them with the value put in, evaluates
 * the body and, on request, tries a limit where the result is undefined. Conditions on a graph
 * partner such as y wait until the result is known. The numeric state in g_cas carries the
 * factorial flag and the cancelled term between calls, so both are read right after the
 * substitution they belong to.
 */
#include "cas/kernel/NumericSubstitution.h"

#include <cstring>

#include "cas/algebra/Simplify.h"
#include "cas/calculus/LimitMain.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/Judge.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "numbers/Cal.h"

namespace {

// Four nested conditions fit; a fifth ends the substitution with status 2.
constexpr int kNumsubMaxConditions = 4;
constexpr int kNumsubMaxPartners = 2;

bool numsub_has_symbol(const alg_expr_node* t) { return alg_type_is_present(t, TAG_SYMBOL); }

bool numsub_is_symbol(const alg_expr_node* n, const char* name) {
    return n && n->tag == TAG_SYMBOL && std::strncmp(alg_symbol_name(n), name, ALG_SYMBOL_NAME_SIZE) == 0;
}

// An error node is answered by alg_contains_error_number and not descended into. Null holds no
// error.
bool numsub_holds_error(const alg_expr_node* t, int code) {
    if (!t) return false;
    if (t->tag == TAG_ERROR) return alg_contains_error_number(t, code);
    if (alg_is_leaf(t) || t->tag == TAG_PI || t->tag == TAG_E) return false;
    // The recursion goes as deep as the tree, so the stack is checked before each descent.
    alg_check_stack();
    if (numsub_holds_error(t->first, code)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (numsub_holds_error(c->operand, code)) return true;
    return false;
}

bool numsub_is_no_solution(const alg_expr_node* t) {
    return t && (t->tag == TAG_NO_SOLUTION || alg_contains_error_number(t, 18));
}

// The partner variables of a graph function's variable.
struct NumsubPartners {
    const char* names[kNumsubMaxPartners] = {};
    int count = 0;

    // x and y are each other's partner, t has xt and yt. Any other variable without a branch here,
    // or a node that is no symbol, leaves count at 0, and the loops over partners then do nothing.
    explicit NumsubPartners(const alg_expr_node* var) {
        if (!var || var->tag != TAG_SYMBOL) return;
        const char* n = alg_symbol_name(var);
        // Read as unsigned because 0xED can be negative in a plain char and would then never
        // compare equal.
        const auto* b = reinterpret_cast<const unsigned char*>(n);
        if (numsub_is_symbol(var, "x")) {
            add("y");
        } else if (numsub_is_symbol(var, "y")) {
            add("x");
        } else if (numsub_is_symbol(var, "t")) {
            add("xt");
            add("yt");
        } else if (b[0] == 0xED && b[1] == 0x6E) {
            add("r");
        }
    }
    void add(const char* name) { names[count++] = name; }
    bool isPartner(const alg_expr_node* n) const {
        for (int i = 0; i < count; ++i)
            if (numsub_is_symbol(n, names[i])) return true;
        return false;
    }
    // Looks at the two sides themselves, not inside them: for the variable x, both y<3 and 3<y
    // count, but y+1<3 does not and is judged with the other conditions.
    bool mentionedBy(const alg_expr_node* condition) const {
        if (!condition || alg_is_leaf(condition) || condition->count < 1) return false;
        if (isPartner(condition->first)) return true;
        return condition->count >= 2 && condition->rest && isPartner(condition->rest->operand);
    }
};

// Protections taken during one substitution, given back on every way out.
class NumsubProtections {
public:
    NumsubProtections() = default;
    // A copy would give the same protections back twice.
    NumsubProtections(const NumsubProtections&) = delete;
    NumsubProtections& operator=(const NumsubProtections&) = delete;
    ~NumsubProtections() {
        for (int i = count_ - 1; i >= 0; --i) {
            alg_unprotect(held_[i]);
            alg_delete(held_[i]);
        }
    }
    // 0, or 35 when the name is a system variable's.
    int protect(const alg_expr_node* symbol) {
        // One substitution takes at most four slots: the variable, two partners, and the variable
        // again before the evaluation.
        if (!symbol || symbol->tag != TAG_SYMBOL || count_ == kSlots) return 0;
        // A node coming back means refusal and belongs to the caller; null means the name is now
        // protected.
        if (alg_expr_node* refused = alg_protect(symbol)) {
            alg_delete(refused);
            return 35;
        }
        // The release needs the symbol later, so a copy is held that does not depend on the
        // caller's node.
        held_[count_++] = alg_copy(symbol);
        return 0;
    }
    int protectName(const char* name) {
        alg_expr_node* symbol = exCreateSymbol(name);
        const int status = protect(symbol);
        alg_delete(symbol);
        return status;
    }

private:
    static constexpr int kSlots = 8;
    alg_expr_node* held_[kSlots] = {};
    int count_ = 0;
};

// The graph-calculation flag as it was on entry, set again on every way out.
class NumsubGraphFlag {
public:
    NumsubGraphFlag() : wasSet_(alg_get_graph_calc_ok() != 0) {}
    NumsubGraphFlag(const NumsubGraphFlag&) = delete;
    NumsubGraphFlag& operator=(const NumsubGraphFlag&) = delete;
    // Only sets the flag again; a flag that was clear on entry is not touched.
    ~NumsubGraphFlag() {
        if (wasSet_) alg_set_graph_calc_ok();
    }
    bool wasSet() const { return wasSet_; }

private:
    bool wasSet_;
};

// Where the relation rules leave a condition without symbols undecided, its
// truth is judged numerically.
alg_expr_node* numsub_settle(alg_expr_node* t) {
    // With a symbol left the truth may still depend on it, so the condition stays as it is and
    // numsub_verdict reports it as Open.
    if (!t || numsub_has_symbol(t)) return t;
    if (!alg_is_eqn_type(t) && !alg_is_logical_operator(t)) return t;
    return alg_judge_main(alg_create_unary(TAG_JUDGE, t));
}

// Open means that symbols remain; Error comes with a code for the caller, and only then is that
// code written.
enum class NumsubVerdict { Holds, Fails, Open, Error };

NumsubVerdict numsub_verdict(const alg_expr_node* c, int* code) {
    if (!c) return NumsubVerdict::Fails;
    if (c->tag == TAG_TRUE || alg_contains_error_number(c, 296)) return NumsubVerdict::Holds;
    if (c->tag == TAG_FALSE || c->tag == TAG_NO_SOLUTION || c->tag == TAG_UNDEFINED ||
        alg_contains_error_number(c, 297) || alg_contains_error_number(c, 18) || alg_contains_error_number(c, 251))
        return NumsubVerdict::Fails;
    // An error node without a fatal error in it yields code 0 and counts as a failed condition,
    // not as an error of the whole call.
    if (c->tag == TAG_ERROR) {
        *code = alg_get_first_fatal_error(c);
        return *code ? NumsubVerdict::Error : NumsubVerdict::Fails;
    }
    // A condition free of symbols that still has not become true counts as failed.
    return numsub_has_symbol(c) ? NumsubVerdict::Open : NumsubVerdict::Fails;
}

// What a result becomes when its condition fails: FALSE for a relation,
// the Undefined marker otherwise.
alg_expr_node* numsub_failed(alg_expr_node* result) {
    // A relation found false has become "No Solution" (error 18) already.
    const bool relation = result && (alg_is_eqn_type(result) || alg_contains_error_number(result, 18));
    alg_delete(result);
    return alg_create_tagged(relation ? TAG_FALSE : TAG_UNDEFINED, 0);
}

// A list is treated element by element, so {1, error 18} becomes {1, FALSE} and the 1 survives.
alg_expr_node* numsub_no_solution_to_value(alg_expr_node* result) {
    if (result && result->tag == TAG_LIST) {
        // The first element hangs on the list node and the others on link cells; slot points at
        // whichever pointer has to be replaced.
        alg_expr_node** slot = &result->first;
        alg_link_node* cell = result->rest;
        for (;;) {
            if (numsub_is_no_solution(*slot)) *slot = numsub_failed(*slot);
            if (!cell) break;
            slot = &cell->operand;
            cell = cell->next;
        }
        return result;
    }
    return numsub_is_no_solution(result) ? numsub_failed(result) : result;
}

// Substitute, evaluate from scratch, substitute what evaluation left.
alg_expr_node* numsub_eval_at(alg_expr_node* e, const alg_expr_node* var, const alg_expr_node* value) {
    alg_safe_subst(&e, var, value, 0);
    e = alg_reset_all_evalated(e);
    e = alg_evaluate(e);
    return apply_safe_subst(e, var, value);
}

// The kept partner conditions, with the partners replaced by the result.
alg_expr_node* numsub_check_partners(alg_expr_node* result, alg_expr_node* const* conditions, int count,
                                     const NumsubPartners& partners) {
    // With x as the variable, x^2 under y<3 at x=2 gives 4; the condition becomes 4<3, fails, and
    // the result turns into Undefined. The stored conditions are only copied, as their owner frees
    // them.
    for (int i = 0; i < count && result; ++i) {
        alg_expr_node* c = alg_copy(conditions[i]);
        // For t, a result {a, b} gives a to xt and b to yt. A result of another shape goes whole
        // to each partner.
        const bool pair = partners.count == 2 && result->tag == TAG_LIST && result->count == 2;
        for (int p = 0; p < partners.count; ++p) {
            alg_expr_node* symbol = exCreateSymbol(partners.names[p]);
            const alg_expr_node* with = pair ? alg_operand(result, p + 1) : result;
            alg_safe_subst(&c, symbol, with, 0);
            alg_delete(symbol);
        }
        c = numsub_settle(alg_evaluate(alg_reset_all_evalated(c)));
        int code = 0;
        const NumsubVerdict verdict = numsub_verdict(c, &code);
        alg_delete(c);
        // Only a clear failure discards the result; a condition that stays open or ends in an
        // error leaves it standing.
        if (verdict == NumsubVerdict::Fails) return numsub_failed(result);
    }
    return result;
}

// Limit fallback: where the value gave an undefined result, the limit there.
alg_expr_node* numsub_limit(alg_expr_node* result, const alg_expr_node* keep, const alg_expr_node* var,
                            const alg_expr_node* value) {
    // The result passed in is consumed: it is either handed back or freed in favour of what
    // replaces it.
    const bool complexMode = alg_get_result_mode() == 2;
    if (complexMode) {
        // In complex mode the expression is first tried with complex results switched off, to
        // learn whether its value there is non-real.
        const int complexOk = get_complex_result_ok();
        set_complex_result_ok(0);
        alg_set_result_mode(0);
        alg_expr_node* trial = nullptr;
        try {
            trial = numsub_eval_at(alg_copy(keep), var, value);
        } catch (...) {
            // Both settings are global, so a break or error leaving the evaluation has to put them
            // back before it travels on.
            set_complex_result_ok(complexOk);
            alg_set_result_mode(2);
            throw;
        }
        set_complex_result_ok(complexOk);
        alg_set_result_mode(2);
        const bool nonReal = numsub_holds_error(trial, 17);
        alg_delete(trial);
        // Error 17 in the trial settles the matter: the answer is error 251 and no limit is taken.
        if (nonReal) {
            alg_delete(result);
            return alg_create_error_node(251);
        }
    }
    alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
    alg_append(lim, alg_copy(keep));
    alg_append(lim, alg_copy(var));
    alg_append(lim, alg_copy(value));
    // The fourth operand makes the limit one-sided and is added only when the domain query reports
    // the point as outside. A second query, with 1 as its last argument, then picks between -1 and
    // 1.
    if (!complexMode && alg_outside_domain(keep, var, value, 0)) {
        const int direction = alg_outside_domain(keep, var, value, 1) ? -1 : 1;
        alg_append(lim, direction > 0 ? alg_one() : alg_minus_one());
    }
    alg_expr_node* limit = alg_limit_main(lim);
    // A limit that failed or came back unevaluated is no improvement, so the earlier result
    // stands.
    if (!limit || limit->tag == TAG_ERROR || limit->tag == TAG_LIM) {
        alg_delete(limit);
        return result;
    }
    alg_delete(result);
    return limit;
}

} // namespace

// Tells about the latest expression_substitute that got as far as reading its expression; the next
// one overwrites it.
int alg_substitute_had_factorial() { return g_cas.numeric.factorialFlag; }

namespace {

// slot = f(slot) for an f that consumes its tree: the slot is empty while f
// runs, so an error or a break unwinding through f does not leave the owner
// of the slot to free the tree a second time.
template <class F>
void numsub_pass(alg_expr_node*& slot, F f) {
    alg_expr_node* t = slot;
    slot = nullptr;
    slot = f(t);
}

} // namespace

// Takes ownership of value on every path and returns a tree the caller must free, or null with the
// reason in status. keep_copy makes a list evaluate as one tree and keeps the body for the limit,
// so limit_fallback has no effect without it. A null status pointer is allowed.
alg_expr_node* expression_substitute(const unsigned char* expr, const void* variable, alg_expr_node* value,
                                     int variable_is_flat, int* status, int exact_first, int keep_copy,
                                     int limit_fallback) {
    int local = 0;
    int& st = status ? *status : local;
    st = 0;
    CASBreakCheck0();
    // Everything built here is given back on the way out, also when the
    // status ends the call early.
    struct Owned {
        // The destructor frees whatever is still in these slots, so a tree that moves elsewhere
        // must leave its slot null.
        alg_expr_node* e = nullptr;
        alg_expr_node* var = nullptr;
        alg_expr_node* value = nullptr;
        alg_expr_node* keep = nullptr;
        alg_expr_node* conditions[kNumsubMaxConditions] = {};
        int conditionCount = 0;
        alg_expr_node* partnerConditions[kNumsubMaxConditions] = {};
        int partnerCount = 0;
        ~Owned() {
            alg_delete(e);
            alg_delete(var);
            alg_delete(value);
            alg_delete(keep);
            for (int i = 0; i < conditionCount; ++i) alg_delete(conditions[i]);
            for (int i = 0; i < partnerCount; ++i) alg_delete(partnerConditions[i]);
        }
        alg_expr_node* fail(int* s, int code) {
            *s = code;
            return nullptr;
        }
    } own;
    // Taken over before the first check, so a refused call frees the value as well.
    own.value = value;
    if (!expr || !variable) return own.fail(&st, 2);
    own.e = alg_unserialize(expr);
    if (!own.e) return own.fail(&st, 2);
    // Noted before evaluation, which can turn 5! into 120 and leave no trace of the factorial.
    g_cas.numeric.factorialFlag = alg_type_is_present(own.e, TAG_FACTORIAL);
    if (variable_is_flat) {
        own.var = alg_unserialize(variable);
        if (!own.var) return own.fail(&st, 2);
    } else {
        const char* name = static_cast<const char*>(variable);
        // Looks at one byte more than a name may have, which tells a name of full length from one
        // that is too long.
        if (strnlen(name, ALG_SYMBOL_NAME_SIZE + 1) > ALG_SYMBOL_NAME_SIZE) return own.fail(&st, 39);
        own.var = exCreateSymbol(name);
    }
    NumsubGraphFlag graph;
    // The flag is down only while preprocess_degree runs; the guard built above has already
    // recorded it and restores it if that call throws.
    if (alg_get_angle_mode() != 1) {
        alg_clear_graph_calc_ok();
        numsub_pass(own.e, preprocess_degree);
        if (graph.wasSet()) alg_set_graph_calc_ok();
    }
    if (exact_first) numsub_pass(own.e, alg_exact_by_mode);
    // Conditions are peeled off the root only, so a list with a With inside one of its elements is
    // refused.
    if (own.e->tag == TAG_LIST && alg_type_is_present(own.e, TAG_WITH)) return own.fail(&st, 2);

    const NumsubPartners partners(own.var);
    NumsubProtections protections;
    bool conditionsPutBack = false;
    bool approximateValue = false;
    alg_expr_node* result = nullptr;

    if (own.e->tag == TAG_WITH) {
        // Conditions are judged on exact forms even in an approximate call; the value is made
        // approximate again before it enters the body.
        if (!exact_first) {
            numsub_pass(own.e, alg_exact_by_mode);
            numsub_pass(own.value, alg_exact_by_mode);
            approximateValue = true;
        }
        // Protected before the first condition is evaluated and held until the function returns.
        if (protections.protect(own.var)) return own.fail(&st, 35);
        for (int p = 0; p < partners.count; ++p)
            if (protections.protectName(partners.names[p])) return own.fail(&st, 35);
        // Conditions from the outside in.
        while (own.e && own.e->tag == TAG_WITH) {
            // For (f|a)|b the loop stores b first and then a, and own.e ends as f.
            if (own.conditionCount == kNumsubMaxConditions || own.e->count != 2) return own.fail(&st, 2);
            alg_expr_node* body = nullptr;
            alg_expr_node* condition = nullptr;
            alg_split_first_second(own.e, &body, &condition);
            own.e = body;
            own.conditions[own.conditionCount++] = condition;
        }
        if (!own.e || alg_is_eqn_type(own.e)) return own.fail(&st, 2);
        // All conditions are checked for shape before one is evaluated, so a malformed one gives
        // status 2 even behind one that fails.
        for (int i = 0; i < own.conditionCount; ++i) {
            const alg_expr_node* c = own.conditions[i];
            if (!alg_is_eqn_type(c) && !alg_is_logical_operator(c)) return own.fail(&st, 2);
        }
        for (int i = 0; i < own.conditionCount && !result; ++i) {
            alg_expr_node*& condition = own.conditions[i];
            if (partners.mentionedBy(condition)) {
                // A partner stands for the result, which does not exist yet, so the condition
                // moves to the second array. That array is as long as the first and cannot
                // overflow.
                own.partnerConditions[own.partnerCount++] = condition;
                condition = nullptr;
                continue;
            }
            // Tested on a copy, because an open condition goes back into the tree in its original
            // form.
            alg_expr_node* c = apply_safe_subst(alg_copy(condition), own.var, own.value);
            c = numsub_settle(alg_evaluate(c));
            int code = 0;
            const NumsubVerdict verdict = numsub_verdict(c, &code);
            alg_delete(c);
            switch (verdict) {
            case NumsubVerdict::Fails:
                // Ends the loop, and the body is never evaluated.
                result = alg_create_tagged(TAG_UNDEFINED, 0);
                break;
            case NumsubVerdict::Error:
                return own.fail(&st, code);
            case NumsubVerdict::Holds:
                alg_delete(condition);
                condition = nullptr;
                break;
            case NumsubVerdict::Open:
                // An undecided condition is wrapped around the body again, so that the full
                // evaluation below gets another chance to settle it.
                own.e = alg_create_binary(TAG_WITH, own.e, condition);
                condition = nullptr;
                conditionsPutBack = true;
                break;
            }
        }
    }
    if (!result) {
        if (graph.wasSet()) {
            alg_clear_graph_calc_ok();
            set_not_eval_piecewise(1);
        }
        // Has to come before the substitution, or the exact form from the condition tests would
        // enter the body.
        if (approximateValue) numsub_pass(own.value, alg_approximate);
        if (keep_copy) own.keep = alg_copy(own.e);
        // Elements are evaluated one at a time so that a non-real one does not spoil the list: if
        // sqrt(x) gives error 17 at -1, {sqrt(x), x} becomes {Undefined, -1}.
        if (own.e->tag == TAG_LIST && !keep_copy) {
            alg_expr_node** slot = &own.e->first;
            alg_link_node* cell = own.e->rest;
            // An empty list has no first element and skips the loop.
            while (*slot) {
                numsub_pass(*slot, [&own](alg_expr_node* t) {
                    return numsub_settle(numsub_eval_at(t, own.var, own.value));
                });
                if (numsub_holds_error(*slot, 17)) {
                    alg_delete(*slot);
                    *slot = alg_create_tagged(TAG_UNDEFINED, 0);
                }
                if (!cell) break;
                slot = &cell->operand;
                cell = cell->next;
            }
            // The elements were replaced under the list node, so its flag is worked out anew.
            alg_compute_numeric_flag(own.e);
        } else {
            alg_safe_subst(&own.e, own.var, own.value, 0);
            numsub_pass(own.e, alg_reset_all_evalated);
            // After a With this is a second protection of the same variable, with its own slot and
            // its own release.
            if (protections.protect(own.var)) return own.fail(&st, 35);
            numsub_pass(own.e, alg_evaluate);
            numsub_pass(own.e, [&own](alg_expr_node* t) {
                return numsub_settle(apply_safe_subst(t, own.var, own.value));
            });
        }
        // Taken out of own, whose destructor would otherwise free the tree being returned.
        result = own.e;
        own.e = nullptr;
        // Symbols left after a condition was put back mean it may never have been decided, so
        // status 65 is given instead of a value that might not apply.
        if (conditionsPutBack && numsub_has_symbol(result)) {
            alg_delete(result);
            return own.fail(&st, 65);
        }
        // Tried for error 251 and for infinity alike. For sin(x)/x at 0 in radians, an undefined
        // quotient is replaced by the limit 1.
        if (keep_copy && limit_fallback && (numsub_holds_error(result, 251) || result->tag == TAG_INFINITY))
            result = numsub_limit(result, own.keep, own.var, own.value);
    }
    // Results of both paths arrive here, the Undefined of a failed condition included.
    result = numsub_no_solution_to_value(result);
    if (own.partnerCount > 0)
        result = numsub_check_partners(result, own.partnerConditions, own.partnerCount, partners);
    return result;
}

namespace {

// Data of another type than CNUM is not zero, so an error in an imaginary part goes on to the
// conversion and is not dropped.
bool numsub_obcd_is_zero(obcd v) {
    if (Cal_jdata_OBC(&v) != CNUM) return false;
    for (int i = 0; i < CDIGIT; ++i)
        if (v.b[i]) return false;
    return true;
}

// Goes with status 0: the caller sees a successful call whose value is undefined, and numsub_cbcd
// does not write an error over it.
void numsub_set_undefined(cbcd* value) {
    Cal_setundef_OBC(&value->re);
    Cal_setn_OBC(0, &value->im);
}

// value is input and output: both parts are read before the evaluation, and the result is written
// over them.
int numsub_cbcd_work(const unsigned char* expr, const unsigned char* variable, cbcd* value, int limit_fallback,
                     bool exact) {
    if (!expr) return 2;
    int st = 0;
    alg_expr_node* node = convert_OBCD_to_expression(value->re, &st);
    if (st) return st;
    // An infinite real part drops the imaginary one, and a zero imaginary part keeps the node
    // real, so 2+0i enters as plain 2.
    if (node->tag != TAG_INFINITY && !numsub_obcd_is_zero(value->im)) {
        alg_expr_node* im = convert_OBCD_to_expression(value->im, &st);
        if (st) {
            // Still owned here; from the call of expression_substitute on, the node is no longer
            // this function's to free.
            alg_delete(node);
            return st;
        }
        node = alg_create_binary(TAG_COMPLEX, node, im);
        alg_compute_numeric_flag(node);
    }
    if (exact) node = alg_exact(node);
    // The exact route runs without the limit fallback, whatever the caller asked for.
    alg_expr_node* result =
        expression_substitute(expr, variable, node, 1, &st, exact ? 1 : 0, 1, exact ? 0 : limit_fallback);
    if (!result) return st ? st : 27;
    // Done while the tree is still exact, so that logarithms as in ln(4)-2*ln(2) can cancel before
    // rounding leaves a remainder.
    if (exact && alg_type_is_present2(result, TAG_LN, TAG_LOG)) result = alg_simplify(result);
    result = alg_approximate(result);
    if (bcd_matrix_holds_containers(result)) {
        alg_delete(result);
        return 43;
    }
    int code = 0;
    result = alg_force_errors_fatal(result, &code);
    const bool factorial = alg_substitute_had_factorial();
    if (code) {
        alg_delete(result);
        // A non-real value, or any fatal error from an expression with a factorial, is reported as
        // undefined with status 0; other errors keep their code.
        if (code == 17 || factorial) {
            numsub_set_undefined(value);
            return 0;
        }
        return code;
    }
    st = expression_convert_CBCD(result, value);
    // With a factorial, a symbol-free result that cannot be converted is undefined too. If a
    // symbol remains, the conversion error stands.
    if (st && factorial && !numsub_has_symbol(result)) {
        numsub_set_undefined(value);
        st = 0;
    }
    alg_delete(result);
    return st;
}

// Switches decimal calculation on for the duration of the work and off again only if it was off
// before.
int numsub_cbcd(const unsigned char* expr, const unsigned char* variable, cbcd* value, int limit_fallback,
                bool exact) {
    if (!value) return 2;
    const bool decimalWasClear = !get_decimal_calc_ok();
    if (decimalWasClear) set_decimal_calc_ok(1);
    int status = 0;
    // Errors and breaks thrown inside end here as a code, so the lines below still run and restore
    // the flag. Such a code takes the place of the status, which may not have been set.
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        status = numsub_cbcd_work(expr, variable, value, limit_fallback, exact);
        CASBreakCheck0();
    });
    if (code) status = code;
    if (decimalWasClear) set_decimal_calc_ok(0);
    if (status) {
        // Both parts carry the error, so a caller that reads only one of them still meets it.
        Cal_seterr_OBC(static_cast<uint16_t>(status), &value->re);
        Cal_seterr_OBC(static_cast<uint16_t>(status), &value->im);
    }
    return status;
}

} // namespace

// The approximate route: the input is not made exact beforehand, and the caller decides about the
// limit.
int Cbcd_expression_substitute_core(const unsigned char* expr, const unsigned char* variable, cbcd* value,
                                    int limit_fallback) {
    return numsub_cbcd(expr, variable, value, limit_fallback, false);
}

// Fills a gap in the function with its limit where one is found.
int Cbcd_expression_substitute(const unsigned char* expr, const unsigned char* variable, cbcd* value) {
    return Cbcd_expression_substitute_core(expr, variable, value, 1);
}

// Leaves an undefined point undefined, with no limit standing in for it.
int Cbcd_expression_substituteSolve(const unsigned char* expr, const unsigned char* variable, cbcd* value) {
    return Cbcd_expression_substitute_core(expr, variable, value, 0);
}

int Cbcd_expression_substituteExact(const unsigned char* expr, const unsigned char* variable, cbcd* value) {
    return numsub_cbcd(expr, variable, value, 0, true);
}

int Cbcd_expression_substituteFull(const unsigned char* expr, const unsigned char* variable, cbcd* value,
                                   obcd* cancelled) {
    // Set back on every way out, a break or an error included.
    struct FullSums {
        // Initialized before the constructor body runs, so it holds the old setting and nested
        // uses restore correctly.
        uint8_t saved = g_cas.numeric.fullSums;
        FullSums() {
            g_cas.numeric.fullSums = 1;
            // Cleared first, so a term left by an earlier call cannot be taken for this one's.
            Cal_setn_OBC(0, &g_cas.numeric.cancelledTerm);
        }
        ~FullSums() { g_cas.numeric.fullSums = saved; }
        FullSums(const FullSums&) = delete;
        FullSums& operator=(const FullSums&) = delete;
    } full;
    // cancelled is filled in whatever the status, and must not be null.
    const int st = Cbcd_expression_substitute_core(expr, variable, value, 0);
    *cancelled = g_cas.numeric.cancelledTerm;
    return st;
}
