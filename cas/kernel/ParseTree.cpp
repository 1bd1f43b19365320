/*
 * Builds expression tree nodes for operators, names, containers and bound-variable forms, choosing
 * each node's shape by the parse mode. In a lite mode subtraction and negation largely stay as
 * written; otherwise they become sums and products with a factor of -1, and variable-binding nodes
 * get a protect and unprotect pair. The builders take over the trees passed in and often reuse one
 * of them as the result, so a caller should go on with the returned pointer only. Malformed input
 * mostly comes back as an error node in place of the operands, while a failed read of a stored
 * variable raises through do_error.
 */
#include "cas/kernel/ParseTree.h"

#include <cstring>
#include <string>
#include <vector>

#include "cas/algebra/Relations.h"
#include "cas/calculus/ConstantFromInternal.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ParserTags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Vocabulary.h"

namespace {

// Any nonzero flag counts as lite, so mode 2 satisfies this test and pt_entry_line; mode 1
// satisfies this one alone and still reads stored variables.
bool pt_lite() { return get_lite_parse_flag() != 0; }
bool pt_entry_line() { return get_lite_parse_flag() == 2; }
bool pt_is(const alg_expr_node* n, uint8_t tag) { return n && n->tag == tag; }
bool pt_is_symbol(const alg_expr_node* n) { return pt_is(n, TAG_SYMBOL); }

// TAG_NOT_EQUAL is tested apart from the others because the range from TAG_EQUAL to
// TAG_GREATER_EQUAL is not relied on to cover it.
bool pt_is_relation(const alg_expr_node* n) {
    return n && ((n->tag >= TAG_EQUAL && n->tag <= TAG_GREATER_EQUAL) || n->tag == TAG_NOT_EQUAL);
}

void pt_set_numeric(alg_expr_node* n, bool on) {
    n->flags = static_cast<uint8_t>(on ? (n->flags | ALG_NUMERIC) : (n->flags & ~ALG_NUMERIC));
}

void pt_mark_final(alg_expr_node* n) {
    if (n) n->flags |= ALG_FINAL;
}

// The pointers are borrowed, and the vector is a snapshot of the chain: callers can relink or free
// the link cells afterwards and still reach the operands by index. Entry 0 is operand 1 of
// alg_operand. Null and leaf nodes give an empty vector.
std::vector<alg_expr_node*> pt_operands(const alg_expr_node* n) {
    std::vector<alg_expr_node*> ops;
    if (!n || alg_is_leaf(n)) return ops;
    ops.push_back(n->first);
    for (const alg_link_node* c = n->rest; c; c = c->next) ops.push_back(c->operand);
    return ops;
}

// The stored value of folder\name as a tree; a missing variable is error 65.
alg_expr_node* pt_stored_value(const char* folder, const char* name) {
    int status = 0, local = 0;
    unsigned char* flat = ReqVarData(name, folder, &status, &local);
    if (status == 1) do_error(65);
    if (status != 0) do_error(status);
    alg_expr_node* value = alg_unserialize(flat);
    // The flat buffer belongs to this function and is released once the tree has been built from
    // it.
    do_free(flat);
    return value;
}

// Keeps the reference by name without reading the variable: folder "main" and name "a" give the
// text main\a, and a null folder gives the name alone.
alg_expr_node* pt_direct(const char* folder, const char* name) {
    std::string text;
    if (folder) {
        text += folder;
        text += '\\';
    }
    text += name;
    return exCreateDirect(text.c_str());
}

alg_expr_node* pt_constant_node(uint8_t tag) {
    switch (tag) {
    case TAG_PI: return alg_pi();
    case TAG_E: return alg_e();
    case TAG_IMAGINARY: return alg_i();
    case TAG_INFINITY: return alg_infinity();
    // From here down to TAG_TRUE the words are represented by error nodes carrying a code. Nothing
    // is raised: the node sits in the tree like any other value.
    case TAG_IDENTITY: return alg_create_error_node(291);
    case TAG_NO_SOLUTION: return alg_create_error_node(18);
    case TAG_OVERFLOW_WORD: return alg_create_error_node(15);
    case TAG_UNDEFINED: return alg_create_error_node(251);
    case TAG_FALSE: return alg_create_error_node(297);
    case TAG_TRUE: return alg_create_error_node(296);
    default: return alg_create_tagged(tag, 0);
    }
}

// Takes over x. Only a plain symbol can carry a derivative mark; for anything else x is freed and
// error 2 is returned.
alg_expr_node* pt_derivative_mark(alg_expr_node* x, uint8_t tag) {
    if (!pt_is_symbol(x)) return alg_delete_and_error(x, 2);
    return alg_create_unary(tag, x);
}

// Searches the whole tree, so a list buried inside a sum or a function argument is found as well
// as one at the top.
bool pt_contains_container(const alg_expr_node* n) {
    if (!n) return false;
    if (alg_is_extended_container(n)) return true;
    if (alg_is_leaf(n)) return false;
    // Along the operand chain: every matrix row's entry passes here.
    if (pt_contains_container(n->first)) return true;
    for (const alg_link_node* c = n->rest; c; c = c->next)
        if (pt_contains_container(c->operand)) return true;
    return false;
}

// The derivative (tag 34, three operands) that an evaluate-at condition may
// complete, either as it stands or inside its unprotect node.
alg_expr_node* pt_point_derivative(alg_expr_node* e) {
    if (pt_is(e, PT_TAG_UNPROTECT) && e->count >= 1) e = e->first;
    if (pt_is(e, TAG_DIFF) && e->count == 3) return e;
    return nullptr;
}

// Marks as final those transforms whose third operand is the given variable, and, when a setting
// is given, whose fourth operand equals it. With a null setting the fourth operand is not looked
// at.
void pt_mark_transforms(alg_expr_node* n, uint8_t tag, const alg_expr_node* variable,
                        const alg_expr_node* setting) {
    if (!n || alg_is_leaf(n)) return;
    if (n->tag == tag) {
        const alg_expr_node* v2 = alg_operand(n, 2);
        const alg_expr_node* v3 = alg_operand(n, 3);
        if (pt_is_symbol(v2) && pt_is_symbol(v3) && variable && alg_are_same(v3, variable) &&
            (!setting || (n->count >= 4 && alg_are_same(alg_operand(n, 4), setting))))
            pt_mark_final(n);
        // The search ends at a transform whether or not it was marked; transforms nested inside
        // its operands are left alone.
        return;
    }
    // Descends only through sums, differences, products and the protect pair. A transform inside a
    // power, a quotient or a function call is therefore never marked.
    switch (n->tag) {
    case TAG_PROTECT:
    case PT_TAG_UNPROTECT:
    case TAG_MINUS:
    case TAG_TIMES:
    case TAG_PLUS:
        pt_mark_transforms(n->first, tag, variable, setting);
        for (alg_link_node* c = n->rest; c; c = c->next) pt_mark_transforms(c->operand, tag, variable, setting);
        break;
    default:
        break;
    }
}

// The rows of a bracketed argument list: 0, or the error code.
int pt_matrix_rows_check(const alg_expr_node* args) {
    // Called only when the first entry is a matrix, so first can be read as a row. Each later
    // entry must be a matrix with as many entries as the first: [[1,2][3,4]] compares 2 with 2 and
    // gives 0, [[1,2][3]] compares 1 with 2 and gives 9.
    const alg_expr_node* first = args->first;
    if (first->count >= 1 && pt_is(first->first, TAG_MATRIX)) return 43;
    for (const alg_link_node* c = args->rest; c; c = c->next) {
        if (!pt_is(c->operand, TAG_MATRIX)) return 43;
        if (c->operand->count != first->count) return 9;
    }
    return 0;
}

} // namespace

// ------------------------------------------------------------- operators

alg_expr_node* alg_concat_tagged(alg_expr_node* a, alg_expr_node* b, uint8_t tag) {
    // Joins a and b under an n-ary tag without nesting: with TAG_PLUS, x+y and z+w become one sum
    // of four operands in their written order. The numeric flag is worked out first, because a or
    // b is then changed in place.
    const bool numeric = (a->flags & ALG_NUMERIC) && (b->flags & ALG_NUMERIC);
    if (a->tag == tag) {
        if (b->tag == tag) {
            for (alg_expr_node* op : pt_operands(b)) alg_append(a, op);
            // The operands now hang under a, so only the node shell of b is freed; deleting b as a
            // tree would free them too.
            alg_free_node_shell(b);
        } else {
            alg_append(a, b);
        }
        pt_set_numeric(a, numeric);
        return a;
    }
    if (b->tag == tag) {
        alg_prepend(b, a);
        pt_set_numeric(b, numeric);
        return b;
    }
    return alg_create_binary(tag, a, b);
}

// A number is negated directly. Otherwise lite mode keeps a unary minus, and full mode multiplies
// by -1, which joins an existing product: -(x*y) becomes the three factors -1, x, y.
alg_expr_node* alg_create_unary_minus(alg_expr_node* x) {
    if (alg_is_number_tag(x)) return alg_numeric_neg(x);
    if (pt_lite()) return alg_create_unary(TAG_UNARY_MINUS, x);
    return alg_concat_tagged(alg_minus_one(), x, TAG_TIMES);
}

// An integer, alone or leading a product, absorbs the sign in both modes: a-3 becomes a+(-3) and
// a-5*x becomes a+(-5)*x. Anything else, a rational included, stays a subtraction in lite mode and
// becomes a+(-1)*b in full mode.
alg_expr_node* alg_create_minus(alg_expr_node* a, alg_expr_node* b) {
    if (pt_is(b, TAG_TIMES) && pt_is(b->first, TAG_INTEGER)) {
        b->first = alg_numeric_neg(b->first);
        return alg_concat_tagged(a, b, TAG_PLUS);
    }
    if (!pt_is(b, TAG_INTEGER)) {
        if (pt_lite()) return alg_create_binary(TAG_MINUS, a, b);
        return alg_concat_tagged(a, alg_concat_tagged(alg_minus_one(), b, TAG_TIMES), TAG_PLUS);
    }
    // Without this case lite mode would turn a-0 into a sum with a negated zero and lose the
    // subtraction.
    if (pt_lite() && alg_is_numeric_zero(b)) return alg_create_binary(TAG_MINUS, a, b);
    return alg_concat_tagged(a, alg_numeric_neg(b), TAG_PLUS);
}

// Two integers form a rational node. A product that ends in an integer takes the divisor into that
// last factor, so x*6/4 becomes x*(6/4); an integer elsewhere in the product is not used.
alg_expr_node* alg_create_divide(alg_expr_node* a, alg_expr_node* b) {
    if (pt_is(b, TAG_INTEGER)) {
        if (pt_is(a, TAG_INTEGER)) return alg_create_binary_number(TAG_RATIONAL, a, b);
        if (pt_is(a, TAG_TIMES) && a->count >= 1) {
            alg_expr_node* last = alg_last(a);
            if (pt_is(last, TAG_INTEGER)) {
                alg_expr_node* ratio = alg_create_binary_number(TAG_RATIONAL, last, b);
                // With a single factor the last operand is first itself and there is no link cell
                // to update.
                if (a->count == 1) a->first = ratio;
                else alg_last_node(a->rest)->operand = ratio;
                alg_compute_numeric_flag(a);
                return a;
            }
        }
    }
    // In full mode a divisor containing a matrix becomes a factor b^-1 placed after a, which keeps
    // the order that matrix products depend on.
    if (!pt_lite() && alg_type_is_present(b, TAG_MATRIX))
        return alg_concat_tagged(a, alg_create_binary(TAG_POWER, b, alg_minus_one()), TAG_TIMES);
    return alg_create_binary(TAG_DIVIDE, a, b);
}

alg_expr_node* alg_create_power(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary(TAG_POWER, a, b); }

alg_expr_node* alg_create_unary_plusminus(alg_expr_node* x) { return alg_create_unary(PT_TAG_PLUSMINUS, x); }

alg_expr_node* alg_create_plusminus(alg_expr_node* a, alg_expr_node* b) {
    return alg_create_binary(PT_TAG_PLUSMINUS, a, b);
}

// Equations do not chain: in a=b=c one side is already a relation, so both sides are freed and
// error 2 is returned.
alg_expr_node* alg_create_equality(alg_expr_node* a, alg_expr_node* b) {
    if (pt_is_relation(a) || pt_is_relation(b)) return alg_delete2_and_error(a, b, 2);
    return alg_create_binary_nonnumber(TAG_EQUAL, a, b);
}

// At most one side may itself have a direction, and it must match the direction of the new node;
// otherwise the node becomes error 2. The directions of a and b are read before the new node takes
// them over.
alg_expr_node* alg_create_inequality(alg_expr_node* a, alg_expr_node* b, uint8_t tag) {
    const int da = alg_inequality_direction(a);
    const int db = alg_inequality_direction(b);
    alg_expr_node* node = alg_create_binary_nonnumber(tag, a, b);
    const int dir = alg_inequality_direction(node);
    const bool stands = (da != 0 && da == dir && db == 0) || (da == 0 && (db == 0 || db == dir));
    return stands ? node : alg_make_error_expression(node, 2);
}

// For a condition x=3 on a three-operand derivative by x, the value 3 is put into the derivative
// itself and no condition node is built. Other conditions, and evaluate mode 1, give a TAG_WITH
// node with its variables protected.
alg_expr_node* alg_create_evalat(alg_expr_node* expression, alg_expr_node* condition) {
    if (is_dependent_var(condition) && alg_get_evaluate_mode() != 1) {
        alg_expr_node* d = pt_point_derivative(expression);
        if (d && alg_are_same(alg_operand(d, 2), condition->first)) {
            // The derivative at a point: the value becomes its fourth operand.
            alg_append(d, condition->rest->operand);
            // The value now belongs to the derivative. Detaching it keeps alg_delete(condition)
            // from freeing it there as well.
            condition->rest->operand = nullptr;
            alg_delete(condition);
            // Returns expression, not d: the derivative may sit inside an unprotect node, which
            // has to stay around it.
            return expression;
        }
    }
    // The variables are copied out before the condition is handed over to the new node.
    alg_expr_node* vars = alg_condition_vars(condition);
    return alg_protect_wrapper(alg_create_binary_nonnumber(TAG_WITH, expression, condition), vars);
}

alg_expr_node* alg_create_sdiff(alg_expr_node* x) { return pt_derivative_mark(x, TAG_DERIV1_MARK); }
alg_expr_node* alg_create_ddiff(alg_expr_node* x) { return pt_derivative_mark(x, TAG_DERIV2_MARK); }
alg_expr_node* alg_create_tdiff(alg_expr_node* x) { return pt_derivative_mark(x, TAG_DERIV3_MARK); }

// The argument node is not copied; it is retagged as the list that becomes the second operand of
// the call.
alg_expr_node* alg_userfunction_from_diffexp(alg_expr_node* derivative, alg_expr_node* args) {
    pt_mark_final(derivative);
    args->tag = TAG_LIST;
    return alg_create_binary_nonnumber(TAG_USERFUNC, derivative, args);
}

// ------------------------------------------------------------------ names

alg_expr_node* alg_ex_from_name(const char* name) {
    // Constants come first, so their names are not subject to the length limit below and can never
    // become symbols.
    if (const uint8_t constant = alg_constant_tag(name)) return pt_constant_node(constant);
    const size_t len = std::strlen(name);
    // A lone 2-byte code is a constant or a symbol of its bytes; a longer
    // name that starts with one keeps all its bytes.
    if (len == 2 && static_cast<unsigned char>(name[0]) == 0xE4)
        return alg_ex_from_internal(static_cast<unsigned>(static_cast<unsigned char>(name[0]) << 8 |
                                                          static_cast<unsigned char>(name[1])));
    if (len > CAS_NAME_MAX) return alg_create_error_node(2);
    return exCreateSymbol(name);
}

// The code holds the first byte in its high half, as alg_ex_from_name packs it: 0xE412 splits into
// the bytes E4 and 12. A code that is no constant thus becomes a symbol of the same two bytes.
alg_expr_node* alg_ex_from_internal(unsigned code) {
    if (const uint8_t constant = alg_constant_from_internal(code)) return pt_constant_node(constant);
    const char bytes[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
    return exCreateSymbol(bytes);
}

// On the entry line the reference stays a name. In the other modes the variable's value is read
// now and replaces the name, so a missing variable raises error 65 here.
alg_expr_node* alg_ex_from_name_with_folder(const char* folder, const char* name) {
    if (std::strlen(folder) > CAS_NAME_MAX) return alg_create_error_node(2);
    if (pt_entry_line()) return pt_direct(folder, name);
    return pt_stored_value(folder, name);
}

// On the entry line the text is kept with a leading #. Otherwise the variable must hold a string,
// and that string is used as a name.
alg_expr_node* alg_ex_from_indirect_string(const char* folder, const char* name) {
    if (pt_entry_line()) {
        std::string text = "#";
        if (folder) {
            text += folder;
            text += '\\';
        }
        text += name;
        return exCreateDirect(text.c_str());
    }
    if (folder && std::strlen(folder) > CAS_NAME_MAX) return alg_create_error_node(2);
    alg_expr_node* value = pt_stored_value(folder, name);
    if (!pt_is(value, TAG_STRING)) return alg_delete_and_error(value, 32);
    const char* text = alg_string_of(value);
    if (!text || !*text) return alg_delete_and_error(value, 38);
    if (std::strlen(text) > 18) do_error(39);
    // The stored text names a variable as "folder\name" or "name".
    const std::string whole(text);
    // The name was copied into whole first, so the work below no longer needs the value node.
    alg_delete(value);
    const size_t slash = whole.find('\\');
    // A name without a folder becomes a constant or symbol without a further read; one with a
    // folder goes on to alg_ex_from_name_with_folder, which reads that variable's value.
    if (slash == std::string::npos) return alg_ex_from_name(whole.c_str());
    const std::string f = whole.substr(0, slash), n = whole.substr(slash + 1);
    if (f.empty() || n.empty()) return alg_create_error_node(38);
    return alg_ex_from_name_with_folder(f.c_str(), n.c_str());
}

// For m[2,3] the node args holds 2 and 3; m is put before them and the same node, now with three
// operands, becomes the element node. Constants, overlong names and any count other than one or
// two indices give error 2.
alg_expr_node* alg_element_from_name(const char* name, alg_expr_node* args) {
    if (alg_constant_tag(name) || std::strlen(name) > CAS_NAME_MAX || !args || args->count < 1 || args->count > 2)
        return args ? alg_make_error_expression(args, 2) : alg_create_error_node(2);
    alg_expr_node* node = alg_prepend(args, exCreateSymbol(name));
    node->tag = PT_TAG_ELEMENT;
    return alg_compute_numeric_flag(node);
}

alg_expr_node* alg_element_from_name_with_folder(const char* folder, const char* name, alg_expr_node* args) {
    if (std::strlen(folder) > CAS_NAME_MAX || std::strlen(name) > CAS_NAME_MAX || !args || args->count < 1 ||
        args->count > 2)
        return args ? alg_make_error_expression(args, 2) : alg_create_error_node(2);
    // The operand indexed is the name itself on the entry line and the stored value in the other
    // modes. The checks above come first, so nothing is read for a malformed index.
    alg_expr_node* base = pt_entry_line() ? pt_direct(folder, name) : pt_stored_value(folder, name);
    alg_expr_node* node = alg_prepend(args, base);
    node->tag = PT_TAG_ELEMENT;
    return alg_compute_numeric_flag(node);
}

// A null args means a call without arguments and gets an empty list, so the call node has two
// operands either way. The function stays a name in every mode, unlike the variable of an element.
alg_expr_node* alg_function_from_name_with_folder(const char* folder, const char* name, alg_expr_node* args) {
    if (std::strlen(folder) > CAS_NAME_MAX)
        return args ? alg_make_error_expression(args, 2) : alg_create_error_node(2);
    alg_expr_node* list = args ? args : alg_create_tagged(TAG_LIST, 0);
    list->tag = TAG_LIST;
    alg_compute_numeric_flag(list);
    return alg_create_binary_nonnumber(TAG_USERFUNC, pt_direct(folder, name), list);
}

alg_expr_node* alg_string_from_name(const char* text) { return exCreateString(text); }

// ------------------------------------------------------------- containers

alg_expr_node* alg_list_from_args(alg_expr_node* args) {
    // Reuses the argument node, whose numeric flag is recomputed for its new tag.
    args->tag = TAG_LIST;
    return alg_compute_numeric_flag(args);
}

// Entries are either all rows or all free of containers. The first entry decides: if it is a
// matrix the row check applies, otherwise a list or matrix at any depth in any entry gives 43, as
// in [1,{2}].
alg_expr_node* alg_mat_from_args(alg_expr_node* args) {
    if (!args) return alg_create_error_node(45);
    if (args->count == 0) return alg_make_error_expression(args, 45);
    int code = 0;
    if (pt_is(args->first, TAG_MATRIX)) {
        code = pt_matrix_rows_check(args);
    } else if (pt_contains_container(args->first)) {
        code = 43;
    } else {
        for (const alg_link_node* c = args->rest; c && !code; c = c->next)
            if (pt_contains_container(c->operand)) code = 43;
    }
    if (code) return alg_make_error_expression(args, code);
    args->tag = TAG_MATRIX;
    return alg_compute_numeric_flag(args);
}

alg_expr_node* alg_append_default_var(alg_expr_node* node) { return alg_append(node, alg_default_var()); }

int alg_is_extended_container(const alg_expr_node* node) {
    return alg_is_container(node) || pt_is(node, TAG_MATRIX);
}

// True for a condition of the form symbol = value. Callers rely on it before they read
// condition->first and condition->rest.
int is_dependent_var(const alg_expr_node* node) {
    return pt_is(node, TAG_EQUAL) && node->count == 2 && pt_is_symbol(node->first);
}

// ---------------------------------------------------------- bound variables

alg_expr_node* alg_protect_wrapper(alg_expr_node* node, alg_expr_node* variable) {
    // Takes over variable on every path, so it is freed here when no wrapping is done.
    if (pt_lite() || !node || !variable || node->count < 1 || alg_is_leaf(node)) {
        alg_delete(variable);
        return node;
    }
    pt_mark_final(variable);
    // Both wrapper nodes own their variable, hence two trees. For x^2 with x=3 the result is
    // unprotect(with(protect(x^2, x), x=3), x); only the first operand goes inside the protect
    // node.
    alg_expr_node* copy = alg_copy(variable);
    node->first = alg_create_binary_nonnumber(TAG_PROTECT, node->first, variable);
    return alg_create_binary_nonnumber(PT_TAG_UNPROTECT, node, copy);
}

// Returns a new tree the caller owns: a single symbol for x=1, a list for anything else. {x=1,
// y>2} gives {x}, and a condition such as x>0 gives an empty list, not null.
alg_expr_node* alg_condition_vars(const alg_expr_node* condition) {
    if (is_dependent_var(condition)) return alg_copy(condition->first);
    alg_expr_node* vars = alg_create_tagged(TAG_LIST, 0);
    if (pt_is(condition, TAG_LIST))
        for (const alg_expr_node* member : pt_operands(condition))
            if (is_dependent_var(member)) alg_append(vars, alg_copy(member->first));
    return vars;
}

// Wraps the bases of powers found through sums and products: 2^3*5 becomes inert(2)^3*5. Exponents
// and the inside of a base are not searched.
alg_expr_node* alg_make_inert_number(alg_expr_node* node) {
    if (!node) return node;
    if (node->tag == TAG_PLUS || node->tag == TAG_TIMES) {
        if (node->count >= 1) node->first = alg_make_inert_number(node->first);
        for (alg_link_node* c = node->rest; c; c = c->next) c->operand = alg_make_inert_number(c->operand);
    } else if (node->tag == TAG_POWER && node->count >= 1) {
        node->first = alg_create_unary_nonnumber(TAG_INERT, node->first);
        alg_compute_numeric_flag(node);
    }
    return node;
}

// Replaces the first derivative of an indefinite integral by its integrand when both use the same
// variable. A higher order, an integral with limits or a different variable leaves *ref unchanged.
void alg_diff_integrate(alg_expr_node** ref) {
    alg_expr_node* d = ref ? *ref : nullptr;
    if (!pt_is(d, TAG_DIFF) || d->count != 3 || !alg_is_numeric_one(alg_operand(d, 3))) return;
    const alg_expr_node* u = d->first;
    if (!pt_is(u, PT_TAG_UNPROTECT) || u->count < 1) return;
    const alg_expr_node* integral = u->first;
    if (!pt_is(integral, TAG_INTEGRAL) || integral->count != 2) return;
    if (!alg_are_same(alg_operand(d, 2), alg_operand(integral, 2))) return;
    const alg_expr_node* integrand = integral->first;
    if (pt_is(integrand, TAG_PROTECT) && integrand->count >= 1) integrand = integrand->first;
    // The integrand lies inside d, so it has to be copied before d is deleted.
    alg_expr_node* result = alg_copy(integrand);
    alg_delete(d);
    *ref = result;
}

// Brings the conditions after the first three operands to four, seven operands in all. A node with
// seven is accepted as it stands, while counts other than 5, 6 and 7 become error 45.
alg_expr_node* alg_check_dsolve_initial_list(alg_expr_node* node) {
    if (!node || alg_is_leaf(node)) return node;
    const std::vector<alg_expr_node*> ops = pt_operands(node);
    const alg_expr_node* x = alg_operand(node, 2);
    // Keeps operands 1 to 3 and puts the given conditions after them; the
    // cells (not the operands) of the former conditions are freed.
    auto rebuild = [&](const std::vector<alg_expr_node*>& conditions) {
        // The first operand is held outside the chain, so rest is the cell of operand 2 and
        // rest->next that of operand 3.
        alg_link_node* third = node->rest->next;
        for (alg_link_node* cell = third->next; cell;) {
            alg_link_node* next = cell->next;
            do_free(cell);
            cell = next;
        }
        third->next = nullptr;
        // The count must match the shortened chain before the appends extend it again.
        node->count = 3;
        for (alg_expr_node* c : conditions) alg_append(node, c);
    };
    switch (node->count) {
    case 7:
        return node;
    case 6: {
        // The condition on the independent variable: by left side first.
        int at = 0;
        // Tries the left sides of all three conditions before any right side, so x=0 is preferred
        // to 0=x wherever it stands. The result is 1 to 3, or 0 when no condition names x.
        for (int side = 1; side <= 2 && !at; ++side)
            for (int i = 3; i < 6 && !at; ++i)
                if (pt_is(ops[i], TAG_EQUAL) && alg_are_same(alg_operand(ops[i], side), x)) at = i - 2;
        // One condition on x serves both pairs, so it is duplicated. With c1, x=0, c3 a copy goes
        // to the end; with c1, c2, x=0 the order becomes c1, x=0, x=0, c2, which leaves one
        // condition on x in each pair.
        if (at == 1) alg_append(node, alg_copy(ops[3]));
        else if (at == 2) alg_append(node, alg_copy(ops[4]));
        else if (at == 3) rebuild({ops[3], alg_copy(ops[5]), ops[5], ops[4]});
        return node;
    }
    case 5: {
        const alg_expr_node* c1 = ops[3];
        const alg_expr_node* c2 = ops[4];
        // Only two equations with function calls on the left are rewritten; any other pair is
        // returned unchanged with its five operands.
        if (!pt_is(c1, TAG_EQUAL) || !pt_is(c2, TAG_EQUAL) || !pt_is(c1->first, TAG_USERFUNC) ||
            !pt_is(c2->first, TAG_USERFUNC))
            return node;
        const alg_expr_node* dependents = ops[2];
        // The call must have exactly one argument, the point, and its function must be among the
        // members of operand 3.
        auto names_dependent = [&](const alg_expr_node* call) {
            const alg_expr_node* list = alg_operand(call, 2);
            if (!pt_is(list, TAG_LIST) || list->count != 1) return false;
            for (const alg_expr_node* v : pt_operands(dependents))
                if (alg_are_same(v, call->first)) return true;
            return false;
        };
        if (!names_dependent(c1->first) || !names_dependent(c2->first)) return alg_make_error_expression(node, 43);
        // y1(x0)=a and y2(x1)=b become y1=a, x=x0, y2=b, x=x1.
        std::vector<alg_expr_node*> conditions;
        for (const alg_expr_node* c : {c1, c2}) {
            alg_expr_node* y = alg_copy(c->first->first);
            // The copy was the function of a call and now stands as a plain left side, so the
            // final mark is removed from it.
            y->flags = static_cast<uint8_t>(y->flags & ~ALG_FINAL);
            conditions.push_back(alg_create_binary_nonnumber(TAG_EQUAL, y, alg_copy(alg_operand(c, 2))));
            conditions.push_back(alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x),
                                                             alg_copy(alg_operand(c->first, 2)->first)));
        }
        // The old conditions can go only now, since the loop copied their parts. They must be
        // deleted here because rebuild frees just the link cells.
        alg_delete(ops[3]);
        alg_delete(ops[4]);
        rebuild(conditions);
        return node;
    }
    default:
        return alg_make_error_expression(node, 45);
    }
}

// Passes no setting, so a Laplace transform is matched by its third operand alone.
void alg_check_invlaplace_laplace(alg_expr_node* node, const alg_expr_node* variable) {
    pt_mark_transforms(node, PT_TAG_LAPLACE, variable, nullptr);
}

// Marks matching transforms in the first operand of an inverse transform and returns the same
// node; any other node passes through untouched.
alg_expr_node* alg_invlaplace_laplace(alg_expr_node* node, const alg_expr_node* variable) {
    if (pt_is(node, PT_TAG_INV_LAPLACE) && node->count >= 1 && alg_type_is_present(node->first, PT_TAG_LAPLACE))
        alg_check_invlaplace_laplace(node->first, variable);
    return node;
}

// The third parameter is unnamed and has no effect on the marking. When setting is given, a
// transform needs at least four operands and an equal fourth one to be marked.
void alg_check_invforier_fourier(alg_expr_node* node, const alg_expr_node* variable, const alg_expr_node*,
                                 const alg_expr_node* setting) {
    pt_mark_transforms(node, PT_TAG_FOURIER, variable, setting);
}

alg_expr_node* alg_invforier_fourier(alg_expr_node* node, const alg_expr_node* variable,
                                     const alg_expr_node* variable2, const alg_expr_node* setting) {
    if (pt_is(node, PT_TAG_INV_FOURIER) && node->count >= 1 && alg_type_is_present(node->first, PT_TAG_FOURIER))
        alg_check_invforier_fourier(node->first, variable, variable2, setting);
    return node;
}
