// sin(c pi) for a rational c was approximated as the sine of the decimal
// product c * 3.14159265358979: near a zero or a pole the product keeps few
// of its digits (tan(89.9999 degrees) showed 572957.7958 for 572957.7951,
// sin(179.9999 degrees) a wrong eighth digit). Here c is folded exactly, in
// rational arithmetic, into the first eighth of a turn, and only the folded
// angle becomes a decimal, in grads, where the kernel takes it as it is.
#include "cas/kernel/PiMultipleTrig.h"

#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "numbers/Cal.h"

namespace {

enum class Fn { Sin, Cos, Tan, Cot };

// p and q of arg = (p/q) pi, q > 0, as copies; false for other shapes.
bool pimul_coefficient(const alg_expr_node* arg, ip_integer** p, ip_integer** q) {
    if (!arg) return false;
    if (arg->tag == TAG_PI) {
        *p = ip_integer_from_byte(1);
        *q = ip_integer_from_byte(1);
        return true;
    }
    if (arg->tag != TAG_TIMES || arg->count != 2 || arg->rest->operand->tag != TAG_PI) return false;
    const alg_expr_node* c = arg->first;
    if (c->tag == TAG_INTEGER) {
        *p = ip_copy(alg_integer_of(c));
        *q = ip_integer_from_byte(1);
    } else if (c->tag == TAG_RATIONAL && c->first->tag == TAG_INTEGER && c->rest->operand->tag == TAG_INTEGER) {
        *p = ip_copy(alg_integer_of(c->first));
        *q = ip_copy(alg_integer_of(c->rest->operand));
    } else {
        return false;
    }
    if (ip_status(*p) || ip_status(*q) || ip_is_negative(*q) || ip_is_zero(*q)) {
        ip_delete(*p);
        ip_delete(*q);
        return false;
    }
    return true;
}

// x := k - x (consumes x).
ip_integer* pimul_reflect(const ip_integer* k, ip_integer* x) { return ip_subtract(ip_copy(k), x); }

// ip_compare answers 0 for equal, 1 for greater, 2 for less.
bool pimul_greater(const ip_integer* a, const ip_integer* b) { return ip_compare(a, b) == 1; }
bool pimul_equal(const ip_integer* a, const ip_integer* b) { return ip_compare(a, b) == 0; }

} // namespace

alg_expr_node* alg_trig_of_pi_multiple(uint8_t tag, const alg_expr_node* arg) {
    if (tag != TAG_SIN && tag != TAG_COS && tag != TAG_TAN) return nullptr;
    ip_integer* p = nullptr;
    ip_integer* q = nullptr;
    if (!pimul_coefficient(arg, &p, &q)) return nullptr;
    // The angle is m / (4q) half turns: a quarter turn is 2q, an eighth q.
    ip_integer* q2 = ip_integer_times_byte(ip_copy(q), 2);
    ip_integer* q4 = ip_integer_times_byte(ip_copy(q), 4);
    ip_integer* q8 = ip_integer_times_byte(ip_copy(q), 8);
    ip_integer* m = nullptr;
    ip_delete(ip_quotient_remainder(ip_integer_times_byte(p, 4), ip_copy(tag == TAG_TAN ? q4 : q8), &m));
    if (ip_is_negative(m)) m = ip_add(m, ip_copy(tag == TAG_TAN ? q4 : q8));
    Fn fn = tag == TAG_SIN ? Fn::Sin : tag == TAG_COS ? Fn::Cos : Fn::Tan;
    bool negative = false;
    bool pole = false;
    if (fn == Fn::Tan) {
        // Period a half turn: (quarter, half) mirrors to (0, quarter) with
        // the sign changed; past the eighth the cotangent of the rest.
        if (pimul_greater(m, q2)) {
            m = pimul_reflect(q4, m);
            negative = true;
        }
        pole = pimul_equal(m, q2);
        if (!pole && pimul_greater(m, q)) {
            m = pimul_reflect(q2, m);
            fn = Fn::Cot;
        }
    } else {
        if (!pimul_greater(q4, m)) { // the second half turn: the negative
            m = ip_subtract(m, ip_copy(q4));
            negative = true;
        }
        if (pimul_greater(m, q2)) { // mirrored at the quarter turn
            m = pimul_reflect(q4, m);
            if (fn == Fn::Cos) negative = !negative;
        }
        if (pimul_greater(m, q)) { // past the eighth: the other function
            m = pimul_reflect(q2, m);
            fn = fn == Fn::Sin ? Fn::Cos : Fn::Sin;
        }
    }
    ip_delete(q2);
    ip_delete(q4);
    ip_delete(q8);
    if (pole || ip_status(m)) {
        ip_delete(m);
        ip_delete(q);
        return nullptr;
    }
    // m / (4q) half turns are 50 m / q grads, between 0 and 50.
    int err = 0;
    obcd x = ip_rational_to_real(ip_integer_times_byte(m, 50), q, &err);
    if (err) return nullptr;
    uint16_t rc = 0;
    switch (fn) {
    case Fn::Sin: rc = casbcd_sin(&x, 2); break;
    case Fn::Cos: rc = casbcd_cos(&x, 2); break;
    case Fn::Tan: rc = casbcd_tan(&x, 2); break;
    case Fn::Cot:
        rc = casbcd_tan(&x, 2);
        if (rc == 0) {
            if (real_is_zero(x)) return nullptr;
            x = real_inverse(x, &err);
            if (err) return nullptr;
        }
        break;
    }
    if (rc != 0 || Cal_jdata_OBC(&x) != CNUM) return nullptr;
    if (negative) x = real_neg(x);
    return exCreateReal(x);
}
