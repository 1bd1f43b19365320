/*
 * The handlers check the shape of their command node first, then either pull the list operand out
 * whole or build a new list from copies and free the node. An unchanged result takes the first
 * path, which spares copying the elements. Cutting, rotating and shifting flatten the operand
 * chain into a vector of borrowed pointers and copy 1-based ranges of it, so the copies must be
 * finished before the node is deleted. Sorting instead builds a table from the list and passes
 * both to the sort routines.
 */
#include "cas/linalg/ListCommands.h"

#include <climits>
#include <cstdint>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/commands/RemovedTypes.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ListSorting.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/linalg/ModularIntegers.h"

using namespace alg_err;

namespace {

// The tag alone does not qualify an operand for rotate or shift: a list that alg_mlv_syntax2
// accepts is turned away too.
bool lc_is_list(const alg_expr_node* x) { return x->tag == TAG_LIST && !alg_mlv_syntax2(x); }

// Both ends are 1-based and inclusive, hence the i - 1 into the vector. A from beyond to copies
// nothing.
void lc_copy_into(alg_appender& add, const std::vector<alg_expr_node*>& items, long from, long to) {
    for (long i = from; i <= to; ++i) add.add(alg_copy(items[static_cast<size_t>(i - 1)]));
}

alg_expr_node* lc_copy_range(const alg_expr_node* list, long from, long to) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    lc_copy_into(add, alg_list_items(list), from, to);
    return out;
}

void lc_add_undefined(alg_appender& add, long n) {
    for (long i = 0; i < n; ++i) add.add(alg_create_tagged(TAG_UNDEFINED, 0));
}

alg_expr_node* lc_sort(alg_expr_node* node, bool descending) {
    if (node->count < 1) return alg_make_error_expression(node, kArgumentCount);
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    // From here the list is held on its own and node is not used again, so the later errors
    // consume the list.
    alg_expr_node* list = alg_extract_first(node);
    if (list->tag != TAG_LIST || alg_mlv_syntax(list)) return alg_delete_and_error(list, kWrongType);
    // An empty list is its own sorted result and skips the table.
    if (list->count == 0) return list;
    for (const alg_expr_node* x : alg_list_items(list))
        if (alg_is_relation_or_list(x)) return alg_delete_and_error(list, kWrongType);
    alg_expr_node* table = sort_app_table(list);
    // A table of another kind is the answer itself and ends the sort.
    if (table->tag != TAG_LIST) return table;
    return descending ? alg_sortd_top(list, table) : alg_sorta_top(list, table);
}

// The count operand of rotate and shift: 0 and its residue or value, or the
// error code. A count holding TRUE or FALSE is no integer (16), other
// refused kinds are the wrong type (43).
int lc_count(const alg_expr_node* n, alg_expr_node** exact) {
    if (alg_is_removed_type1(n)) {
        const bool logical = alg_has_true_or_false(n) && n->tag != TAG_LIST;
        if (!logical) return kWrongType;
    }
    // The operand stays in the command node, so a copy is made exact. The integer test comes
    // afterwards, which admits a count that only becomes an integer through alg_exact.
    alg_expr_node* x = alg_exact(alg_copy(n));
    if (x->tag != TAG_INTEGER) {
        alg_delete(x);
        return kDomain;
    }
    *exact = x;
    // The exact node now belongs to the caller, who must delete it on every path.
    return 0;
}

// The shared start of rotate and shift: the list and the optional count.
// 0 with the list's operand borrowed and the exact count (or null) in
// *count; else the error code.
int lc_list_and_count(alg_expr_node* node, alg_expr_node** count) {
    *count = nullptr;
    if (node->count < 1 || node->count > 2) return kArgumentCount;
    if (!lc_is_list(node->first)) return kWrongType;
    if (node->count == 2) return lc_count(alg_operand(node, 2), count);
    return 0;
}

} // namespace

std::vector<alg_expr_node*> alg_list_items(const alg_expr_node* list) {
    std::vector<alg_expr_node*> items;
    items.reserve(list->count);
    if (list->count == 0) return items;
    items.push_back(list->first);
    // The rest field is read only when the count promises a second operand.
    for (const alg_link_node* cell = list->count >= 2 ? list->rest : nullptr; cell; cell = cell->next)
        items.push_back(cell->operand);
    return items;
}

int alg_is_relation_or_list(const alg_expr_node* x) { return alg_is_general_eqn_type(x) || x->tag == TAG_LIST; }

int alg_exact_small_integer(const alg_expr_node* x, long* v) {
    alg_expr_node* e = alg_exact(alg_copy(x));
    // The comparison is by magnitude, so the accepted values run from -2147483647 to 2147483647
    // and -2147483648 is refused. On refusal *v keeps its old value.
    const bool ok = e->tag == TAG_INTEGER && ip_unsigned_compare_long(alg_integer_of(e), INT32_MAX) != 1;
    if (ok) *v = ip_integer_to_long(alg_integer_of(e));
    alg_delete(e);
    return ok ? 1 : 0;
}

alg_expr_node* alg_sorta_main(alg_expr_node* node) { return lc_sort(node, false); }

alg_expr_node* alg_sortd_main(alg_expr_node* node) { return lc_sort(node, true); }

alg_expr_node* alg_sublist_main(alg_expr_node* node) {
    if (node->count < 1 || node->count > 3) return alg_make_error_expression(node, kArgumentCount);
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    const alg_expr_node* list = node->first;
    if (list->tag != TAG_LIST || list->count == 0 || alg_mlv_syntax2(list))
        return alg_delete_and_error(node, kWrongType);
    if (node->count == 1) return alg_extract_first(node);
    const alg_expr_node* sArg = alg_operand(node, 2);
    const alg_expr_node* eArg = node->count == 3 ? alg_operand(node, 3) : nullptr;
    if (mat_arg_is_container(sArg) || (eArg && mat_arg_is_container(eArg)))
        return alg_delete_and_error(node, kWrongType);
    const long length = list->count;
    // The end starts as the length, so a missing third operand means up to the last element.
    long s = 0, e = length;
    if (!alg_exact_small_integer(sArg, &s) || (eArg && !alg_exact_small_integer(eArg, &e)))
        return alg_delete_and_error(node, kDomain);
    // From the first element to the end is the whole list, which is handed back without copying.
    if (!eArg && s == 1) return alg_extract_first(node);
    // Past this test 1 <= s <= e <= length holds, so the cut has at least one element. With four
    // elements, 2 and 3 give the second and third, while 3 and 2 are a domain error.
    if (s < 1 || s > length || e < s || e > length) return alg_delete_and_error(node, kDomain);
    alg_expr_node* out = lc_copy_range(list, s, e);
    alg_delete(node);
    return out;
}

alg_expr_node* alg_rotate_main(alg_expr_node* node) {
    alg_expr_node* count = nullptr;
    if (const int code = lc_list_and_count(node, &count))
        return code == kArgumentCount ? alg_make_error_expression(node, code) : alg_delete_and_error(node, code);
    const int length = node->first->count;
    // This must come before the reduction below, which would otherwise divide by a length of zero.
    if (length == 0) {
        alg_delete(count);
        return alg_extract_first(node);
    }
    // k is how many leading elements move to the back. One place to the right is therefore length
    // - 1: three elements give k = 2, and the third is followed by the first two.
    int k = length - 1;
    if (count) {
        // Reducing while still a big integer lets a count of any size end up in an int. A count of
        // 7 on three elements leaves 1, so only the first element moves to the back.
        ip_integer* r = ip_mod(ip_copy(alg_integer_of(count)), ip_integer_from_long(length));
        k = ip_integer_to_long(r);
        ip_delete(r);
        alg_delete(count);
    }
    if (k == 0) return alg_extract_first(node);
    const alg_expr_node* list = node->first;
    const std::vector<alg_expr_node*> items = alg_list_items(list);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    lc_copy_into(add, items, k + 1, length);
    lc_copy_into(add, items, 1, k);
    alg_delete(node);
    return out;
}

alg_expr_node* alg_shift_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, kNonReal);
    alg_expr_node* count = nullptr;
    if (const int code = lc_list_and_count(node, &count))
        return code == kArgumentCount ? alg_make_error_expression(node, code) : alg_delete_and_error(node, code);
    const long length = node->first->count;
    // A negative value shifts to the right, so this default is one place to the right.
    long a = -1;
    if (count) {
        // The magnitude is tested before the conversion, so a huge count is clamped and not
        // converted. On four elements 9 becomes 4 and -9 becomes -4, and either one makes the
        // whole result Undefined.
        const ip_integer* n = alg_integer_of(count);
        // Only whether |n| reaches the length matters past it.
        if (ip_unsigned_compare_long(n, static_cast<uint32_t>(length)) != 2) a = ip_is_negative(n) ? -length : length;
        else a = ip_integer_to_long(n);
        alg_delete(count);
    }
    if (length == 0 || a == 0) return alg_extract_first(node);
    const alg_expr_node* list = node->first;
    alg_expr_node* out;
    if (a <= -length || a >= length) {
        out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        lc_add_undefined(add, length);
    } else if (a < 0) {
        // With three elements and a = -1, one Undefined comes first, then elements 1 to 2; the
        // length stays three.
        out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        lc_add_undefined(add, -a);
        lc_copy_into(add, alg_list_items(list), 1, length + a);
    } else {
        // With four elements and a = 2, elements 3 to 4 come first, then two Undefined.
        out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        lc_copy_into(add, alg_list_items(list), a + 1, length);
        lc_add_undefined(add, a);
    }
    alg_delete(node);
    return out;
}

alg_expr_node* alg_nlist_main(alg_expr_node* node) {
    alg_delete(node);
    return alg_create_tagged(TAG_LIST, 0);
}
