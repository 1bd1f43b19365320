/*
 * Evaluates text through the CAS and decides whether two texts state equivalent answers. Each
 * entry point converts the text to a parser line, parses it, and evaluates the tree inside an
 * error frame, where failures are raised with do_error and come out as a code. Result trees are
 * copied with the caller's allocator before the CAS heap is cleared. The comparison first tries
 * the evaluated trees themselves. If they differ, it solves both sides for their unknowns, brings
 * the solutions to a canonical form and matches the two lists.
 */
#include "cas/kernel/EvalFromText.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

#include "cas/algebra/Simplify.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalDigitRounding.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

namespace {

constexpr int kVerifyBuffer = CAS_CHAR_BUFFER_SIZE;
const char kPlusMinus[] = "\xEE\x14";
// The spaces belong to the pattern, so the mark is found only when it has a space on both sides.
const char kOrCode[] = " \xE0\x05 ";

bool eft_degrees() { return alg_get_angle_mode() != 1; }

// The converted text, exponent marks rewritten; raises the converter's code.
void eft_convert(const char* text, char* out) {
    int length = 0, position = 0;
    // Null text is converted as an empty line. do_error does not return, so the exponent rewrite
    // sees only a successful conversion.
    if (const int e = InterMediate_ConvertLine(text ? text : "", out, &length, &position, kVerifyBuffer)) do_error(e);
    str_subst_for_e(out);
}

alg_expr_node* eft_parse(char* line) {
    int position = 0;
    int16_t code = 0;
    alg_expr_node* t = alg_evaluate_parse(line, &position, &code);
    // A parser that gives neither a code nor a tree is reported as 2, so callers can rely on a
    // non-null tree.
    if (code || !t) do_error(code ? code : 2);
    return t;
}

bool eft_is_equation(const alg_expr_node* t) { return t && t->tag == TAG_EQUAL && t->count == 2; }

// A solution that gives no value: an equation neither of whose sides is a
// symbol.
bool eft_not_explicit(const alg_expr_node* t) {
    // x = 3 and 3 = x both count as explicit; x + y = 3 does not.
    return eft_is_equation(t) && t->first->tag != TAG_SYMBOL && t->rest->operand->tag != TAG_SYMBOL;
}

// Null counts as 0 and any single tree as 1. For an error node this is the number of its codes.
int eft_count(const alg_expr_node* t) {
    if (!t) return 0;
    if (t->tag == TAG_LIST || t->tag == TAG_ERROR) return t->count;
    return 1;
}

// The elements of a list, or the tree itself.
std::vector<const alg_expr_node*> eft_elements(const alg_expr_node* t) {
    // The pointers are borrowed from t and stay valid only while t is neither changed nor deleted.
    std::vector<const alg_expr_node*> out;
    if (!t) return out;
    if (t->tag == TAG_LIST || t->tag == TAG_ERROR) {
        for (int i = 1; i <= t->count; ++i) out.push_back(alg_operand(t, i));
    } else {
        out.push_back(t);
    }
    return out;
}

void eft_collect_symbols(const alg_expr_node* t, alg_expr_node* list) {
    if (!t) return;
    if (t->tag == TAG_SYMBOL) {
        // The list gets its own copy, so t can be deleted afterwards.
        alg_sorted_list_add(list, alg_copy(t));
        return;
    }
    if (alg_is_leaf(t)) return;
    alg_check_stack();
    for (int i = 1; i <= t->count; ++i) eft_collect_symbols(alg_operand(t, i), list);
}

// The symbol list of one side of the verification; false when the
// comparison is no longer possible.
bool eft_symbols_of(const alg_expr_node* answers, uint8_t mode, alg_expr_node* symbols) {
    for (const alg_expr_node* e : eft_elements(answers)) {
        alg_expr_node* value = alg_evaluate(alg_copy(e));
        if (eft_is_equation(value)) {
            alg_expr_node *l, *r;
            alg_split_first_second(value, &l, &r);
            // l = r becomes the single tree l + (-1) * r, so one walk collects the symbols of both
            // sides. The two halves now belong to the new tree, which is deleted below.
            value = alg_create_binary(TAG_PLUS, l, alg_create_binary(TAG_TIMES, alg_minus_one(), r));
        } else if (!check_nosol_etc2(value) && mode != 255) {
            // A bare expression such as x + 3 is neither an equation nor a no-solution result, and
            // it ends the comparison. Mode 255, the mixed and/or case, lets it pass.
            alg_delete(value);
            return false;
        }
        eft_collect_symbols(value, symbols);
        alg_delete(value);
    }
    return true;
}

// An equation symbol = a negative real.
bool eft_negative_solution(const alg_expr_node* s) {
    return eft_is_equation(s) && s->first->tag == TAG_SYMBOL && alg_is_negative_real(s->rest->operand);
}

// The solutions of every answer for every unknown.
alg_expr_node* eft_solutions(const alg_expr_node* answers, const alg_expr_node* unknowns, uint8_t mode, int assume) {
    // Every answer is solved for every unknown, so two answers and two unknowns make four solve
    // calls. The return value is a non-empty list or a bare error node, and the caller owns it.
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (const alg_expr_node* e : eft_elements(answers)) {
        for (int j = 1; j <= unknowns->count; ++j) {
            alg_expr_node* answer =
                alg_evaluate(alg_create_binary(TAG_SOLVE, alg_copy(e), alg_copy(alg_operand(unknowns, j))));
            if (answer && answer->tag == TAG_LIST) {
                for (int k = 1; k <= answer->count; ++k) {
                    const alg_expr_node* s = alg_operand(answer, k);
                    // With assume 2 the unknowns stand for positive values, so from a list {x =
                    // -2, x = 2} only x = 2 is kept.
                    if (assume == 2 && eft_negative_solution(s)) continue;
                    alg_sorted_list_add(out, alg_copy(s));
                }
                alg_delete(answer);
            } else {
                alg_append(out, answer);
            }
        }
    }
    // Answers joined by "and" hold together, so {x = 1, y = 2} becomes a list with one
    // and-expression. Matching then takes the system as a whole instead of accepting its parts one
    // by one.
    if (answers->tag == TAG_LIST && mode == 2 && out->count > 1) {
        alg_expr_node* all = alg_copy(out->first);
        for (int i = 2; i <= out->count; ++i) all = alg_create_binary(TAG_AND, all, alg_copy(alg_operand(out, i)));
        alg_delete(out);
        out = alg_create_unary(TAG_LIST, alg_evaluate(all));
    }
    // A lone error is taken out of its list, because the caller recognises a failed side by the
    // error tag at the root.
    if (out->count == 1 && out->first->tag == TAG_ERROR) {
        alg_expr_node* only = alg_copy(out->first);
        alg_delete(out);
        return only;
    }
    // Nothing left, for instance after dropping negative solutions, gives code 18, which
    // check_nosol_etc2 counts as no solution.
    if (out->count == 0) return alg_make_error_expression(out, 18);
    return out;
}

bool eft_matched(const alg_expr_node* c, const alg_expr_node* p) {
    // The order runs from cheap to costly: plain comparison first, then up to 201 trial values for
    // a constant, then simplification.
    return alg_is_member(c, p) || alg_are_same(c, p) || try_subst_constn2(c, p) || try_simplify_expression2(c, p);
}

// The canonical forms of a list's elements; notes a solution that is not
// explicit.
alg_expr_node* eft_canonical(const alg_expr_node* list, bool* notExplicit) {
    // Gives one output element for each input element, in the same order. notExplicit is only ever
    // set to true, so the caller has to start it at false.
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (const alg_expr_node* e : eft_elements(list)) {
        alg_expr_node* c = swap_expression2(alg_copy(e));
        if (eft_not_explicit(c)) *notExplicit = true;
        alg_append(out, c);
    }
    return out;
}

bool eft_holds_symbol(const alg_expr_node* t) { return alg_type_is_present(t, TAG_SYMBOL) || (t && t->tag == TAG_SYMBOL); }

// Consumes t and returns the tree to use in its place, so x + 3 becomes |x| + 3. User functions
// and parts without symbols stay as they are.
alg_expr_node* eft_make_abs(alg_expr_node* t) {
    if (!t) return t;
    if (t->tag == TAG_SYMBOL) return alg_create_unary(TAG_ABS, t);
    if (t->tag == TAG_USERFUNC || alg_is_leaf(t) || !eft_holds_symbol(t)) return t;
    alg_check_stack();
    if ((t->tag == TAG_PROTECT || t->tag == TAG_UNPROTECT) && t->count >= 2) {
        // The second operand is copied because t itself, still holding it, becomes the first half
        // of the new node.
        alg_expr_node* condition = alg_create_binary(TAG_GREATER, alg_copy(t->rest->operand), alg_zero());
        return alg_create_binary(TAG_WITH, t, condition);
    }
    // The result is stored back, since a symbol operand is replaced by a new node around it.
    t->first = eft_make_abs(t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = eft_make_abs(c->operand);
    return t;
}

void eft_make_positive(alg_expr_node* t) {
    if (!t) return;
    if (t->tag == TAG_SYMBOL) {
        // Only the low three bits are replaced: 0x14 becomes 0x13, with the higher bits kept. The
        // node stays in place, so no pointer to it changes.
        alg_symbol_assumptions(t) = static_cast<uint8_t>((alg_symbol_assumptions(t) & ~7) | 3);
        return;
    }
    if (alg_is_leaf(t)) return;
    alg_check_stack();
    eft_make_positive(t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) eft_make_positive(c->operand);
}

// Flattens nested and-nodes into list.
void eft_and_parts(alg_expr_node* t, alg_expr_node* list) {
    if (t->tag == TAG_AND) {
        // The operands are copied out before the and-node is deleted. a and (b and c) therefore
        // puts three separate parts into list.
        for (int i = 1; i <= t->count; ++i) eft_and_parts(alg_copy(alg_operand(t, i)), list);
        alg_delete(t);
        return;
    }
    // Each part is turned round before insertion, so equal inequalities written in opposite
    // directions sort alike.
    alg_sorted_list_add(list, swap_expression2(t));
}

// Replaces every constn node of t by v; 1 when there was one.
int eft_put_constant(alg_expr_node** slot, const alg_expr_node* v) {
    alg_expr_node* t = *slot;
    if (!t) return 0;
    if (t->tag == TAG_CONSTN) {
        alg_delete(t);
        *slot = alg_copy(v);
        return 1;
    }
    if (alg_is_leaf(t)) return 0;
    int any = eft_put_constant(&t->first, v);
    // The |= form calls the function for every operand even after a hit, so no constant is left
    // behind.
    for (alg_link_node* c = t->rest; c; c = c->next) any |= eft_put_constant(&c->operand, v);
    return any;
}

} // namespace

alg_expr_node* alg_make_val_abs2(alg_expr_node* tree) { return eft_make_abs(tree); }

alg_expr_node* alg_make_val_pos2(alg_expr_node* tree) {
    eft_make_positive(tree);
    return tree;
}

// Flattens a tree joined by one kind of connective into a list and consumes it. Mode must start at
// 0 and becomes 1 for "or", 2 for "and", or 255 once both kinds occur. a or (b or c) gives {a, b,
// c} with mode 1; a or (b and c) gives {a, b and c} with mode 255.
alg_expr_node* alg_make_list_from_or_expression2(alg_expr_node* tree, uint8_t* mode) {
    if (!tree) return tree;
    if (tree->tag == TAG_TRUE || alg_contains_error_number(tree, 296)) {
        alg_delete(tree);
        // True becomes 0 = 0 and false becomes 1 = 0, so the later steps meet ordinary equations.
        return alg_create_binary(TAG_EQUAL, alg_zero(), alg_zero());
    }
    if (tree->tag == TAG_FALSE || alg_contains_error_number(tree, 297)) {
        alg_delete(tree);
        return alg_create_binary(TAG_EQUAL, alg_one(), alg_zero());
    }
    if ((tree->tag != TAG_OR && tree->tag != TAG_AND) || tree->count != 2) return tree;
    const uint8_t kind = tree->tag == TAG_OR ? 1 : 2;
    if (*mode == 0) {
        *mode = kind;
    } else if (*mode != kind) {
        *mode = 255;
        // A part of the other kind stays whole. Flattening it would lose which parts belong
        // together.
        return tree;
    }
    alg_expr_node *a, *b;
    alg_split_first_second(tree, &a, &b);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* part : {a, b}) {
        part = alg_make_list_from_or_expression2(part, mode);
        if (part->tag == TAG_LIST) {
            for (int i = 1; i <= part->count; ++i) alg_append(list, alg_copy(alg_operand(part, i)));
            alg_delete(part);
        } else {
            alg_append(list, part);
        }
    }
    return list;
}

// Evens out details that should not make two answers differ, and returns the node to use in place
// of tree.
alg_expr_node* alg_clean_floats_verify2(alg_expr_node* tree) {
    if (!tree) return tree;
    if (tree->tag == TAG_CONSTN) {
        alg_delete(tree);
        // Every arbitrary constant gets the same argument, so two solutions numbered differently
        // still compare equal.
        return alg_create_unary(TAG_CONSTN, alg_one());
    }
    if (tree->tag == TAG_REAL) {
        obcd v = alg_real_of(tree);
        if (is_tiny(v)) {
            alg_delete(tree);
            // The replacement is the integer zero, which compares equal to an exact 0 on the other
            // side.
            return alg_zero();
        }
        // The rounded number is written back only when the call returns 0; otherwise the node
        // keeps its value.
        if (!Cal_cintx_OBC(&v, 6)) alg_set_real(tree, v);
        return tree;
    }
    if (alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = alg_clean_floats_verify2(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_clean_floats_verify2(c->operand);
    // Cleaning may have turned one of the parts into zero, so the complex node is evaluated again.
    if (tree->tag == TAG_COMPLEX) tree = alg_evaluate_node(tree);
    return tree;
}

// Gives equivalent relations one form: 3 > x becomes x < 3, and the parts of an and-expression are
// flattened and sorted. Consumes tree.
alg_expr_node* swap_expression2(alg_expr_node* tree) {
    if (!tree) return tree;
    if (tree->tag == TAG_AND) {
        alg_expr_node* parts = alg_create_tagged(TAG_LIST, 0);
        eft_and_parts(tree, parts);
        // The sorted list is relabelled as an and-node, so b and a comes out the same as a and b.
        parts->tag = TAG_AND;
        return alg_clean_floats_verify2(parts);
    }
    if ((tree->tag == TAG_GREATER || tree->tag == TAG_GREATER_EQUAL) && tree->count == 2) {
        alg_expr_node *a, *b;
        // The new tag is chosen before the split, after which tree is no longer used as the old
        // node.
        const uint8_t turned = tree->tag == TAG_GREATER ? TAG_LESS : TAG_LESS_EQUAL;
        alg_split_first_second(tree, &a, &b);
        tree = alg_create_binary(turned, b, a);
    }
    return alg_clean_floats_verify2(tree);
}

// Rewrites the text in place as alternatives joined by the or mark, one for each choice of signs.
// The text is left as it was when it has no +- sign, when one follows a quotation mark, or when
// the result would not fit.
void str_subst_for_plus_minus2(char* text) {
    if (!text) return;
    const std::string line(text);
    int count = 0;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '"') quoted = true;
        if (c == 0xEE && i + 1 < line.size() && line[i + 1] == kPlusMinus[1]) {
            if (quoted) return;
            ++count;
        }
        // Steps over the second byte of a two-byte character, so that byte is never mistaken for a
        // quotation mark or a lead byte.
        if (c >= 0x80 && i + 1 < line.size()) ++i;
    }
    if (count == 0) return;
    const size_t length = line.size();
    if (length + static_cast<size_t>(count) * (length + 4) > static_cast<size_t>(kVerifyBuffer)) return;
    // The first +- of an alternative (a 2-byte character, never a second byte).
    auto findPlusMinus = [](const std::string& s) -> size_t {
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == 0xEE && s[i + 1] == kPlusMinus[1]) return i;
            if (c >= 0x80) ++i;
        }
        return std::string::npos;
    };
    std::vector<std::string> pending;
    // The line is cut at its existing or marks first, so a sign multiplies only its own
    // alternative.
    for (size_t start = 0;;) {
        const size_t at = line.find(kOrCode, start);
        pending.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + std::strlen(kOrCode);
    }
    std::vector<std::string> done;
    while (!pending.empty()) {
        std::string alt = pending.front();
        pending.erase(pending.begin());
        const size_t at = findPlusMinus(alt);
        if (at == std::string::npos) {
            done.push_back(alt);
            continue;
        }
        std::string minus = alt, plus = alt;
        minus.replace(at, 2, 1, '-');
        plus.replace(at, 2, 1, '+');
        // Both variants go back to the front, which keeps the order and lets further signs expand.
        // With two signs, a+-b+-c gives a-b-c, a-b+c, a+b-c, a+b+c.
        pending.insert(pending.begin(), {minus, plus});
    }
    std::string out;
    for (size_t i = 0; i < done.size(); ++i) {
        if (i) out += kOrCode;
        out += done[i];
    }
    // The real size decides here, with one byte kept for the terminating zero.
    if (out.size() < static_cast<size_t>(kVerifyBuffer)) std::memcpy(text, out.c_str(), out.size() + 1);
}

// These outcomes can come as their own tags or as codes in an error node, so both forms are
// checked.
int check_nosol_etc2(const alg_expr_node* tree) {
    if (!tree) return 0;
    if (tree->tag == TAG_TRUE || tree->tag == TAG_FALSE || tree->tag == TAG_NO_SOLUTION) return 1;
    return alg_contains_error_number(tree, 296) || alg_contains_error_number(tree, 297) ||
           alg_contains_error_number(tree, 18);
}

// Looks for an integer from -100 to 100 that turns a general solution into the given one: x = 180
// * constn meets x = 360 at 2. All constants take the same value in one trial. It applies only
// when list has a constant and solution has none.
int try_subst_constn2(const alg_expr_node* solution, const alg_expr_node* list) {
    if (!solution || !list || !alg_type_is_present(list, TAG_CONSTN) || alg_type_is_present(solution, TAG_CONSTN))
        return 0;
    for (int v = -100; v <= 100; ++v) {
        alg_expr_node* value = alg_from_long(v);
        // A fresh copy of list is used for each value, because the substitution and the evaluation
        // consume it.
        alg_expr_node* candidate = alg_copy(list);
        eft_put_constant(&candidate, value);
        alg_delete(value);
        candidate = alg_evaluate(candidate);
        const bool found = alg_is_member(solution, candidate) || alg_are_same(solution, candidate);
        alg_delete(candidate);
        if (found) return 1;
    }
    return 0;
}

// Catches equal values written differently. Both equations need the same symbol on the left; then
// the right sides are compared by difference and, failing that, by quotient.
int try_simplify_expression2(const alg_expr_node* equation, const alg_expr_node* list) {
    if (!eft_is_equation(equation) || equation->first->tag != TAG_SYMBOL) return 0;
    for (const alg_expr_node* e : eft_elements(list)) {
        if (!eft_is_equation(e) || !alg_are_same(e->first, equation->first)) continue;
        const alg_expr_node* mine = equation->rest->operand;
        const alg_expr_node* theirs = e->rest->operand;
        alg_expr_node* difference = alg_simplify(alg_evaluate(alg_create_binary(
            TAG_PLUS, alg_copy(theirs), alg_create_binary(TAG_TIMES, alg_minus_one(), alg_copy(mine)))));
        const bool zero = alg_is_numeric_zero(difference);
        alg_delete(difference);
        if (zero) return 1;
        // The quotient below would divide by this side, so a zero is settled by the difference
        // alone.
        if (alg_is_numeric_zero(mine)) continue;
        alg_expr_node* ratio = alg_simplify(alg_evaluate(alg_create_binary(
            TAG_TIMES, alg_copy(theirs), alg_create_binary(TAG_POWER, alg_copy(mine), alg_minus_one()))));
        const bool one = alg_is_numeric_one(ratio);
        alg_delete(ratio);
        if (one) return 1;
    }
    return 0;
}

// A tree without a WITH node is simply evaluated. Otherwise the graph calculation switch is on for
// the evaluation and the conversion to exact form, and cleared afterwards.
alg_expr_node* alg_evaluate_without_evalat(alg_expr_node* tree) {
    if (!alg_type_is_present(tree, TAG_WITH)) return alg_evaluate(tree);
    alg_set_graph_calc_ok();
    tree = alg_exact(alg_evaluate(tree));
    alg_clear_graph_calc_ok();
    return tree;
}

// Returns 1 when each element of the shorter list has a match in the longer one, but only if sb is
// at least as long as sa. One solution against two containing it gives 1 with a "more" status; two
// against one gives 0. With equal counts sb is checked against sa.
int alg_compare_solution_lists2(const alg_expr_node* sa, const alg_expr_node* sb, int flag, int* status) {
    const int na = eft_count(sa);
    const int nb = eft_count(sb);
    bool notExplicit = false;
    int result = 0;
    if (nb == na || nb > na) {
        const alg_expr_node* reference = nb == na ? sa : sb;
        const alg_expr_node* other = nb == na ? sb : sa;
        alg_expr_node* p = eft_canonical(reference, &notExplicit);
        result = 1;
        for (const alg_expr_node* e : eft_elements(other)) {
            alg_expr_node* c = swap_expression2(alg_copy(e));
            if (eft_not_explicit(c)) notExplicit = true;
            if (!eft_matched(c, p)) result = 0;
            alg_delete(c);
        }
        alg_delete(p);
        // Reports that sb holds solutions beyond those of sa; flag only chooses which of the two
        // statuses says so.
        if (result && nb > na && status) *status = flag ? VERIFY_MORE_FLAGGED : VERIFY_MORE;
    } else {
        bool ignored = false;
        // With more solutions in sa the answer is already 0. The canonical forms are built just to
        // learn whether a solution is not explicit, and are dropped at once.
        alg_delete(eft_canonical(sa, &notExplicit));
        alg_delete(eft_canonical(sb, &ignored));
        notExplicit = notExplicit || ignored;
    }
    // This test comes last, so it overrides both a match and the status set above.
    if (notExplicit) {
        // Solutions that are no explicit values cannot show that the texts
        // agree: the check answers "not equivalent" and says why.
        if (status) *status = VERIFY_NOT_EXPLICIT;
        return 0;
    }
    return result;
}

alg_expr_node* extern_evaluate_from_string(const char* text, extern_alloc_fn alloc, int* code) {
    if (code) *code = 0;
    // Works in the shared output buffer; without one the call ends with 4 before a frame is
    // opened.
    char* buffer = g_cas.text.outputBuffer;
    if (!buffer) {
        if (code) *code = 4;
        return nullptr;
    }
    int brk = 0;
    alg_expr_node* out = nullptr;
    int failed = alg_run_guarded([&] {
        eft_convert(text, buffer);
        // brk lives outside the body, so after the unwinding a user break can still be told from
        // other failures.
        brk = BreakCheck();
        if (brk) do_error(brk);
        alg_expr_node* t = eft_parse(buffer);
        init_algebra_system();
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) do_error(2);
        unset_numeric_calc_check();
        if (eft_degrees()) t = preprocess_degree(t);
        t = alg_evaluate(t);
        if (eft_degrees()) t = postprocess_degree(t);
        int forced = 0;
        t = alg_force_errors_fatal(t, &forced);
        if (forced) do_error(forced);
        out = extern_copy(t, alloc);
        // A tree that could not be copied is raised as 4, so a null result comes with a code.
        if (t && !out) do_error(4);
        alg_delete(t);
    });
    if (!failed) {
        cleanup_algebra_system2();
        return out;
    }
    extern_reraise(failed);
    if (code) *code = brk ? brk : failed;
    cleanup_algebra_system();
    return nullptr;
}

alg_expr_node* extern_evaluate_from_string_w_exact2(const char* text, extern_alloc_fn alloc, int* code, int assume,
                                                    int mode, int* has_with) {
    if (code) *code = 0;
    CalcBusyDispON();
    // Uses its own buffer, so the shared output buffer keeps its content.
    std::vector<char> buffer(kVerifyBuffer, 0);
    int brk = 0;
    alg_expr_node* out = nullptr;
    const int failed = alg_run_guarded([&] {
        eft_convert(text, buffer.data());
        brk = BreakCheck();
        if (brk) do_error(brk);
        alg_expr_node* t = eft_parse(buffer.data());
        init_algebra_system();
        if (eft_degrees()) t = preprocess_degree(t);
        if (alg_type_is_present3(t, TAG_LU, TAG_QR, TAG_PIECEWISE)) do_error(VERIFY_UNSUPPORTED);
        unset_numeric_calc_check();
        t = alg_exact(t);
        // With assume 2 the symbols are taken as positive: mode 2 writes this into the tree as
        // absolute values, other modes only mark the symbols.
        if (assume == 2 && mode == 2)
            t = alg_make_val_abs2(t);
        else if (assume == 2)
            t = alg_make_val_pos2(t);
        // has_with is set but never cleared, so the caller must start it at 0.
        if (mode == 0 && alg_type_is_present(t, TAG_WITH) && has_with) *has_with = 1;
        t = alg_evaluate(t);
        if (eft_degrees()) t = postprocess_degree(t);
        int forced = 0;
        t = alg_force_errors_fatal(t, &forced);
        if (forced) do_error(forced);
        out = extern_copy(t, alloc);
        if (t && !out) do_error(4);
        alg_delete(t);
    });
    // Runs after success and failure alike. out survives because it lives in the caller's memory,
    // but no other tree in the CAS heap may be needed after this call.
    do_free_all();
    if (!failed) return out;
    if (code) *code = brk ? brk : failed;
    return nullptr;
}

// Returns 1 when the two texts are equivalent, otherwise 0. status then holds the break or error
// code, or a verification status that explains or qualifies the answer.
int extern_evaluate_from_string_equation2(const char* text1, const char* text2, int* status, int assume, int flag,
                                          int* has_with) {
    if (status) *status = 0;
    CalcBusyDispON();
    if (const int brk = BreakCheck()) {
        if (status) *status = brk;
        return 0;
    }
    std::vector<char> buffer(kVerifyBuffer, 0);
    int result = 0;
    int verifyStatus = 0;
    const int failed = alg_run_guarded([&] {
        alg_expr_node* trees[2] = {nullptr, nullptr};
        const char* texts[2] = {text1, text2};
        for (int i = 0; i < 2; ++i) {
            eft_convert(texts[i], buffer.data());
            // The signs are expanded while the line is still text, so the parser sees ordinary
            // alternatives.
            str_subst_for_plus_minus2(buffer.data());
            if (noncase_match(buffer.data(), "No Solution")) {
                // This text is not parsed; it gets a node of its own, which check_nosol_etc2
                // recognises.
                trees[i] = alg_create_tagged(TAG_NO_SOLUTION, 0);
                continue;
            }
            int forced = 0;
            trees[i] = alg_force_errors_fatal(eft_parse(buffer.data()), &forced);
            if (forced) do_error(forced);
        }
        init_algebra_system();
        for (alg_expr_node*& t : trees)
            if (eft_degrees()) t = preprocess_degree(t);
        for (alg_expr_node* t : trees) {
            if (alg_type_is_present3(t, TAG_LU, TAG_QR, TAG_PIECEWISE)) {
                // The return leaves only the body: the frame closes normally, the answer stays 0,
                // and this status reaches the caller at the end.
                verifyStatus = VERIFY_UNSUPPORTED;
                return;
            }
        }
        unset_numeric_calc_check();
        for (alg_expr_node*& t : trees) {
            t = alg_exact(t);
            if (assume == 2) t = alg_make_val_pos2(t);
            if (alg_type_is_present(t, TAG_WITH) && has_with) *has_with = 1;
        }
        for (alg_expr_node*& t : trees) {
            init_algebra_system();
            int forced = 0;
            t = alg_force_errors_fatal(alg_evaluate_without_evalat(t), &forced);
            if (forced) do_error(forced);
        }
        // The same tree, or the same once inequalities are turned round.
        alg_expr_node* turned0 = swap_expression2(alg_copy(trees[0]));
        alg_expr_node* turned1 = swap_expression2(alg_copy(trees[1]));
        const bool same = alg_are_same(trees[0], trees[1]) || alg_are_same(turned0, turned1);
        alg_delete(turned0);
        alg_delete(turned1);
        // Equal trees settle the question without solving anything.
        if (same) {
            result = 1;
            return;
        }
        // One mode serves both texts, so an "or" in the first and an "and" in the second also end
        // up as 255.
        uint8_t mode = 0;
        alg_expr_node* a = alg_make_list_from_or_expression2(trees[0], &mode);
        alg_expr_node* b = alg_make_list_from_or_expression2(trees[1], &mode);
        alg_expr_node* va = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* vb = alg_create_tagged(TAG_LIST, 0);
        // Returning here leaves the answer at 0 and the trees undeleted; do_free_all below clears
        // them.
        if (!eft_symbols_of(a, mode, va) || !eft_symbols_of(b, mode, vb)) return;
        alg_expr_node* unknowns = alg_create_tagged(TAG_LIST, 0);
        for (int i = va->count; i >= 1; --i) {
            const alg_expr_node* s = alg_operand(va, i);
            // Shared symbols are the unknowns: {x, y} and {y, z} give y. If the second side has no
            // symbols, all of the first side's are taken. If nothing is shared, as with {a, b} and
            // {c}, the last pass takes a.
            if (alg_is_member(s, vb) || vb->count == 0 || (i == 1 && unknowns->count == 0))
                alg_append(unknowns, alg_copy(s));
        }
        // Reached when the first side has no symbols at all; solving still needs a variable.
        if (unknowns->count == 0) alg_append(unknowns, alg_default_var());
        alg_expr_node* sa = eft_solutions(a, unknowns, mode, assume);
        alg_expr_node* sb = eft_solutions(b, unknowns, mode, assume);
        // Two failed sides agree only when their error nodes are the same, for example when both
        // hold code 18.
        if (sa->tag == TAG_ERROR && sb->tag == TAG_ERROR) {
            result = alg_are_same(sa, sb) ? 1 : 0;
            return;
        }
        result = alg_compare_solution_lists2(sa, sb, flag, &verifyStatus);
    });
    do_free_all();
    if (failed) {
        if (status) *status = failed;
        return 0;
    }
    if (status) *status = verifyStatus;
    return result;
}
