/*
 * Finds the unknowns of an expression and prepares equations for numeric solving, and also counts
 * the values a list graph yields. The variable search is a mutual recursion: alg_add_var asks for
 * the variable list of an expression, and kns_add_entry takes each entry apart, calling
 * alg_add_var again on its operands until symbols remain. The three integer-returning entries do
 * their tree work inside kft_run, so a raised error comes back as a code after the CAS heap is
 * reset. Results that must outlast that heap go to malloc'd blocks or to a stored list.
 */
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/KernelFlatTreesInternal.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/VarListNoSort.h"
#include "core/storage/ClibList.h"
#include "mathedit/intermediate/InterMediateConvert.h"

namespace {

bool kns_degrees() { return alg_get_angle_mode() != 1; }

// A null tree counts as no relation. The tag alone decides, so an equation nested deeper in the
// tree is not noticed.
bool kns_is_relation(const alg_expr_node* t) {
    return t && (t->tag == TAG_EQUAL || t->tag == TAG_NOT_EQUAL || tag_is_inequality(t->tag));
}

// Tags whose second operand is a bound variable (with four or more
// operands for the derivative, integral and arc length).
bool kns_binds_second(const alg_expr_node* t) {
    switch (t->tag) {
    case TAG_DIFF:
    case TAG_INTEGRAL:
        return t->count >= 4;
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
    case TAG_LIM:
        return t->count >= 2;
    default:
        return false;
    }
}

// Appends a symbol unless it is the excluded one, is already in the list or has a protected name.
// A refused name is skipped silently: the error tree check_protect_var hands back is deleted and
// nothing is raised.
void kns_add_symbol(const alg_expr_node* s, alg_expr_node* list, const alg_expr_node* excluded) {
    if (excluded && alg_are_same(s, excluded)) return;
    if (alg_is_member(s, list)) return;
    // One byte more than the longest name, zero filled, so a name that uses the full size is still
    // terminated.
    char name[ALG_SYMBOL_NAME_SIZE + 1] = {};
    std::memcpy(name, alg_symbol_name(s), ALG_SYMBOL_NAME_SIZE);
    if (alg_expr_node* refused = check_protect_var(name)) {
        alg_delete(refused);
        return;
    }
    // The list gets a copy because s still belongs to the tree being searched.
    alg_append(list, alg_copy(s));
}

void kns_add_entry(const alg_expr_node* e, alg_expr_node* list, const alg_expr_node* excluded);

// Operand positions count from 1 and the last one is included; starting at 3 skips the body and
// the bound variable of a sum or an integral.
void kns_add_operands_from(const alg_expr_node* e, int first, alg_expr_node* list, const alg_expr_node* excluded) {
    for (int i = first; i <= e->count; ++i) alg_add_var(alg_operand(e, i), list, excluded);
}

// Sorts out one entry of a variable list, which may be a whole subexpression and not just a
// symbol. Nested expressions come back here through alg_add_var, hence the stack check on each
// pass.
void kns_add_entry(const alg_expr_node* e, alg_expr_node* list, const alg_expr_node* excluded) {
    if (!e) return;
    alg_check_stack();
    if (e->tag == TAG_SYMBOL) {
        kns_add_symbol(e, list, excluded);
        return;
    }
    if (kns_binds_second(e)) {
        // The bound variable becomes the excluded symbol for the body and for operands 3 onward,
        // and operand 2 itself is not searched. For a sum of k*a with k from 1 to n, that leaves a
        // and n.
        const alg_expr_node* bound = alg_operand(e, 2);
        alg_add_var(e->first, list, bound);
        kns_add_operands_from(e, 3, list, bound);
        return;
    }
    if (e->tag == TAG_PROTECT || e->tag == TAG_UNPROTECT) {
        alg_add_var(e->first, list, excluded);
        return;
    }
    if (e->tag == 210) {  // strToExp: the expression it stands for
        // Evaluation takes over the tree it is given and e is read-only, so a copy is evaluated,
        // searched and then deleted.
        alg_expr_node* value = alg_evaluate(alg_copy(e));
        alg_add_var(value, list, excluded);
        alg_delete(value);
        return;
    }
    if (e->tag == TAG_USERFUNC) {
        // Arguments may come packed in a list operand, so such lists are opened one level and
        // their elements handled singly; symbols go straight to kns_add_symbol.
        for (int i = 1; i <= e->count; ++i) {
            const alg_expr_node* a = alg_operand(e, i);
            if (a && a->tag == TAG_LIST) {
                for (int j = 1; j <= a->count; ++j) {
                    const alg_expr_node* arg = alg_operand(a, j);
                    if (arg && arg->tag == TAG_SYMBOL)
                        kns_add_symbol(arg, list, excluded);
                    else
                        alg_add_var(arg, list, excluded);
                }
            } else {
                alg_add_var(a, list, excluded);
            }
        }
        return;
    }
    if (!alg_is_leaf(e) && alg_type_is_present(e, TAG_SYMBOL)) kns_add_operands_from(e, 1, list, excluded);
}

alg_expr_node* kns_parse_text(char* buffer) {
    int position = 0;
    int16_t code = 0;
    alg_expr_node* t = alg_evaluate_parse(buffer, &position, &code);
    if (code || !t) do_error(code ? code : 2);
    return t;
}

// Serialises into a block outside the CAS heap, so it survives the heap reset that follows a
// failure. Whoever holds the block must release it with free; the tree t is not deleted here.
unsigned char* kns_flat_in_malloc(alg_expr_node* t) {
    const uint16_t size = alg_sizeofW(t);
    if (size == 0) do_error(4);
    auto* block = static_cast<unsigned char*>(std::malloc(size));
    if (!block) do_error(4);
    alg_serialize(&t, block, size);
    return block;
}

} // namespace

alg_expr_node* alg_add_var(const alg_expr_node* expression, alg_expr_node* list, const alg_expr_node* excluded) {
    if (!expression || !list) return list;
    alg_expr_node* vars = alg_var_list_no_sort(expression);
    for (int i = 1; i <= vars->count; ++i) kns_add_entry(alg_operand(vars, i), list, excluded);
    alg_delete(vars);
    return list;
}

// Rewrites the tree in place and returns its possibly new root, so callers must store the result.
// For a=b the root becomes a+(-1)*b. A node is tested before its operands, so in (a=b)=c the outer
// equation is the one changed.
alg_expr_node* alg_change_first_equal(alg_expr_node* node, int* done) {
    if (!node || *done) return node;
    if (node->tag == TAG_EQUAL && node->count == 2) {
        alg_expr_node *left, *right;
        alg_split_first_second(node, &left, &right);
        *done = 1;
        return alg_create_binary(TAG_PLUS, left, alg_create_binary(TAG_TIMES, alg_minus_one(), right));
    }
    if (alg_is_leaf(node)) return node;
    alg_check_stack();
    node->first = alg_change_first_equal(node->first, done);
    // Each result is stored back because an operand may have been replaced by a new sum. The loop
    // ends as soon as one equation has been changed.
    for (alg_link_node* c = node->rest; c && !*done; c = c->next) c->operand = alg_change_first_equal(c->operand, done);
    return node;
}

int get_graph_calc_list_num(const unsigned char* flat, const char* name, int* count) {
    if (count) *count = 0;
    if (!name || std::strlen(name) > ALG_SYMBOL_NAME_SIZE) return 39;
    KftStateRestore restore;
    return kft_run([&] {
        alg_expr_node* variable = exCreateSymbol(name);
        if (alg_expr_node* refused = alg_protect(variable)) {
            alg_delete(refused);
            do_error(35);
        }
        alg_expr_node* t = kft_read_flat(flat);
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) do_error(2);
        alg_set_graph_calc_ok();
        t = alg_evaluate(t);
        alg_unprotect(variable);
        alg_delete(variable);
        // Done before the guard's own reset on the way out, so the checks below run with the
        // calculation state already put back.
        init_eval_modes();
        if (kft_matrix_of_lists(t)) do_error(8);
        if (!get_complex_result_ok() && alg_is_explicitly_complex(t)) t = alg_make_error_expression(t, 17);
        int forced = 0;
        t = alg_force_errors_fatal(t, &forced);
        if (forced) do_error(forced);
        int n = 0;
        if (t->tag == TAG_LIST) {
            // An empty list is reported as code 9, whereas a result that is no list succeeds with
            // a count of 0.
            if (t->count == 0) do_error(9);
            n = t->count;
        } else if (t->tag == TAG_FINCALC && !alg_is_leaf(t)) {
            // The longest list among the operands sets the count: lists of 3 and 5 elements give
            // 5.
            for (int i = 1; i <= t->count; ++i) {
                const alg_expr_node* a = alg_operand(t, i);
                if (a && a->tag == TAG_LIST && a->count > n) n = a->count;
            }
        }
        if (count) *count = n;
        alg_delete(t);
    });
}

int GetNumSolveVarList(const char* text, const char* folder, const char* name) {
    KftStateRestore restore;
    if (!text) return 2;
    std::vector<char> code(CAS_CHAR_BUFFER_SIZE, 0);
    int length = 0, position = 0;
    // This conversion runs before the error frame is entered, so its code is returned directly.
    if (const int e = InterMediate_ConvertLine(text, code.data(), &length, &position, CAS_CHAR_BUFFER_SIZE)) return e;
    const int failed = kft_run([&] {
        char* buffer = kft_text_to_buffer(code.data(), length);
        alg_expr_node* t = kns_parse_text(buffer);
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) do_error(2);
        int done = 0;
        t = alg_change_first_equal(t, &done);
        // Only one equation was turned into a difference, so a relation still present means a
        // second one, or an inequality, and is refused with code 2.
        if (alg_type_is_present3(t, TAG_EQUAL, TAG_NOT_EQUAL, TAG_LESS) ||
            alg_type_is_present3(t, TAG_GREATER, TAG_LESS_EQUAL, TAG_GREATER_EQUAL) || alg_type_is_present(t, TAG_ERROR))
            do_error(2);
        alg_expr_node* vars = alg_add_var(t, alg_create_tagged(TAG_LIST, 0), nullptr);
        char f[9] = {};
        char n[9] = {};
        if (folder) std::strncpy(f, folder, 8);
        if (name) std::strncpy(n, name, 8);
        if (ClibCreateList(f, n, 8, static_cast<uint32_t>(vars->count), 5)) do_error(4);
        for (int i = 1; i <= vars->count; ++i) {
            // Zero filled, so a short name is padded: x takes one byte and leaves seven zeros. The
            // stored list counts elements from 0 while operands count from 1, hence i - 1 below.
            char element[8] = {};
            const alg_expr_node* v = alg_operand(vars, i);
            const char* printed = alg_symbol_name(v);
            const size_t len = strnlen(printed, ALG_SYMBOL_NAME_SIZE);
            std::memcpy(element, printed, len);
            if (ClibSetListData(f, n, 8, static_cast<uint32_t>(i - 1), 5, element)) do_error(4);
        }
        alg_delete(vars);
        alg_delete(t);
    });
    // Called inside another calculation, the error belongs to it.
    if (failed && has_error_set()) do_error(failed);
    return failed;
}

int NumSolveExpDecomposition(const char* text, const char* variable, unsigned char** left, unsigned char** right,
                             unsigned char** variable_flat, int* error) {
    KftStateRestore restore;
    if (error) *error = 0;
    // Cleared first, so after a failure the caller finds null pointers and has nothing to free.
    if (left) *left = nullptr;
    if (right) *right = nullptr;
    if (variable_flat) *variable_flat = nullptr;
    const int decimalWas = get_decimal_calc_ok();
    set_decimal_calc_ok(1);
    // Declared outside the frame so that blocks made before an error can still be released after
    // it; entries not reached stay null, which free accepts.
    unsigned char* parts[3] = {nullptr, nullptr, nullptr};
    const int code = kft_run([&] {
        if (!text || !variable || !*variable || std::strlen(variable) > ALG_SYMBOL_NAME_SIZE) do_error(39);
        if (alg_expr_node* refused = check_protect_var(variable)) {
            alg_delete(refused);
            do_error(35);
        }
        char* buffer = kft_text_to_buffer(text, static_cast<int>(std::strlen(text)));
        alg_expr_node* t = kns_parse_text(buffer);
        init_algebra_system();
        alg_expr_node* var = exCreateSymbol(variable);
        if (alg_expr_node* refused = alg_protect(var)) {
            alg_delete(refused);
            do_error(35);
        }
        if (kns_degrees()) t = preprocess_degree(t);
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) do_error(2);
        set_not_eval_piecewise(1);
        t = alg_evaluate(t);
        if (kft_matrix_of_lists(t)) do_error(43);
        if (!get_complex_result_ok() && alg_is_explicitly_complex(t)) t = alg_make_error_expression(t, 17);
        int forced = 0;
        t = alg_force_errors_fatal(t, &forced);
        if (forced) do_error(forced);
        if (kns_degrees()) t = postprocess_degree(t);
        // Puts 1 in place of the variable in a copy; a symbol that remains is another unknown and
        // raises 65. With x as the variable, x^2=4 passes and x^2=a does not.
        alg_expr_node* probe = alg_copy(t);
        alg_expr_node* one = alg_one();
        alg_simple_subst(&probe, var, one);
        alg_delete(one);
        const bool othersLeft = alg_type_is_present(probe, TAG_SYMBOL);
        alg_delete(probe);
        if (othersLeft) do_error(65);
        alg_expr_node* l;
        alg_expr_node* r;
        if (t->tag == TAG_EQUAL && t->count == 2) {
            alg_split_first_second(t, &l, &r);
        } else if (!kns_is_relation(t) && t->tag != TAG_LIST && t->tag != TAG_MATRIX &&
                   !alg_is_logical_operator(t)) {
            // A plain expression is read as equal to zero: x^2-4 gives x^2-4 on the left and 0 on
            // the right. Other relations, lists, matrices and logical operators end in code 2.
            l = t;
            r = alg_zero();
        } else {
            do_error(2);
        }
        parts[0] = kns_flat_in_malloc(l);
        parts[1] = kns_flat_in_malloc(r);
        parts[2] = kns_flat_in_malloc(var);
        alg_unprotect(var);
    });
    set_decimal_calc_ok(decimalWas);
    if (code) {
        for (unsigned char* p : parts) std::free(p);
        if (error) *error = code;
        return 3;
    }
    // Each block passes to the caller, or is freed here when the caller gave no place for it.
    if (left) *left = parts[0]; else std::free(parts[0]);
    if (right) *right = parts[1]; else std::free(parts[1]);
    if (variable_flat) *variable_flat = parts[2]; else std::free(parts[2]);
    return 1;
}
