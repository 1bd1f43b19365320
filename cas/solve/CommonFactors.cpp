#include "cas/solve/CommonFactors.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

namespace {

// The i-th factor of x, a product's operand or x itself.
int cf_count(const alg_expr_node* x) { return x->tag == TAG_TIMES && x->count > 0 ? x->count : 1; }
const alg_expr_node* cf_factor(const alg_expr_node* x, int i) { return x->tag == TAG_TIMES && x->count > 0 ? alg_operand(x, i) : x; }

// A factor as base^k with a positive integer k below 2^15.
const alg_expr_node* cf_base(const alg_expr_node* f, int* k) {
    *k = 1;
    if (f->tag == TAG_POWER && f->count == 2 && f->rest->operand->tag == TAG_INTEGER) {
        const ip_integer* e = alg_integer_of(f->rest->operand);
        if (!ip_is_negative(e) && ip_unsigned_compare_short(e, 32767) != 1) {
            *k = static_cast<int>(ip_integer_to_long(e));
            return f->first;
        }
    }
    return f;
}

const ip_integer* cf_integer_factor(const alg_expr_node* x) {
    const alg_expr_node* f = cf_factor(x, 1);
    return f->tag == TAG_INTEGER ? alg_integer_of(f) : nullptr;
}

alg_expr_node* cf_common(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* r = alg_one();
    const ip_integer* ia = cf_integer_factor(a);
    const ip_integer* ib = cf_integer_factor(b);
    if (ia && ib && !ip_is_zero(ia) && !ip_is_zero(ib)) {
        alg_expr_node* g = exCreateInteger(ip_abs(ip_gcd(ip_copy(ia), ip_copy(ib))));
        r = alg_expression_times_expression(r, g);
    }
    for (int i = 1; i <= cf_count(a); ++i) {
        int ka;
        const alg_expr_node* base = cf_base(cf_factor(a, i), &ka);
        if (alg_is_number(base)) continue;
        for (int j = 1; j <= cf_count(b); ++j) {
            int kb;
            if (!alg_are_same(base, cf_base(cf_factor(b, j), &kb))) continue;
            const int k = ka < kb ? ka : kb;
            r = alg_expression_times_expression(r, alg_expression_to_power(alg_copy(base), alg_from_long(k)));
            break;
        }
    }
    return r;
}

} // namespace

alg_expr_node* alg_remove_and_return_gcd(alg_expr_node** a, alg_expr_node** b) {
    if (!*a || !*b || (*a)->tag == TAG_ERROR || (*b)->tag == TAG_ERROR) return alg_one();
    alg_expr_node* r = cf_common(*a, *b);
    if (alg_is_numeric_one(r)) return r;
    *a = alg_expression_divided_by_expression(*a, alg_copy(r));
    *b = alg_expression_divided_by_expression(*b, alg_copy(r));
    return r;
}

void alg_remove_gcd(alg_expr_node** a, alg_expr_node** b) { alg_delete(alg_remove_and_return_gcd(a, b)); }
