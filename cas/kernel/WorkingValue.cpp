// An exact form whose terms nearly cancel keeps few digits when each term
// becomes a 15-digit decimal first: the integral of ln(1 + x^3) from 0 to
// 1/100 is a sum of terms near 4 that leaves 2.5E-9, and showed 2.4999973E-9
// for 2.499999286E-9. Here the whole form is computed on the 23-digit
// working form, each step's relative error bounded (a condition number for
// every function, the terms' errors for every sum), and the value is
// rounded to the digits the bound leaves.
#include "cas/kernel/WorkingValue.h"

#include <cmath>
#include <string>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/CalFrame.h"
#include "numbers/DoubleBackend.h"
#include "numbers/Primitives.h"

namespace {

// Relative error of one working-form step: the primitives keep some 22 of
// their 23 digits (sin 1 comes out 5E-23 off), with room to spare.
constexpr double kStep = 1e-21;
// Fewer proven digits than this leave the value to the 15-digit steps.
constexpr int kFewestDigits = 3;
constexpr int kDepth = 200;

struct Value {
    obcd2 w{};
    double rel = 0;  // bound on the relative error
    double mag = 0;  // |value| as a double (0 for zero)
};

bool finite(const obcd2& w) { return calframe::classOf(&w) == CNUM; }

bool isZeroValue(const Value& v) { return v.mag == 0; }

// Completes v from its working value; false for no finite number or a
// magnitude outside the doubles' range.
bool settle(Value* v) {
    if (!finite(v->w)) return false;
    const double d = NormalOBCD2ToDouble(&v->w);
    if (!std::isfinite(d)) return false;
    v->mag = std::fabs(d);
    if (v->mag == 0 && compzs(&v->w) != REQ) return false;  // below the doubles
    return std::isfinite(v->rel);
}

double signedOf(const Value& v) { return NormalOBCD2ToDouble(&v.w); }

Value smallInt(int n) {
    Value v;
    Cal_setn_OBC2(n, &v.w);
    settle(&v);
    return v;
}

bool fromDigits(std::string digits, bool negative, Value* v) {
    const size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        *v = smallInt(0);
        return true;
    }
    digits.erase(0, lead);
    const int decpt = static_cast<int>(digits.size());
    // Past 23 digits the working form rounds: one step's error.
    v->rel = digits.size() > 23 ? kStep : 0;
    Cal_asciito_OBC2(digits.data(), decpt, negative ? 1 : 0, &v->w);
    return settle(v);
}

bool integerValue(const ip_integer* x, Value* v) {
    if (ip_status(x) || x->length > 40) return false;
    ip_string* s = base_256_to_base_100(ip_copy(x));
    std::string digits;
    for (int i = s->count - 1; i >= 0; --i) {
        const int d = ip_string_digits(s)[i];
        digits += static_cast<char>('0' + d / 10);
        digits += static_cast<char>('0' + d % 10);
    }
    ip_delete_string(s);
    return fromDigits(digits, ip_is_negative(x), v);
}

bool eval(const alg_expr_node* e, Value* v, int depth);

// a := a op b on the working form, op one of the four operations.
bool combine(int (*op)(obcd2*, obcd2*), Value* a, const Value& b) {
    obcd2 t = b.w;
    op(&a->w, &t);
    return settle(a);
}

bool sumOf(const alg_expr_node* e, Value* v, int depth) {
    *v = smallInt(0);
    double error = 0;
    for (int i = 1; i <= e->count; ++i) {
        Value t;
        if (!eval(alg_operand(e, i), &t, depth + 1)) return false;
        error += t.mag * t.rel + t.mag * kStep;
        if (!combine(i > 1 && e->tag == TAG_MINUS ? subcal : addcal, v, t)) return false;
    }
    if (isZeroValue(*v)) return false;  // nothing is proven of a sum that came out 0
    v->rel = error / v->mag + kStep;
    return settle(v);
}

bool productOf(const alg_expr_node* e, Value* v, int depth) {
    *v = smallInt(1);
    double rel = 0;
    for (int i = 1; i <= e->count; ++i) {
        Value t;
        if (!eval(alg_operand(e, i), &t, depth + 1)) return false;
        rel += t.rel + kStep;
        if (!combine(mulcal, v, t)) return false;
    }
    v->rel = rel;
    return settle(v);
}

// b^n for an integer n by binary powering.
bool integerPower(Value b, const ip_integer* n, Value* v) {
    if (ip_status(n) || n->length > 4) return false;
    const bool negative = ip_is_negative(n);
    const long k = std::labs(static_cast<long>(ip_integer_to_long(n)));
    if (k == 0) {
        if (isZeroValue(b)) return false;
        *v = smallInt(1);
        return true;
    }
    if (negative && isZeroValue(b)) return false;
    Value r = smallInt(1);
    int steps = 0;
    for (long m = k; m > 0; m >>= 1) {
        if (m & 1) {
            if (!combine(mulcal, &r, b)) return false;
            ++steps;
        }
        if (m > 1) {
            Value square = b;
            if (!combine(mulcal, &b, square)) return false;
            ++steps;
        }
    }
    if (negative) {
        Value one = smallInt(1);
        if (!combine(divcal, &one, r)) return false;
        r = one;
        ++steps;
    }
    r.rel = static_cast<double>(k) * b.rel + steps * kStep;
    // b.rel is that of the original base (b was squared in place above).
    *v = r;
    return settle(v);
}

bool powerOf(const alg_expr_node* e, Value* v, int depth) {
    if (e->count != 2) return false;
    const alg_expr_node* base = e->first;
    const alg_expr_node* exponent = e->rest->operand;
    Value y;
    if (base->tag == TAG_E) {  // e^y
        if (!eval(exponent, &y, depth + 1)) return false;
        v->w = y.w;
        expe(&v->w);
        v->rel = std::fabs(signedOf(y)) * y.rel + kStep;
        return settle(v);
    }
    Value b;
    if (!eval(base, &b, depth + 1)) return false;
    if (exponent->tag == TAG_INTEGER) {
        const double rel = b.rel;
        if (!integerPower(b, alg_integer_of(exponent), v)) return false;
        const long k = std::labs(static_cast<long>(ip_integer_to_long(alg_integer_of(exponent))));
        v->rel = static_cast<double>(k) * rel + 64 * kStep;
        return true;
    }
    // A real power needs a positive base (roots of negative numbers are
    // for the exact rules).
    if (signedOf(b) <= 0) return false;
    if (!eval(exponent, &y, depth + 1)) return false;
    const double yd = signedOf(y);
    const double lnb = std::log(b.mag);
    obcd2 t = y.w;
    v->w = b.w;
    asmpow(&v->w, &t);
    v->rel = std::fabs(yd) * b.rel + std::fabs(yd * lnb) * y.rel + std::fabs(yd * lnb) * kStep + kStep;
    return settle(v);
}

// Radians from the grads of the arc primitives.
void gradsToRadians(obcd2* w) {
    obcd2 f;
    Cal_setradat_OBC2(&f);
    mulcal(w, &f);
}

bool functionOf(const alg_expr_node* e, Value* v, int depth) {
    if (e->count != 1) return false;
    Value x;
    if (!eval(e->first, &x, depth + 1)) return false;
    const double xd = signedOf(x);
    const double ax = std::fabs(xd);
    v->w = x.w;
    double cond = 1;
    switch (e->tag) {
    case TAG_LN:
    case TAG_LOG:
        if (xd <= 0 || xd == 1) return false;
        e->tag == TAG_LN ? ln(&v->w) : asmlog(&v->w);
        cond = 1 / std::fabs(std::log(ax));
        break;
    case TAG_EXP:
        expe(&v->w);
        cond = ax;
        break;
    case TAG_SIN:
        if (ax == 0) return false;
        asmsin(&v->w, 1);
        cond = std::fabs(xd / std::tan(xd));
        break;
    case TAG_COS:
        asmcos(&v->w, 1);
        cond = std::fabs(xd * std::tan(xd));
        break;
    case TAG_TAN:
        if (ax == 0) return false;
        asmtan(&v->w, 1);
        cond = std::fabs(2 * xd / std::sin(2 * xd));
        break;
    case TAG_ARCTAN:
        if (ax == 0) return false;
        asmatan(&v->w);
        gradsToRadians(&v->w);
        cond = std::fabs(xd / ((1 + xd * xd) * std::atan(xd)));
        break;
    case TAG_ARCSIN:
    case TAG_ARCCOS:
        if (ax >= 1 || (e->tag == TAG_ARCSIN && ax == 0)) return false;
        e->tag == TAG_ARCSIN ? asmasin(&v->w) : asmacos(&v->w);
        gradsToRadians(&v->w);
        cond = std::fabs(xd / (std::sqrt(1 - xd * xd) * (e->tag == TAG_ARCSIN ? std::asin(xd) : std::acos(xd))));
        break;
    case TAG_SINH:
        if (ax == 0) return false;
        ax > 1e-7 ? asmsinh(&v->w) : sinht(&v->w);
        cond = std::fabs(xd / std::tanh(xd));
        break;
    case TAG_COSH:
        asmcosh(&v->w);
        cond = std::fabs(xd * std::tanh(xd));
        break;
    case TAG_TANH:
        if (ax == 0) return false;
        ax > 1e-7 ? asmtanh(&v->w) : tanht(&v->w);
        cond = std::fabs(2 * xd / std::sinh(2 * xd));
        break;
    case TAG_ARCSINH:
        if (ax == 0) return false;
        ax > 1e-7 ? vz_asinh(&v->w) : asinht(&v->w);
        cond = std::fabs(xd / (std::sqrt(1 + xd * xd) * std::asinh(xd)));
        break;
    case TAG_ARCCOSH:
        if (xd <= 1) return false;
        vz_acosh(&v->w);
        cond = std::fabs(xd / (std::sqrt(xd * xd - 1) * std::acosh(xd)));
        break;
    case TAG_ARCTANH:
        if (ax == 0 || ax >= 1) return false;
        ax > 1e-7 ? vz_atanh(&v->w) : atanht(&v->w);
        cond = std::fabs(xd / ((1 - xd * xd) * std::atanh(xd)));
        break;
    case TAG_ABS:
        abso(v->w.b + CALDIG);
        cond = 1;
        break;
    case TAG_SQRT:
        if (xd < 0) return false;
        root(&v->w);
        cond = 0.5;
        break;
    default:
        return false;
    }
    if (!std::isfinite(cond)) return false;
    v->rel = cond * x.rel + 4 * kStep;
    return settle(v);
}

bool eval(const alg_expr_node* e, Value* v, int depth) {
    if (!e || depth > kDepth) return false;
    switch (e->tag) {
    case TAG_INTEGER:
        return integerValue(alg_integer_of(e), v);
    case TAG_RATIONAL: {
        if (e->count != 2 || e->first->tag != TAG_INTEGER || e->rest->operand->tag != TAG_INTEGER) return false;
        Value d;
        if (!integerValue(alg_integer_of(e->first), v) || !integerValue(alg_integer_of(e->rest->operand), &d))
            return false;
        if (isZeroValue(d)) return false;
        const double rel = v->rel + d.rel + kStep;
        if (!combine(divcal, v, d)) return false;
        v->rel = rel;
        return true;
    }
    case TAG_REAL: {
        obcd x = alg_real_of(e);
        ext(&x, &v->w);
        v->rel = 0;  // the decimal as it stands
        return settle(v);
    }
    case TAG_PI:
        Cal_setpi_OBC2(&v->w);
        v->rel = kStep;
        return settle(v);
    case TAG_E: {
        v->w = smallInt(1).w;
        expe(&v->w);
        v->rel = kStep;
        return settle(v);
    }
    case TAG_PLUS:
    case TAG_MINUS:
        return sumOf(e, v, depth);
    case TAG_DIVIDE: {
        Value d;
        if (e->count != 2 || !eval(e->first, v, depth + 1) || !eval(e->rest->operand, &d, depth + 1)) return false;
        if (isZeroValue(d)) return false;
        const double rel = v->rel + d.rel + kStep;
        if (!combine(divcal, v, d)) return false;
        v->rel = rel;
        return true;
    }
    case TAG_UNARY_MINUS:
        if (e->count != 1 || !eval(e->first, v, depth + 1)) return false;
        inv(v->w.b + CALDIG);
        return settle(v);
    case TAG_TIMES:
        return productOf(e, v, depth);
    case TAG_POWER:
        return powerOf(e, v, depth);
    default:
        return functionOf(e, v, depth);
    }
}

} // namespace

bool alg_working_value(const alg_expr_node* e, obcd* out) {
    if (!e || alg_type_is_present(e, TAG_SYMBOL)) return false;
    const int saved = alg_set_obcd_mode(1);
    Value v;
    const bool ok = eval(e, &v, 0);
    alg_set_obcd_mode(saved);
    if (!ok) return false;
    if (isZeroValue(v)) {
        rtn(&v.w, out);
        return true;
    }
    const double proven = -std::log10(v.rel) - 1;
    if (!(proven >= kFewestDigits)) return false;
    const int digits = proven >= 15 ? 15 : static_cast<int>(proven);
    if (digits >= 15) {
        digint(&v.w);
    } else {
        cintx(&v.w, digits + 1);
    }
    rtn(&v.w, out);
    obcd probe = *out;
    return Cal_jdata_OBC(&probe) == CNUM;
}

namespace {

// Integers under sums, products, quotients and whole powers: the CAS
// evaluates such a tree exactly, and a decimal taken of a part of it first
// would round it twice (det of entries 10^300+1 came out 0, (2^61-1)^2 lost
// its last digit).
bool isRationalExpression(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER: return true;
    case TAG_PLUS:
    case TAG_MINUS:
    case TAG_TIMES:
    case TAG_DIVIDE:
    case TAG_UNARY_MINUS:
        for (int i = 1; i <= e->count; ++i)
            if (!isRationalExpression(alg_operand(e, i))) return false;
        return e->count > 0;
    case TAG_POWER: {
        if (e->count != 2 || !isRationalExpression(e->first)) return false;
        const alg_expr_node* n = e->rest->operand;
        if (n->tag == TAG_UNARY_MINUS && n->count == 1) n = n->first;
        return n->tag == TAG_INTEGER;
    }
    default: return false;
    }
}

// The nodes the walk goes through: arithmetic, the elementary functions of
// a value and approx, whose job is the value. Any other command's operands
// are its own (combine, factor, rotate and det read the forms and exact
// integers they are given).
bool carriesAValue(int tag) {
    switch (tag) {
    case TAG_PLUS: case TAG_MINUS: case TAG_TIMES: case TAG_DIVIDE: case TAG_POWER: case TAG_UNARY_MINUS:
    case TAG_LN: case TAG_LOG: case TAG_EXP: case TAG_SQRT:
    case TAG_SIN: case TAG_COS: case TAG_TAN: case TAG_ARCSIN: case TAG_ARCCOS: case TAG_ARCTAN:
    case TAG_SINH: case TAG_COSH: case TAG_TANH: case TAG_ARCSINH: case TAG_ARCCOSH: case TAG_ARCTANH:
    case TAG_APPROX:
        return true;
    default: return false;
    }
}

} // namespace

alg_expr_node* alg_working_sums(alg_expr_node* e) {
    if (!e || alg_is_leaf(e) || !carriesAValue(e->tag) || isRationalExpression(e)) return e;
    // Complex values keep their own steps: a more exact real part changes
    // the noise their parts cancel to.
    if (alg_type_is_present2(e, TAG_IMAGINARY, TAG_COMPLEX)) return e;
    if (e->tag == TAG_PLUS || e->tag == TAG_MINUS) {
        obcd v;
        if (alg_working_value(e, &v)) {
            alg_delete(e);
            return exCreateReal(v);
        }
    }
    alg_map1(&e, alg_working_sums);
    return e;
}

bool alg_working_value_at(const alg_expr_node* tree, const alg_expr_node* var, const obcd& value, obcd* out) {
    if (!tree || !var || var->tag != TAG_SYMBOL) return false;
    bool ok = false;
    obcd v{};
    const int code = extern_guarded([&] {
        alg_expr_node* t = alg_copy(tree);
        if (alg_get_angle_mode() != 1) t = preprocess_degree(t);
        alg_expr_node* point = exCreateReal(value);
        t = apply_safe_subst(t, var, point);
        ok = alg_working_value(t, &v);
        alg_delete(t);
        alg_delete(point);
    });
    if (code || !ok) return false;
    *out = v;
    return true;
}
