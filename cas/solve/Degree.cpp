#include "cas/solve/Degree.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int kDegreeCap = 32767;

// A non-negative integer exponent, -1 for anything else; large values come
// back as kDegreeCap + 1.
long degree_exponent(const alg_expr_node* e) {
    if (!e || e->tag != TAG_INTEGER) return -1;
    const ip_integer* v = alg_integer_of(e);
    if (ip_is_negative(v)) return -1;
    if (ip_unsigned_compare_long(v, kDegreeCap) == 1) return kDegreeCap + 1L;
    return ip_integer_to_long(v);
}

long degree_clamp(long d) { return d > kDegreeCap ? kDegreeCap : d; }

} // namespace

int alg_recursive_degree(const alg_expr_node* expr, const alg_expr_node* x, int cap) {
    if (!expr) return 0;
    alg_check_stack();
    switch (expr->tag) {
    case TAG_TIMES: {
        long sum = 0;
        for (int i = 1; i <= expr->count; ++i) sum = degree_clamp(sum + alg_recursive_degree(alg_operand(expr, i), x, cap));
        return static_cast<int>(sum);
    }
    case TAG_PLUS: {
        int best = 0;
        for (int i = 1; i <= expr->count; ++i) {
            const int d = alg_recursive_degree(alg_operand(expr, i), x, cap);
            if (d > best) best = d;
        }
        return best;
    }
    case TAG_POWER: {
        if (expr->count != 2) return 0;
        const int d = alg_recursive_degree(expr->first, x, cap);
        const long n = degree_exponent(expr->rest->operand);
        if (d == 0 || n < 0) return 0;
        if (cap && n > kDegreeCap) return kDegreeCap;
        return static_cast<int>(degree_clamp(static_cast<long>(d) * n));
    }
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
        return 0;
    default:
        if (x && x->tag == TAG_LIST) return alg_is_member(expr, x) ? 1 : 0;
        return alg_are_same(expr, x) ? 1 : 0;
    }
}

int16_t alg_degree(const alg_expr_node* expr, const alg_expr_node* x) {
    return static_cast<int16_t>(alg_recursive_degree(expr, x, 0));
}

int16_t alg_degree_max(const alg_expr_node* expr, const alg_expr_node* x) {
    return static_cast<int16_t>(alg_recursive_degree(expr, x, 1));
}
