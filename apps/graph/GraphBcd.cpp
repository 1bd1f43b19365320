/*
 * Wraps the kernel's in-place routines as value functions. A parameter taken by value is the
 * working copy: the kernel overwrites it and it is returned, so the caller's number stays as it
 * was.
 */
#include "apps/graph/GraphBcd.h"

#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalExponential.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/format/DisplayFormat.h"

namespace graphbcd {

obcd Num(int n) {
    obcd v;
    Cal_longto_OBC(n, &v);
    return v;
}

obcd Text(const char* text) {
    obcd v;
    // A result of 0 is taken as refusal of the text, and v is then set to undefined.
    if (QD_codech_OBC(text, &v) == 0)
        Cal_setundef_OBC(&v);
    return v;
}

obcd Round(obcd v) {
    Cal_round_OBC(&v);
    return v;
}

obcd Add(obcd a, obcd b) {
    Cal_add_OBC(&a, &b);
    return a;
}

obcd Sub(obcd a, obcd b) {
    Cal_sub_OBC(&a, &b);
    return a;
}

obcd Mul(obcd a, obcd b) {
    Cal_mul_OBC(&a, &b);
    return a;
}

obcd Div(obcd a, obcd b) {
    Cal_div_OBC(&a, &b);
    return a;
}

obcd Log10(obcd v) {
    Cal_log10_OBC(&v);
    return v;
}

obcd Exp10(obcd v) {
    Cal_exp10_OBC(&v);
    return v;
}

obcd Undefined() {
    obcd v;
    Cal_setundef_OBC(&v);
    return v;
}

obcd ErrorValue(uint16_t code) {
    obcd v;
    Cal_seterr_OBC(code, &v);
    return v;
}

// Kind 0 is a number and 0xF an error; a value of another kind fails both tests.
bool IsNumber(const obcd& v) { return obcd_kind(&v) == 0; }

bool IsError(const obcd& v) { return obcd_kind(&v) == 0xF; }

bool IsZero(const obcd& v) {
    obcd c = v;
    return IsNumber(v) && Cal_relateq0(&c) == REQ;
}

bool IsPositive(const obcd& v) {
    obcd c = v;
    return IsNumber(v) && Cal_relat0(&c) == RGT;
}

bool IsNegative(const obcd& v) {
    obcd c = v;
    return IsNumber(v) && Cal_relat0(&c) == RLT;
}

// Unlike the sign tests, no kind check comes first, so for an error value the answer is whatever
// the kernel's relation gives.
bool Less(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relat(&x, &y) == RLT;
}

bool Equal(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relateq(&x, &y) == REQ;
}

int Exponent(const obcd& v) {
    obcd c = v;
    return Cal_sexpnt_OBC(&c);
}

} // namespace graphbcd
